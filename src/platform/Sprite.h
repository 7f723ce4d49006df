// Pixel images and the sprites cut from them; a sliced sprite keeps its corners when stretched.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Math.h"

namespace plk {

// Straight-alpha RGBA8 pixels, first row at the top. `id` is unique per bitmap so a backend can
// cache the texture it made from it. `rgba` is empty for a picture whose pixels only the backend
// holds (ImageDecoder::PackagedPicture): such a bitmap has its size and nothing to read.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  uint64_t id = NextId();

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
  // A copy is another picture that may change on its own, so it gets its own id.
  Bitmap(const Bitmap& o) : width(o.width), height(o.height), rgba(o.rgba) {}
  Bitmap& operator=(const Bitmap& o) {
    width = o.width;
    height = o.height;
    rgba = o.rgba;
    id = NextId();
    return *this;
  }
  Bitmap(Bitmap&&) = default;
  Bitmap& operator=(Bitmap&&) = default;
  uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }

  static uint64_t NextId();
};

// Border widths of a nine-slice sprite, in bitmap pixels.
struct Insets {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct Sprite {
  std::string name;
  std::shared_ptr<const Bitmap> bitmap;
  Insets border;                // non-zero for nine-slice sprites
  float pixels_per_unit = 1.0f;  // bitmap pixels per canvas unit, for the size of the border

  float width() const { return bitmap ? static_cast<float>(bitmap->width) : 0.0f; }
  float height() const { return bitmap ? static_cast<float>(bitmap->height) : 0.0f; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

SpriteRef MakeSprite(std::string name, Bitmap bitmap, Insets border = {}, float pixels_per_unit = 1.0f);

}  // namespace plk
