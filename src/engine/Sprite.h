// Pixels, the pictures backends hold, and the sprites made of them; a sliced sprite keeps its corners
// when stretched.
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

// Straight-alpha RGBA8 pixels, first row at the top: what the engine draws itself and what a
// decoder writes, plain data that any backend can be handed.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t, UninitialisedAllocator<uint8_t>> rgba;

  struct Uninitialised {};

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}  // transparent black
  // Pixels with whatever the memory held, for a decoder about to write every one of them.
  Bitmap(int w, int h, Uninitialised) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4) {}
  uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// A backend's name for a picture it holds. A backend never gives the same handle twice, so a
// handle also tells one picture from another over time; 0 is no picture.
using PictureHandle = uint32_t;

class Pictures;

// A picture a backend holds for the engine: its handle and size, and the duty to release it when
// the last sprite showing it goes. The backend's Pictures must outlive it.
class BackendPicture {
 public:
  // Takes over `handle`, which `owner` just gave; null for 0.
  static std::shared_ptr<const BackendPicture> Adopt(Pictures& owner, PictureHandle handle);
  ~BackendPicture();
  BackendPicture(const BackendPicture&) = delete;
  BackendPicture& operator=(const BackendPicture&) = delete;

  PictureHandle Handle() const { return handle_; }
  int Width() const { return width_; }    // [px]
  int Height() const { return height_; }  // [px]

 private:
  BackendPicture(Pictures& owner, PictureHandle handle, int width, int height)
      : owner_(owner), handle_(handle), width_(width), height_(height) {}

  Pictures& owner_;
  PictureHandle handle_;
  int width_, height_;
};

using PictureRef = std::shared_ptr<const BackendPicture>;

// Border widths of a nine-slice sprite, in picture pixels.
struct Insets {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// A picture as the interface shows it. It comes from a backend (`picture`) or from pixels the
// engine drew (`drawn`): drawn sprites are made once and shared by every engine in the process,
// so each engine hands their pixels to its own backend when it first draws them.
struct Sprite {
  std::string name;
  PictureRef picture;
  std::shared_ptr<const Bitmap> drawn;
  Insets border;                 // non-zero for nine-slice sprites
  float pixels_per_unit = 1.0f;  // picture pixels per canvas unit, for the size of the border

  float width() const { return static_cast<float>(picture ? picture->Width() : drawn ? drawn->width : 0); }
  float height() const { return static_cast<float>(picture ? picture->Height() : drawn ? drawn->height : 0); }
};

using SpriteRef = std::shared_ptr<const Sprite>;

SpriteRef MakeSprite(std::string name, Bitmap drawn, Insets border = {}, float pixels_per_unit = 1.0f);
SpriteRef MakeSprite(std::string name, PictureRef picture, Insets border = {}, float pixels_per_unit = 1.0f);

}  // namespace plk
