// Texture cache; see TextureCache.h.
#include "TextureCache.h"

#include "../Log.h"
#include "TtfFontMetrics.h"

namespace plk::sdl {
namespace {

// Turns bitmaps and lines of text into textures on first request and returns the same ones
// afterwards. Each request stamps its entry with the current frame, and EndFrame advances that
// frame and destroys entries whose stamp is too old. ForBitmap has to run before Opaque, which
// reads the entry it left and stores its answer there. Entries may hold a null texture, so
// destruction checks for it.
void Prepare(SDL_Texture* texture) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // photographs are drawn smaller than they are
}

// Erasing returns the next iterator, so the loop advances by itself only when an entry stays; an
// entry stamped exactly oldest_kept stays.
template <class Map, class Destroy>
void DropUnused(Map& map, long long oldest_kept, Destroy destroy) {
  for (auto it = map.begin(); it != map.end();) {
    if (it->second.last_used < oldest_kept) {
      destroy(it->second);
      it = map.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

SDL_Texture* TextureCache::ForBitmap(const Bitmap& bitmap) {
  if (auto it = bitmaps_.find(bitmap.id); it != bitmaps_.end()) {
    it->second.last_used = frame_;
    return it->second.texture;
  }
  SDL_Texture* texture = nullptr;
  const size_t expected = static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height) * 4;
  // Rows are tightly packed, so a 2x3 bitmap needs at least 24 bytes; with fewer, the upload would
  // read past the buffer.
  if (bitmap.width > 0 && bitmap.height > 0 && bitmap.rgba.size() >= expected) {
    texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (texture) {
      SDL_UpdateTexture(texture, nullptr, bitmap.rgba.data(), bitmap.width * 4);
      Prepare(texture);
    } else {
      log::Error("cannot make a " + std::to_string(bitmap.width) + "x" + std::to_string(bitmap.height) +
                 " texture: " + SDL_GetError());
    }
  }
  // A failure is remembered too, so it is neither retried nor logged every frame.
  bitmaps_[bitmap.id] = {texture, frame_};
  return texture;
}

bool TextureCache::Opaque(const Bitmap& bitmap) {
  auto it = bitmaps_.find(bitmap.id);
  if (it == bitmaps_.end() || !it->second.texture) return false;
  if (it->second.opaque < 0) {
    uint8_t all = 255;
    // Alpha is every fourth byte, starting at index 3. The AND stays 255 only if each one is 255;
    // a single 254 makes it 254.
    for (size_t i = 3; i < bitmap.rgba.size(); i += 4) all &= bitmap.rgba[i];
    it->second.opaque = all == 255 ? 1 : 0;
  }
  return it->second.opaque == 1;
}

TextTexture TextureCache::ForText(const std::string& utf8, int pixel_size, bool bold) {
  // The letter ends the number, so size 1 with text "2" ("1r2") cannot be confused with size 12
  // and no text ("12r").
  std::string key = std::to_string(pixel_size) + (bold ? 'b' : 'r') + utf8;
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.last_used = frame_;
    return it->second.text;
  }
  TextTexture made;
  TTF_Font* font = fonts_.At(pixel_size, bold);
  SDL_Surface* glyphs = font ? TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
  if (glyphs) {
    made.texture = SDL_CreateTextureFromSurface(renderer_, glyphs);
    made.id = Bitmap::NextId();
    made.width = glyphs->w;
    made.height = glyphs->h;
    SDL_FreeSurface(glyphs);
    if (made.texture) Prepare(made.texture);
  }
  // A missing font or failed rendering is stored as a null texture too, so the same text is not
  // attempted again while its entry lives.
  texts_.emplace(std::move(key), TextEntry{made, frame_});
  return made;
}

void TextureCache::EndFrame() {
  ++frame_;
  // An entry last used in frame 10 survives when frame_ becomes 190 (oldest_kept is 10) and goes
  // at 191.
  const long long oldest_kept = frame_ - KEEP_UNUSED;
  DropUnused(bitmaps_, oldest_kept, [](BitmapEntry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
  });
  DropUnused(texts_, oldest_kept, [](TextEntry& e) {
    if (e.text.texture) SDL_DestroyTexture(e.text.texture);
  });
}

void TextureCache::Clear() {
  for (auto& [id, e] : bitmaps_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  for (auto& [key, e] : texts_)
    if (e.text.texture) SDL_DestroyTexture(e.text.texture);
  bitmaps_.clear();
  texts_.clear();
}

}  // namespace plk::sdl
