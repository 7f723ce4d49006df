// Game-play random stream: xoshiro256** seeded through splitmix64, with unbiased integer ranges.
#include "Random.h"

#include <chrono>

namespace plk {
namespace {
struct Stream {
  uint64_t s[4];
  explicit Stream(uint64_t seed) { Reseed(seed); }
  // The mixing steps map distinct inputs to distinct outputs, so at most one word can be zero. An
  // all-zero state, which Next could never leave, is ruled out even for seed 0.
  void Reseed(uint64_t seed) {
    for (auto& word : s) {
      seed += 0x9E3779B97F4A7C15ull;
      uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      word = z ^ (z >> 31);
    }
  }
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t Next() {
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

Stream& GamePlayStream() {
  static Stream stream(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return stream;
}
}  // namespace

int Random::Range(int a, int b) {
  if (b <= a) return a;
  // Widened first, because b - a can exceed the range of int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // limit is a multiple of span. For span 10, the top six values are drawn again, leaving each
  // remainder equally frequent.
  uint64_t r;
  do r = GamePlayStream().Next();
  while (r >= limit);
  return static_cast<int>(a + static_cast<int64_t>(r % span));
}

float Random::Range(float a, float b) {
  const double unit = (GamePlayStream().Next() >> 11) * (1.0 / 9007199254740992.0);  // [0, 1)
  float r = static_cast<float>(a + (b - a) * unit);
  // Rounding to float can turn a value just below b into b; a is returned then.
  return r < b || b <= a ? r : a;
}

void Random::Seed(uint64_t seed) { GamePlayStream().Reseed(seed); }

}  // namespace plk
