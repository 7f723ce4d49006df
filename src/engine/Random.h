// Uniform random integers and floats for game play, seedable so tests and replays repeat exactly.
#pragma once

#include <cstdint>

namespace plk {

class Random {
 public:
  // Uniform on a <= r < b; returns a when b <= a.
  static int Range(int a, int b);
  // Uniform on a <= r < b.
  static float Range(float a, float b);
  static void Seed(uint64_t seed);
};

}  // namespace plk
