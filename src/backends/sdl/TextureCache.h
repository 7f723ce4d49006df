// Textures made from pictures and from lines of text, kept while they are drawn and dropped after.
#pragma once

#include <SDL.h>
#include "backends/shared/BackendSide.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "TextureDecoder.h"
#include "engine/Sprite.h"

namespace plk::sdl {

class TtfFontMetrics;

struct TextTexture {
  SDL_Texture* texture = nullptr;
  uint64_t id = 0;  // unique among texts and picture handles, for what is made from it
  int width = 0;    // [px]
  int height = 0;   // [px]
};

class TextureCache {
 public:
  // A texture not drawn for this many frames goes: photographs change with every level, and a
  // screen that comes back costs one upload.
  static constexpr long long KEEP_UNUSED = 180;  // [frames]
  // A picture's texture that goes is kept for the next picture of its size, up to this much: every
  // photograph is 512 x 512, and filling a texture that exists costs one copy (or none), where
  // making one costs an allocation, SDL clearing it and the copy.
  static constexpr size_t SPARE_BYTES = 8u << 20;

  // `pictures` must outlive the cache; its pictures with pixels are drawn from textures made here.
  TextureCache(SDL_Renderer* renderer, TtfFontMetrics& fonts, const TextureDecoder& pictures);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null when the picture is not held, empty, or its texture cannot be made (logged once). A picture
  // whose pixels were written into a texture of this cache (WriteHeld) gives that texture.
  SDL_Texture* ForPicture(PictureHandle picture);
  // Whether every pixel of a picture given to ForPicture is fully opaque.
  bool Opaque(PictureHandle picture) const { return pictures_.Opaque(picture); }
  // White glyphs on transparent, to be tinted; a null texture for blank text.
  TextTexture ForText(const std::string& utf8, int pixel_size, bool bold);

  // A texture of width × height for `picture`, written by `write` (RGBA32 pixels, rows `pitch`
  // bytes apart), the picture's only copy of its pixels until Release gives it to the spares.
  // False when `write` fails or no texture can be had. Needs a renderer whose textures can be
  // written in place (SDL's software renderer).
  bool WriteHeld(PictureHandle picture, int width, int height,
                 const std::function<bool(uint8_t* pixels, int pitch)>& write);
  // The picture is gone: its texture goes to the spares now, rather than at the end of the frame.
  void Release(PictureHandle picture);
  // `gone` is told the picture handle or text id of every texture that goes for good (its picture
  // released, its text not drawn for KEEP_UNUSED frames), so that what was made from it goes too.
  void OnGone(std::function<void(uint64_t id)> gone) { gone_ = std::move(gone); }

  // Ends a frame: what was not used for KEEP_UNUSED frames, or whose picture was released, is
  // destroyed or kept spare.
  void EndFrame();
  // Drops every texture that can be made again (the renderer lost them).
  void Clear();
  size_t Size() const { return pictures_made_.size() + held_.size() + texts_.size(); }
  size_t Spares() const { return spares_.list.size(); }

 private:
  struct PictureEntry {
    SDL_Texture* texture;
    long long last_used;
  };
  struct TextEntry {
    TextTexture text;
    long long last_used;
  };
  // Textures kept for the next picture of their size, oldest first.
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

  SDL_Renderer* renderer_;
  TtfFontMetrics& fonts_;
  const TextureDecoder& pictures_;
  int picture_access_;  // streaming where that costs nothing, so spares can be written in place
  long long frame_ = 0;
  uint64_t last_text_id_ = uint64_t{1} << 32;                      // above every picture handle
  std::unordered_map<PictureHandle, PictureEntry> pictures_made_;  // from the pictures' pixels
  std::unordered_map<PictureHandle, SDL_Texture*> held_;           // the pictures' only copy
  std::unordered_map<std::string, TextEntry> texts_;
  SparePool spares_;
  std::function<void(uint64_t id)> gone_;
};

}  // namespace plk::sdl
