// Tinted blending; see TintedBlend.h.
#include "TintedBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plk::sdl {
namespace {

// x / 255 rounded down, for x up to 255 * 255.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// One pixel, as SDL_blit_auto.c's blended, modulated copies compute it: the tint multiplies each
// channel; colours are premultiplied by the resulting alpha; then d = s + (255 - a) * d / 255.
inline uint32_t BlendPixel(uint32_t s, uint32_t d, const uint32_t (&mod)[4]) {
  const uint32_t a = Div255((s >> 24) * mod[3]), keep = 255 - a;
  uint32_t out = (a + Div255(keep * (d >> 24))) << 24;
  for (int c = 0; c < 3; ++c) {
    const uint32_t sc = Div255(Div255(((s >> (8 * c)) & 255) * mod[c]) * a);  // a = 255 leaves it as it is
    out |= (sc + Div255(keep * ((d >> (8 * c)) & 255))) << (8 * c);
  }
  return out;
}

#if defined(__SSE2__)
// Eight 16-bit lanes: two pixels of four channels each.
inline __m128i Div255x8(__m128i x) {
  const __m128i one = _mm_set1_epi16(1);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

inline __m128i BlendTwo(__m128i s, __m128i d, __m128i mod) {
  s = Div255x8(_mm_mullo_epi16(s, mod));  // tinted
  // Each pixel's alpha in all four lanes, then 255 in the alpha lane: colours are premultiplied and
  // the alpha stays as it is (x * 255 / 255 = x).
  __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m128i alpha_lane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i by = _mm_or_si128(_mm_andnot_si128(alpha_lane, alpha), _mm_and_si128(alpha_lane, _mm_set1_epi16(255)));
  s = Div255x8(_mm_mullo_epi16(s, by));
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  return _mm_add_epi16(s, Div255x8(_mm_mullo_epi16(d, keep)));
}
#endif

}  // namespace

void BlendTinted(const uint8_t* src, int src_pitch, uint8_t* dst, int dst_pitch, int width, int height,
                 SDL_Color tint) {
  const uint32_t mod[4] = {tint.r, tint.g, tint.b, tint.a};
#if defined(__SSE2__)
  const __m128i mod16 = _mm_set_epi16(
      static_cast<short>(tint.a), static_cast<short>(tint.b), static_cast<short>(tint.g), static_cast<short>(tint.r),
      static_cast<short>(tint.a), static_cast<short>(tint.b), static_cast<short>(tint.g), static_cast<short>(tint.r));
  const __m128i zero = _mm_setzero_si128();
#endif
  for (int y = 0; y < height; ++y) {
    const uint8_t* s = src + static_cast<ptrdiff_t>(y) * src_pitch;
    uint8_t* d = dst + static_cast<ptrdiff_t>(y) * dst_pitch;
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= width; x += 4) {
      const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x * 4));
      const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x * 4));
      const __m128i low = BlendTwo(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), mod16);
      const __m128i high = BlendTwo(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), mod16);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x * 4), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < width; ++x) {
      uint32_t sp, dp;
      SDL_memcpy(&sp, s + x * 4, 4);
      SDL_memcpy(&dp, d + x * 4, 4);
      // RGBA32 is bytes R, G, B, A in memory: as a little-endian word, R lowest.
      sp = SDL_SwapLE32(sp);
      dp = SDL_SwapLE32(dp);
      const uint32_t out = SDL_SwapLE32(BlendPixel(sp, dp, mod));
      SDL_memcpy(d + x * 4, &out, 4);
    }
  }
}

bool BlendsLikeSdl(const SDL_Surface* dst, SDL_Color tint) {
  const bool tinted = !(tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255);
  return tinted && dst && dst->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(dst);
}

}  // namespace plk::sdl
