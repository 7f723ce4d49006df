// Texture cache; see TextureCache.h.
#include "TextureCache.h"

#include "engine/Log.h"
#include "TtfFontMetrics.h"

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

// A bitmap's pixels in one of this cache's textures, for as long as the bitmap lives.
struct TextureCache::Held : BackendPixels {
  const TextureCache* owner;
  SDL_Texture* texture;
  bool opaque;
  std::weak_ptr<SparePool> spares;  // expired once the cache is gone, and the renderer with it

  Held(const TextureCache* o, SDL_Texture* t, bool op, std::weak_ptr<SparePool> s)
      : owner(o), texture(t), opaque(op), spares(std::move(s)) {}
  ~Held() override {
    if (auto pool = spares.lock()) pool->Add(texture);
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
};

TextureCache::TextureCache(SDL_Renderer* renderer, TtfFontMetrics& fonts) : renderer_(renderer), fonts_(fonts) {
  SDL_RendererInfo info;
  const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // A software texture is a plain surface whichever the access; elsewhere a streaming one keeps
  // another copy of its pixels for writing.
  bitmap_access_ = software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
}

SDL_Texture* TextureCache::ForBitmap(const Bitmap& bitmap) {
  if (bitmap.held) {
    const auto* held = dynamic_cast<const Held*>(bitmap.held.get());
    return held && held->owner == this ? held->texture : nullptr;
  }
  if (auto it = bitmaps_.find(bitmap.id); it != bitmaps_.end()) {
    it->second.last_used = frame_;
    return it->second.texture;
  }
  SDL_Texture* texture = nullptr;
  if (bitmap.width > 0 && bitmap.height > 0 && bitmap.rgba.size() >= BytesOf(bitmap.width, bitmap.height)) {
    texture = spares_->Take(bitmap.width, bitmap.height, false);
    if (!texture)
      texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, bitmap_access_, bitmap.width, bitmap.height);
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
  if (bitmap.held) {
    const auto* held = dynamic_cast<const Held*>(bitmap.held.get());
    return held && held->opaque;
  }
  auto it = bitmaps_.find(bitmap.id);
  if (it == bitmaps_.end() || !it->second.texture) return false;
  if (it->second.opaque < 0) {
    uint8_t all = 255;
    for (size_t i = 3; i < bitmap.rgba.size(); i += 4) all &= bitmap.rgba[i];
    it->second.opaque = all == 255 ? 1 : 0;
  }
  return it->second.opaque == 1;
}

std::shared_ptr<const BackendPixels> TextureCache::HoldPixels(
    int width, int height, bool opaque, const std::function<bool(uint8_t* pixels, int pitch)>& write) {
  SDL_Texture* texture = spares_->Take(width, height, true);
  if (!texture)
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!texture) return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  bool written = false;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
    written = write(static_cast<uint8_t*>(pixels), pitch);
    SDL_UnlockTexture(texture);
  }
  if (!written) {
    spares_->Add(texture);
    return nullptr;
  }
  Prepare(texture);
  return std::make_shared<const Held>(this, texture, opaque, spares_);
}

TextTexture TextureCache::ForText(const std::string& utf8, int pixel_size, bool bold) {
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
  texts_.emplace(std::move(key), TextEntry{made, frame_});
  return made;
}

void TextureCache::EndFrame() {
  ++frame_;
  const long long oldest_kept = frame_ - KEEP_UNUSED;
  DropUnused(bitmaps_, oldest_kept, [this](BitmapEntry& e) {
    if (e.texture) spares_->Add(e.texture);
  });
  DropUnused(texts_, oldest_kept, [](TextEntry& e) {
    if (e.text.texture) SDL_DestroyTexture(e.text.texture);
  });
}

void TextureCache::SparePool::Add(SDL_Texture* texture) {
  Spare spare{texture, 0, 0, 0};
  SDL_QueryTexture(texture, nullptr, &spare.access, &spare.width, &spare.height);
  list.push_back(spare);
  bytes += BytesOf(spare.width, spare.height);
  while (bytes > SPARE_BYTES) {
    bytes -= BytesOf(list.front().width, list.front().height);
    SDL_DestroyTexture(list.front().texture);
    list.erase(list.begin());
  }
}

SDL_Texture* TextureCache::SparePool::Take(int width, int height, bool writable) {
  for (auto it = list.end(); it != list.begin();) {  // the most recently kept first
    --it;
    if (it->width != width || it->height != height || (writable && it->access != SDL_TEXTUREACCESS_STREAMING)) continue;
    SDL_Texture* texture = it->texture;
    bytes -= BytesOf(width, height);
    list.erase(it);
    return texture;
  }
  return nullptr;
}

void TextureCache::SparePool::Clear() {
  for (const Spare& spare : list) SDL_DestroyTexture(spare.texture);
  list.clear();
  bytes = 0;
}

void TextureCache::Clear() {
  spares_->Clear();
  for (auto& [id, e] : bitmaps_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  for (auto& [key, e] : texts_)
    if (e.text.texture) SDL_DestroyTexture(e.text.texture);
  bitmaps_.clear();
  texts_.clear();
}

}  // namespace plk::sdl
