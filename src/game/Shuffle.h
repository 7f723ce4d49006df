// The uniform in-place shuffle the level builders share.
#pragma once

#include <utility>

#include "engine/Random.h"

namespace plk {

// Shuffles the elements from index `Range` to the end; those before `Range` stay.
template <class Container>
void Shuffle(Container& array, int Range) {
  for (int i = static_cast<int>(array.size()) - 1; i >= Range + 1; --i) {
    int j = Random::Range(Range, i + 1);
    std::swap(array[static_cast<size_t>(i)], array[static_cast<size_t>(j)]);
  }
}

}  // namespace plk
