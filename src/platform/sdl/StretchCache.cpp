// Resampled pictures kept at their drawn size; see StretchCache.h.
#include "StretchCache.h"

#include <bit>
#include <string>

#include "../Log.h"

namespace plk::sdl {

// Keeps resampled pictures in a list ordered by last use, with a hash map from key to list
// position for lookup. Get builds the key from the bitmap and its geometry, returns a match, or
// asks MakeRoom for space and has the caller's paint fill a new target texture. The list, the map
// and the byte count describe the same textures, so Get, Drop and Clear change all three together.
size_t StretchCache::KeyHash::operator()(const Key& key) const {
  uint64_t h = 1469598103934665603ull ^ key.bitmap_id;  // FNV-1a over the words
  for (int32_t v : key.geometry) {
    h ^= static_cast<uint32_t>(v);
    h *= 1099511628211ull;
  }
  return static_cast<size_t>(h);
}

const StretchCache::Entry* StretchCache::Get(uint64_t bitmap_id, int width, int height, const std::vector<Cell>& cells,
                                             bool opaque, const Paint& paint) {
  Key key;
  key.bitmap_id = bitmap_id;
  key.geometry.reserve(2 + cells.size() * 8);
  key.geometry.push_back(width);
  key.geometry.push_back(height);
  for (const Cell& c : cells) {
    for (int v : {c.px.x, c.px.y, c.px.w, c.px.h}) key.geometry.push_back(v);
    // The exact bits go into the key, so UVs match only when identical; 0.0f and -0.0f, for
    // instance, give two entries.
    for (float v : {c.uv.u0, c.uv.v0, c.uv.u1, c.uv.v1}) key.geometry.push_back(std::bit_cast<int32_t>(v));
  }
  if (auto found = entries_.find(key); found != entries_.end()) {
    // Splicing moves the list node without copying it, so the iterator held in the map stays
    // valid.
    slots_.splice(slots_.begin(), slots_, found->second);
    found->second->last_used = frame_;
    return &found->second->entry;
  }

  // Four bytes per pixel: 100x50 counts as 20000. A negative side would give a huge number here,
  // but the sign checks come before MakeRoom uses it.
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  if (width <= 0 || height <= 0 || !MakeRoom(bytes)) return nullptr;
  // The format of the renderer's own resampling buffer, so the final blit is the one it would do.
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) {
    log::Warn("cannot keep a " + std::to_string(width) + "x" + std::to_string(height) +
              " resampled picture: " + SDL_GetError());
    return nullptr;
  }
  SDL_Texture* previous_target = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, texture) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  // A new software texture starts fully transparent; blending nothing over the screen changes nothing.
  paint();
  SDL_SetRenderTarget(renderer_, previous_target);
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

  slots_.push_front(Slot{std::move(key), Entry{texture, width, height, opaque}, bytes, frame_});
  // The key was moved into the slot, so the map takes its copy from there.
  entries_.emplace(slots_.front().key, slots_.begin());
  bytes_ += bytes;
  ++made_;
  return &slots_.front().entry;
}

bool StretchCache::MakeRoom(size_t bytes) {
  if (bytes > budget_) return false;
  // With a budget of 100, 90 in use and 20 wanted, entries go from the tail until at most 80
  // remain. If the tail was drawn in this frame, so was everything before it, and the search ends.
  while (bytes_ + bytes > budget_) {
    if (slots_.empty() || slots_.back().last_used == frame_) return false;
    Drop(std::prev(slots_.end()));
  }
  return true;
}

void StretchCache::Drop(Slots::iterator slot) {
  SDL_DestroyTexture(slot->entry.texture);
  bytes_ -= slot->bytes;
  // The key lives inside the slot, so the map entry must go before the slot does.
  entries_.erase(slot->key);
  slots_.erase(slot);
}

void StretchCache::Clear() {
  for (Slot& slot : slots_) SDL_DestroyTexture(slot.entry.texture);
  slots_.clear();
  entries_.clear();
  bytes_ = 0;
}

}  // namespace plk::sdl
