// Pixel images and the sprites cut from them; a sliced sprite keeps its corners when stretched.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Math.h"

namespace plk {

// Elements made without a value (a vector's size alone) are left uninitialised: a decoder writing
// every pixel then writes each once, not after a picture's worth of zeros.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  template <class U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

// A backend's own copy of a bitmap's pixels (a texture it decoded them into), for as long as the
// bitmap lives; what it is, only that backend knows.
struct BackendPixels {
  virtual ~BackendPixels() = default;
};

// Straight-alpha RGBA8 pixels, first row at the top. `id` is unique per bitmap so a backend can
// cache the texture it made from it. `rgba` is empty for a picture whose pixels only the backend
// holds: such a bitmap has its size and nothing to read. Either the backend loads it when it is
// first drawn (ImageDecoder::PackagedPicture), or `held` keeps the backend's copy.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t, UninitialisedAllocator<uint8_t>> rgba;
  uint64_t id = NextId();
  std::shared_ptr<const BackendPixels> held;  // shared by copies, which show the same pixels

  struct Uninitialised {};

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}  // transparent black
  // Pixels with whatever the memory held, for a decoder about to write every one of them.
  Bitmap(int w, int h, Uninitialised) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4) {}
  // A copy is another picture that may change on its own, so it gets its own id.
  Bitmap(const Bitmap& o) : width(o.width), height(o.height), rgba(o.rgba), held(o.held) {}
  Bitmap& operator=(const Bitmap& o) {
    width = o.width;
    height = o.height;
    rgba = o.rgba;
    id = NextId();
    held = o.held;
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
  Insets border;                 // non-zero for nine-slice sprites
  float pixels_per_unit = 1.0f;  // bitmap pixels per canvas unit, for the size of the border

  float width() const { return bitmap ? static_cast<float>(bitmap->width) : 0.0f; }
  float height() const { return bitmap ? static_cast<float>(bitmap->height) : 0.0f; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

SpriteRef MakeSprite(std::string name, Bitmap bitmap, Insets border = {}, float pixels_per_unit = 1.0f);

}  // namespace plk
