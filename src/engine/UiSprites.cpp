// Procedural sprites: coverage-based anti-aliased shapes rendered once and cached by parameters.
#include "UiSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>

namespace plk::ui {
namespace {

// Draws the interface's basic shapes in code, without picture files. A shape supplies a coverage
// function, mostly built on a signed distance in pixels, which Render evaluates at each pixel
// centre to fill a bitmap that MakeSprite wraps. Cached keeps the finished sprites for the life of
// the process under a key of name and parameters, so a shape is drawn on first request only;
// VerticalGradient goes round it and draws at each call.
constexpr float SUPERSAMPLE = 2.0f;  // bitmap pixels per canvas unit, sharp on high-DPI windows

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Signed distance to a rounded box centred at the origin (negative inside).
float RoundedBoxDistance(float px, float py, float half_w, float half_h, float r) {
  // The box is shrunk by r, the distance to that inner box is taken, and r is subtracted again,
  // which rounds the corners. With half sides of 10 and r = 2, the point (12, 0) gives qx = 4 and
  // qy = -8, so 4 + 0 - 2 = 2.
  float qx = std::fabs(px) - (half_w - r), qy = std::fabs(py) - (half_h - r);
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Fills a square bitmap from a coverage function of the pixel centre.
Bitmap Render(int size_px, const std::function<float(float, float)>& coverage, Color color = WHITE) {
  // Coverage scales alpha alone; the colour is the same even in fully transparent pixels, so
  // filtering at the edge mixes in no other colour.
  Bitmap bmp(size_px, size_px);
  for (int y = 0; y < size_px; ++y)
    for (int x = 0; x < size_px; ++x) {
      uint8_t* p = bmp.Pixel(x, y);
      p[0] = ToByte(color.r);
      p[1] = ToByte(color.g);
      p[2] = ToByte(color.b);
      p[3] = ToByte(color.a * coverage(x + 0.5f, y + 0.5f));
    }
  return bmp;
}

template <class Key>
SpriteRef Cached(const Key& key, const std::function<SpriteRef()>& make) {
  // There is one map for each key type, so the shapes keyed by a plain string share one, and their
  // names must differ.
  static std::map<Key, SpriteRef> cache;
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  return cache[key] = make();
}

// Distance from p to the segment a-b.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  float dx = bx - ax, dy = by - ay;
  // The clamp holds the nearest point between the ends, which gives strokes round caps. The points
  // a and b must differ, or the division is by zero.
  float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

SpriteRef RoundedRect(float radius) {
  return Cached(std::make_tuple(std::string("rounded"), radius), [&]() {
    const float r = radius * SUPERSAMPLE;
    const int size = static_cast<int>(std::ceil(r * 2 + 4));
    const float half = size / 2.0f;
    Bitmap bmp = Render(size, [&](float x, float y) {
      // Turns distance into a ramp one pixel wide: full coverage half a pixel inside the edge, 0.5
      // on it, none half a pixel outside.
      return std::clamp(0.5f - RoundedBoxDistance(x - half, y - half, half, half, r), 0.0f, 1.0f);
    });
    // Leaves a thin middle to stretch while the corners stay whole. A radius of 12 gives r = 24, a
    // size of 52 and a border of 25.
    float border = std::floor(half) - 1;
    return MakeSprite("ui/rounded" + std::to_string(static_cast<int>(radius)), std::move(bmp),
                      {border, border, border, border}, SUPERSAMPLE);
  });
}

SpriteRef Circle() {
  return Cached(std::string("circle"), []() {
    const int size = 256;
    const float half = size / 2.0f;
    Bitmap bmp = Render(size, [&](float x, float y) {
      // The radius is one pixel short of the half side, so the soft edge is not cut off by the
      // bitmap.
      return std::clamp(half - 1 - std::hypot(x - half, y - half) + 0.5f, 0.0f, 1.0f);
    });
    return MakeSprite("ui/circle", std::move(bmp));
  });
}

SpriteRef Shadow(float radius, float blur) {
  return Cached(std::make_tuple(std::string("shadow"), radius, blur), [&]() {
    // At least 1, because the fall-off below divides by b.
    const float r = radius * SUPERSAMPLE, b = std::max(1.0f, blur * SUPERSAMPLE);
    const int size = static_cast<int>(std::ceil((r + b) * 2 + 4));
    const float half = size / 2.0f;
    Bitmap bmp = Render(
        size,
        [&](float x, float y) {
          // The box is inset by b so the fade ends at the bitmap's edge: t is 1 at d = -b, 0.5 at
          // the outline and 0 at d = b.
          float d = RoundedBoxDistance(x - half, y - half, half - b, half - b, r);
          float t = std::clamp(0.5f - d / (2 * b), 0.0f, 1.0f);
          return t * t * (3 - 2 * t);  // smooth fall-off
        },
        BLACK);
    float border = std::floor(half) - 1;
    return MakeSprite("ui/shadow" + std::to_string(static_cast<int>(radius)), std::move(bmp),
                      {border, border, border, border}, SUPERSAMPLE);
  });
}

SpriteRef VerticalGradient(Color top, Color bottom) {
  Bitmap bmp(2, 256);
  for (int y = 0; y < bmp.height; ++y) {
    // Dividing by height - 1 makes the last row exactly the bottom colour.
    float t = y / static_cast<float>(bmp.height - 1);
    for (int x = 0; x < bmp.width; ++x) {
      uint8_t* p = bmp.Pixel(x, y);
      p[0] = ToByte(top.r + (bottom.r - top.r) * t);
      p[1] = ToByte(top.g + (bottom.g - top.g) * t);
      p[2] = ToByte(top.b + (bottom.b - top.b) * t);
      p[3] = ToByte(top.a + (bottom.a - top.a) * t);
    }
  }
  return MakeSprite("ui/gradient", std::move(bmp));
}

SpriteRef NeutralCard() {
  return Cached(std::string("neutral"), []() {
    const int size = 128;
    const float half = size / 2.0f;
    Bitmap bmp = Render(
        size,
        [&](float x, float y) {
          return std::clamp(0.5f - RoundedBoxDistance(x - half, y - half, half, half, size * 0.12f), 0.0f, 1.0f);
        },
        Color::Hex(0xE6EAF0));
    return MakeSprite("ui/neutral", std::move(bmp));
  });
}

// Thick anti-aliased strokes through the given points (fractions of the sprite side), one each.
SpriteRef Strokes(const std::string& name, std::initializer_list<std::array<float, 4>> segments) {
  // The name alone is the key: a second call with the same name gets the first drawing, whatever
  // its segments.
  return Cached(name, [&]() {
    const int size = 256;
    const float half_width = size * 0.09f;
    Bitmap bmp = Render(size, [&](float x, float y) {
      float d = 1e9f;
      // Taking the nearest segment merges the strokes, so where they meet or cross the coverage
      // does not add up.
      for (auto& s : segments)
        d = std::min(d, SegmentDistance(x, y, s[0] * size, s[1] * size, s[2] * size, s[3] * size));
      return std::clamp(half_width - d + 0.5f, 0.0f, 1.0f);
    });
    return MakeSprite(name, std::move(bmp));
  });
}

// Fractions are measured from the top left, so the larger y of the shared point 0.74 is the tick's
// low corner.
SpriteRef Tick() { return Strokes("ui/tick", {{0.2f, 0.52f, 0.42f, 0.74f}, {0.42f, 0.74f, 0.8f, 0.28f}}); }

SpriteRef Cross() { return Strokes("ui/cross", {{0.25f, 0.25f, 0.75f, 0.75f}, {0.75f, 0.25f, 0.25f, 0.75f}}); }

}  // namespace plk::ui
