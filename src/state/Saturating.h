// Additions to the game's counters that stop at the type's limit instead of overflowing.
#pragma once

#include <limits>

namespace plk {

// A counter kept for years (plays, continues, boosters) may reach its limit; it then stays there,
// where a wrapped value would turn negative.
template <class T>
constexpr T SaturatingAdd(T counter, T amount) {
  T sum{};
  if (!__builtin_add_overflow(counter, amount, &sum)) return sum;
  return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <class T>
constexpr void AddSaturating(T& counter, T amount) {
  counter = SaturatingAdd(counter, amount);
}

}  // namespace plk
