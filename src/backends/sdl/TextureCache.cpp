// Texture cache; see TextureCache.h.
#include "TextureCache.h"

#include "TtfFontMetrics.h"
#include "engine/Log.h"

namespace plk::sdl {
namespace {

void Prepare(SDL_Texture* texture) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // photographs are drawn smaller than they are
}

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

size_t BytesOf(int width, int height) { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, TtfFontMetrics& fonts, const TextureDecoder& pictures)
    : renderer_(renderer), fonts_(fonts), pictures_(pictures) {
  SDL_RendererInfo info;
  // A renderer that cannot be queried counts as hardware and gets static textures.
  const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // A software texture is a plain surface whichever the access; elsewhere a streaming one keeps
  // another copy of its pixels for writing.
  picture_access_ = software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
}

TextureCache::~TextureCache() {
  Clear();
  for (auto& [picture, texture] : held_) SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::ForPicture(PictureHandle picture) {
  // Held textures come first and carry no last use: they stay until Release, however long undrawn.
  if (auto held = held_.find(picture); held != held_.end()) return held->second;
  if (auto it = pictures_made_.find(picture); it != pictures_made_.end()) {
    it->second.last_used = frame_;
    // Null for a remembered failure, whose age is renewed here as well: it is tried again only
    // once the entry has been dropped.
    return it->second.texture;
  }
  const Bitmap* pixels = pictures_.PixelsOf(picture);
  if (!pixels) return nullptr;  // not held, or another cache's
  SDL_Texture* texture = nullptr;
  // SDL copies width × height × 4 bytes whatever the buffer holds, 1,048,576 for 512 × 512, so a
  // shorter one is turned down. That ends in a null texture without a log line.
  if (pixels->width > 0 && pixels->height > 0 && pixels->rgba.size() >= BytesOf(pixels->width, pixels->height)) {
    // Either access will do, since SDL_UpdateTexture fills static and streaming textures alike.
    texture = spares_.Take(pixels->width, pixels->height, false);
    if (!texture)
      texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, picture_access_, pixels->width, pixels->height);
    if (texture) {
      SDL_UpdateTexture(texture, nullptr, pixels->rgba.data(), pixels->width * 4);
      Prepare(texture);
    } else {
      log::Error("cannot make a " + std::to_string(pixels->width) + "x" + std::to_string(pixels->height) +
                 " texture: " + SDL_GetError());
    }
  }
  // A failure is remembered too, so it is neither retried nor logged every frame.
  pictures_made_[picture] = {texture, frame_};
  return texture;
}

bool TextureCache::WriteHeld(PictureHandle picture, int width, int height,
                             const std::function<bool(uint8_t* pixels, int pitch)>& write) {
  SDL_Texture* texture = spares_.Take(width, height, true);
  if (!texture)
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!texture) return false;
  void* pixels = nullptr;
  int pitch = 0;
  bool written = false;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
    // A spare may still have another picture's pixels and a lock promises nothing about the
    // contents, so `write` must fill every pixel.
    written = write(static_cast<uint8_t*>(pixels), pitch);
    SDL_UnlockTexture(texture);
  }
  if (!written) {
    spares_.Add(texture);
    return false;
  }
  Prepare(texture);
  held_[picture] = texture;
  return true;
}

void TextureCache::Release(PictureHandle picture) {
  if (auto it = held_.find(picture); it != held_.end()) {
    spares_.Add(it->second);
    held_.erase(it);
  } else if (auto made = pictures_made_.find(picture); made != pictures_made_.end()) {
    if (made->second.texture) spares_.Add(made->second.texture);
    pictures_made_.erase(made);
  } else {
    return;
  }
  if (gone_) gone_(picture);
}

TextTexture TextureCache::ForText(const std::string& utf8, int pixel_size, bool bold) {
  // The letter also ends the number: size 2 with "4x" is 2r4x and size 24 with "x" is 24rx, so the
  // two cannot meet.
  std::string key = std::to_string(pixel_size) + (bold ? 'b' : 'r') + utf8;
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.last_used = frame_;
    return it->second.text;
  }
  TextTexture made;
  TTF_Font* font = fonts_.At(pixel_size, bold);
  // No font or no surface leaves a null texture with id 0; that result is stored below too, so
  // blank text is not rendered again on each call.
  SDL_Surface* glyphs = font ? TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
  if (glyphs) {
    made.texture = SDL_CreateTextureFromSurface(renderer_, glyphs);
    made.id = ++last_text_id_;
    made.width = glyphs->w;
    made.height = glyphs->h;
    SDL_FreeSurface(glyphs);
    if (made.texture) Prepare(made.texture);
  }
  texts_.emplace(std::move(key), TextEntry{made, frame_});
  return made;
}

void TextureCache::EndFrame() {
  ++frame_;
  const long long oldest_kept = frame_ - KEEP_UNUSED;
  for (auto it = pictures_made_.begin(); it != pictures_made_.end();) {
    // Catches pictures that were released without a call to Release here.
    const bool released = !pictures_.PixelsOf(it->first);
    if (it->second.last_used < oldest_kept || released) {
      if (it->second.texture) spares_.Add(it->second.texture);
      // A picture that merely went undrawn keeps its handle and its pixels, so what was made from
      // it still holds and gone_ is not told.
      if (released && gone_) gone_(it->first);
      it = pictures_made_.erase(it);
    } else {
      ++it;
    }
  }
  DropUnused(texts_, oldest_kept, [this](TextEntry& e) {
    if (e.text.texture) SDL_DestroyTexture(e.text.texture);
    if (gone_ && e.text.id) gone_(e.text.id);  // a text made again has a new id
  });
}

void TextureCache::SparePool::Add(SDL_Texture* texture) {
  Spare spare{texture, 0, 0, 0};
  SDL_QueryTexture(texture, nullptr, &spare.access, &spare.width, &spare.height);
  list.push_back(spare);
  bytes += BytesOf(spare.width, spare.height);
  // At 1 MiB for each 512 × 512 picture the pool holds eight, and a ninth pushes out the oldest. A
  // texture larger than the whole limit empties the pool and goes itself, so the caller must not
  // use one after handing it over.
  while (bytes > SPARE_BYTES) {
    bytes -= BytesOf(list.front().width, list.front().height);
    SDL_DestroyTexture(list.front().texture);
    list.erase(list.begin());
  }
}

SDL_Texture* TextureCache::SparePool::Take(int width, int height, bool writable) {
  for (auto it = list.end(); it != list.begin();) {  // the most recently kept first
    --it;
    // Sizes must match exactly; a static texture cannot be locked, so a Take for WriteHeld passes
    // it by.
    if (it->width != width || it->height != height || (writable && it->access != SDL_TEXTUREACCESS_STREAMING)) continue;
    SDL_Texture* texture = it->texture;
    bytes -= BytesOf(width, height);
    list.erase(it);
    // Now the caller's to destroy or give back, with its old pixels still in it.
    return texture;
  }
  return nullptr;
}

void TextureCache::SparePool::Clear() {
  for (const Spare& spare : list) SDL_DestroyTexture(spare.texture);
  list.clear();
  bytes = 0;
}

// held_ stays, since its pixels cannot be made again from here. last_text_id_ counts on, so a text
// made anew does not share an id with one from before.
void TextureCache::Clear() {
  spares_.Clear();
  for (auto& [picture, e] : pictures_made_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  for (auto& [key, e] : texts_)
    if (e.text.texture) SDL_DestroyTexture(e.text.texture);
  pictures_made_.clear();
  texts_.clear();
}

}  // namespace plk::sdl
