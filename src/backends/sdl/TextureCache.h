// Textures made from bitmaps and from lines of text, kept while they are drawn and dropped after.
#pragma once

#include "backends/shared/BackendSide.h"
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Sprite.h"

namespace plk::sdl {

class TtfFontMetrics;

struct TextTexture {
  SDL_Texture* texture = nullptr;
  uint64_t id = 0;  // unique among texts and bitmaps (Bitmap::NextId), for what is made from it
  int width = 0;    // [px]
  int height = 0;   // [px]
};

class TextureCache {
 public:
  // A texture not drawn for this many frames goes: photographs change with every level, and a
  // screen that comes back costs one upload.
  static constexpr long long KEEP_UNUSED = 180;  // [frames]
  // A bitmap's texture that goes is kept for the next bitmap of its size, up to this much: every
  // photograph is 512 x 512, and filling a texture that exists costs one copy (or none), where
  // making one costs an allocation, SDL clearing it and the copy.
  static constexpr size_t SPARE_BYTES = 8u << 20;

  TextureCache(SDL_Renderer* renderer, TtfFontMetrics& fonts);
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null when the bitmap is empty or the texture cannot be made (logged once). A bitmap whose
  // pixels this cache holds (HoldPixels) gives its own texture.
  SDL_Texture* ForBitmap(const Bitmap& bitmap);
  // Whether every pixel of a bitmap given to ForBitmap is fully opaque; looked at once per bitmap.
  bool Opaque(const Bitmap& bitmap);
  // White glyphs on transparent, to be tinted; a null texture for blank text.
  TextTexture ForText(const std::string& utf8, int pixel_size, bool bold);

  // A texture of width × height written by `write` (RGBA32 pixels, rows `pitch` bytes apart) and
  // owned by what is returned, for Bitmap::held: a bitmap with no pixels of its own, drawn from
  // it. The texture is kept for the next picture of its size when the last copy of that bitmap
  // goes. Null when `write` fails or no texture can be had. Needs a renderer whose textures can
  // be written in place (SDL's software renderer).
  std::shared_ptr<const BackendPixels> HoldPixels(int width, int height, bool opaque,
                                                  const std::function<bool(uint8_t* pixels, int pitch)>& write);

  // Ends a frame: what was not used for KEEP_UNUSED frames is destroyed, or kept spare.
  void EndFrame();
  void Clear();
  size_t Size() const { return bitmaps_.size() + texts_.size(); }
  size_t Spares() const { return spares_->list.size(); }

 private:
  struct BitmapEntry {
    SDL_Texture* texture;
    long long last_used;
    int8_t opaque = -1;  // not looked at yet
  };
  struct TextEntry {
    TextTexture text;
    long long last_used;
  };
  // Textures kept for the next picture of their size, oldest first; also given back by held
  // pictures as they go, for as long as this cache lives.
  struct SparePool {
    struct Spare {
      SDL_Texture* texture;
      int width, height, access;
    };
    std::vector<Spare> list;
    size_t bytes = 0;
    void Add(SDL_Texture* texture);
    SDL_Texture* Take(int width, int height, bool writable);
    void Clear();
  };
  struct Held;

  SDL_Renderer* renderer_;
  TtfFontMetrics& fonts_;
  int bitmap_access_;  // streaming where that costs nothing, so spares can be written in place
  long long frame_ = 0;
  std::unordered_map<uint64_t, BitmapEntry> bitmaps_;
  std::unordered_map<std::string, TextEntry> texts_;
  std::shared_ptr<SparePool> spares_ = std::make_shared<SparePool>();
};

}  // namespace plk::sdl
