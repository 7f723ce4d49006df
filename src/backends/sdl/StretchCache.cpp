// Resampled pictures kept at their drawn size; see StretchCache.h.
#include "StretchCache.h"

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace plk::sdl {
namespace {

// The longest run of fully opaque pixels along each line: rows of a w × h alpha mask (step 1, line
// stride w) or its columns (step w, stride 1).
void OpaqueRuns(const std::vector<uint8_t>& alpha, int lines, int length, int step, int stride, std::vector<int>& from,
                std::vector<int>& to) {
  from.assign(static_cast<size_t>(lines), 0);
  to.assign(static_cast<size_t>(lines), 0);
  for (int line = 0; line < lines; ++line) {
    int best_from = 0, best_to = 0, start = -1;
    // One step past the end counts as not solid, so a run that touches the edge is closed too.
    // Ends are exclusive: alphas 255, 255, 0, 255 give 0 to 2, and the later run 3 to 4 is shorter
    // and loses.
    for (int i = 0; i <= length; ++i) {
      const bool solid = i < length && alpha[static_cast<size_t>(line * stride + i * step)] == 255;
      if (solid && start < 0) start = i;
      if (!solid && start >= 0) {
        if (i - start > best_to - best_from) best_from = start, best_to = i;
        start = -1;
      }
    }
    from[static_cast<size_t>(line)] = best_from;
    to[static_cast<size_t>(line)] = best_to;
  }
}

// The largest rectangle made of whole consecutive lines, each opaque over the same span.
SDL_Rect LargestBand(const std::vector<int>& from, const std::vector<int>& to, bool rows) {
  long long best = 0;
  SDL_Rect out{0, 0, 0, 0};
  const int lines = static_cast<int>(from.size());
  // Each line in turn is tried as the first, and the span shrinks to what the lines down to `last`
  // share. Runs 0 to 4, 1 to 4 and 3 to 4 give areas 4, 6 and 3 from the first line, so the band
  // is two lines over 1 to 4. With one run known per line a larger rectangle may be missed, but
  // what comes out is opaque throughout.
  for (int first = 0; first < lines; ++first) {
    int lo = from[static_cast<size_t>(first)], hi = to[static_cast<size_t>(first)];
    for (int last = first; last < lines && hi > lo; ++last) {
      lo = std::max(lo, from[static_cast<size_t>(last)]);
      hi = std::min(hi, to[static_cast<size_t>(last)]);
      const long long area = static_cast<long long>(hi - lo) * (last - first + 1);
      if (hi > lo && area > best) {
        best = area;
        out = rows ? SDL_Rect{lo, first, hi - lo, last - first + 1} : SDL_Rect{first, lo, last - first + 1, hi - lo};
      }
    }
  }
  return out;
}

// What of a kept picture (RGBA32 pixels) hides what lies beneath it.
int FindCovers(const uint8_t* pixels, int pitch, int width, int height, SDL_Rect (&cover)[2]) {
  std::vector<uint8_t> alpha(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      alpha[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          pixels[static_cast<ptrdiff_t>(y) * pitch + x * 4 + 3];
  std::vector<int> from, to;
  OpaqueRuns(alpha, height, width, 1, width, from, to);
  const SDL_Rect wide = LargestBand(from, to, true);
  OpaqueRuns(alpha, width, height, width, 1, from, to);
  const SDL_Rect tall = LargestBand(from, to, false);
  int count = 0;
  for (const SDL_Rect& r : {wide, tall}) {
    SDL_Rect both;
    // A tall band lying wholly inside the wide one would hide nothing more: a fully opaque picture
    // gives the same rectangle twice and counts one cover.
    if (r.w > 0 && r.h > 0 && !(count == 1 && SDL_IntersectRect(&cover[0], &r, &both) && SDL_RectEquals(&both, &r)))
      cover[count++] = r;
  }
  return count;
}

}  // namespace

size_t StretchCache::KeyHash::operator()(const Key& key) const {
  uint64_t h = 1469598103934665603ull ^ key.picture_id;  // FNV-1a over the words
  for (int32_t v : key.geometry) {
    h ^= static_cast<uint32_t>(v);
    h *= 1099511628211ull;
  }
  return static_cast<size_t>(h);
}

StretchCache::Entry* StretchCache::Get(uint64_t picture_id, int width, int height, const std::vector<Cell>& cells,
                                       bool opaque, const Paint& paint) {
  Key key;
  key.picture_id = picture_id;
  // Box size plus four integers and four UV bounds a cell: nine cells make 74 words. `opaque` is
  // not among them, so a kept entry stays with the flag it was made with.
  key.geometry.reserve(2 + cells.size() * 8);
  key.geometry.push_back(width);
  key.geometry.push_back(height);
  for (const Cell& c : cells) {
    for (int v : {c.px.x, c.px.y, c.px.w, c.px.h}) key.geometry.push_back(v);
    for (float v : {c.uv.u0, c.uv.v0, c.uv.u1, c.uv.v1}) key.geometry.push_back(std::bit_cast<int32_t>(v));
  }
  if (auto found = entries_.find(key); found != entries_.end()) {
    // Moving the list node leaves the iterators in entries_ valid and keeps the list ordered by
    // last use, which EndFrame and MakeRoom rely on.
    slots_.splice(slots_.begin(), slots_, found->second);
    found->second->last_used = frame_;
    return &found->second->entry;
  }

  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  if (width <= 0 || height <= 0 || bytes > budget_) return nullptr;
  if (asked_.size() >= MAX_ASKED) asked_.clear();
  Asked& asked = asked_[key];
  // First asked for in frame 100, a picture is refused there and in 101 (frames 1, then 2) and
  // goes on to be made in 102. The window runs from the first ask, not the latest: if the next ask
  // comes in frame 161, 61 frames on, the count starts over.
  if (asked.last != frame_) {
    if (frame_ - asked.first > RECENT_FRAMES) asked = Asked{0, frame_, frame_};
    asked.last = frame_;
    if (asked.frames++ < FRAMES_BEFORE_KEPT) return nullptr;
  } else if (asked.frames <= FRAMES_BEFORE_KEPT) {
    return nullptr;  // twice in one frame counts once
  }
  // A refusal for want of room leaves the count standing, so the next ask may try again. Past this
  // point the count is erased, and a picture that fails to be made must earn its frames anew.
  if (!MakeRoom(bytes)) return nullptr;
  asked_.erase(key);
  // The format of the renderer's own resampling buffer, so the final blit is the one it would do.
  // Painted on the canvas, then kept in a streaming texture: one whose pixels can be read.
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
  SDL_Texture* previous_target = SDL_GetRenderTarget(renderer_);
  void* pixels = nullptr;
  int pitch = 0;
  bool made = texture && PaintOnCanvas(width, height, paint);
  if (made) {
    const SDL_Rect all{0, 0, width, height};
    made = SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0;
    // The canvas may be larger than this picture, so only its own corner is read, and before the
    // target is put back, since SDL reads from the current one.
    made = made && SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, pixels, pitch) == 0;
    // Asks for the lock and not for success: a failed read leaves the texture locked all the same.
    if (pixels) SDL_UnlockTexture(texture);
  }
  SDL_SetRenderTarget(renderer_, previous_target);
  if (!made) {
    log::Warn("cannot keep a " + std::to_string(width) + "x" + std::to_string(height) +
              " resampled picture: " + SDL_GetError());
    if (texture) SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  Entry entry;
  entry.texture = texture;
  entry.width = width;
  entry.height = height;
  entry.opaque = opaque;

  slots_.push_front(Slot{std::move(key), entry, bytes, frame_});
  entries_.emplace(slots_.front().key, slots_.begin());
  bytes_ += bytes;
  ++made_;
  return &slots_.front().entry;
}

const StretchCache::Covers& StretchCache::CoversOf(Entry& entry) {
  if (!entry.covers_known) {
    // Set before the pixels are reached: a failed lock leaves a count of zero, which claims to
    // hide nothing, and is not tried again.
    entry.covers_known = true;
    if (entry.opaque) {
      entry.covers.rect[entry.covers.count++] = {0, 0, entry.width, entry.height};
    } else {
      void* pixels = nullptr;
      int pitch = 0;
      if (SDL_LockTexture(entry.texture, nullptr, &pixels, &pitch) == 0) {
        entry.covers.count =
            FindCovers(static_cast<const uint8_t*>(pixels), pitch, entry.width, entry.height, entry.covers.rect);
        SDL_UnlockTexture(entry.texture);
      }
    }
  }
  return entry.covers;
}

bool StretchCache::PaintOnCanvas(int width, int height, const Paint& paint) {
  // The canvas grows by each side separately: 300 × 50 and then 100 × 200 make it 300 × 200.
  if (!canvas_ || canvas_width_ < width || canvas_height_ < height) {
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_width_ = std::max(width, canvas_width_);
    canvas_height_ = std::max(height, canvas_height_);
    canvas_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, canvas_width_, canvas_height_);
    if (!canvas_) {
      canvas_width_ = canvas_height_ = 0;
      return false;
    }
  }
  canvas_used_ = true;
  if (SDL_SetRenderTarget(renderer_, canvas_) != 0) return false;
  // Transparent where no cell lands, as a new texture is.
  Uint8 r, g, b, a;
  SDL_BlendMode blend;
  SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
  SDL_GetRenderDrawBlendMode(renderer_, &blend);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  // Without blending the zeros replace what is there; blended, a fully transparent fill would
  // leave the previous picture showing.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const SDL_Rect all{0, 0, width, height};
  SDL_RenderFillRect(renderer_, &all);
  SDL_SetRenderDrawBlendMode(renderer_, blend);
  SDL_SetRenderDrawColor(renderer_, r, g, b, a);
  paint();
  return true;
}

void StretchCache::EndFrame() {
  ++frame_;
  // The back of the list is the longest unused, so the sweep stops at the first slot young enough.
  const long long oldest_kept = frame_ - KEEP_UNUSED;
  while (!slots_.empty() && slots_.back().last_used < oldest_kept) Drop(std::prev(slots_.end()));
  if (!canvas_used_ && canvas_) {
    SDL_DestroyTexture(canvas_);
    canvas_ = nullptr;
    canvas_width_ = canvas_height_ = 0;
  }
  canvas_used_ = false;
}

bool StretchCache::MakeRoom(size_t bytes) {
  if (bytes > budget_) return false;
  while (bytes_ + bytes > budget_) {
    // When even the back was drawn in this frame, so was everything before it. Slots dropped until
    // then stay dropped though the request fails.
    if (slots_.empty() || slots_.back().last_used == frame_) return false;
    Drop(std::prev(slots_.end()));
  }
  return true;
}

void StretchCache::Drop(Slots::iterator slot) {
  SDL_DestroyTexture(slot->entry.texture);
  bytes_ -= slot->bytes;
  // The key lives in the slot, so the map entry goes first.
  entries_.erase(slot->key);
  slots_.erase(slot);
}

void StretchCache::Forget(uint64_t picture_id) {
  for (auto slot = slots_.begin(); slot != slots_.end();) {
    // One picture may be kept at several sizes, so the whole list is walked; the next slot is
    // taken first because Drop destroys this one.
    auto next = std::next(slot);
    if (slot->key.picture_id == picture_id) Drop(slot);
    slot = next;
  }
  std::erase_if(asked_, [&](const auto& asked) { return asked.first.picture_id == picture_id; });
}

// Also run by the destructor, so the renderer must still exist then. The frame and made counters
// run on.
void StretchCache::Clear() {
  if (canvas_) SDL_DestroyTexture(canvas_);
  canvas_ = nullptr;
  canvas_width_ = canvas_height_ = 0;
  for (Slot& slot : slots_) SDL_DestroyTexture(slot.entry.texture);
  slots_.clear();
  entries_.clear();
  asked_.clear();
  bytes_ = 0;
}

}  // namespace plk::sdl
