// Textures made from bitmaps and from lines of text, kept while they are drawn and dropped after.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "../Sprite.h"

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

  TextureCache(SDL_Renderer* renderer, TtfFontMetrics& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null when the bitmap is empty or the texture cannot be made (logged once).
  SDL_Texture* ForBitmap(const Bitmap& bitmap);
  // Whether every pixel of a bitmap given to ForBitmap is fully opaque; looked at once per bitmap.
  bool Opaque(const Bitmap& bitmap);
  // White glyphs on transparent, to be tinted; a null texture for blank text.
  TextTexture ForText(const std::string& utf8, int pixel_size, bool bold);

  // Ends a frame: what was not used for KEEP_UNUSED frames is destroyed.
  void EndFrame();
  void Clear();
  size_t Size() const { return bitmaps_.size() + texts_.size(); }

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

  SDL_Renderer* renderer_;
  TtfFontMetrics& fonts_;
  long long frame_ = 0;
  std::unordered_map<uint64_t, BitmapEntry> bitmaps_;
  std::unordered_map<std::string, TextEntry> texts_;
};

}  // namespace plk::sdl
