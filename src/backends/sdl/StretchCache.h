// Pictures as the software renderer resamples them at one on-screen size, kept so later frames copy them 1:1.
#pragma once

#include <SDL.h>
#include "backends/shared/BackendSide.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

#include "TextureCache.h"
#include "engine/DrawList.h"

namespace plk::sdl {

// SDL's software renderer resamples a stretched picture on every draw (into a freshly allocated
// buffer, then blended): a full-screen gradient costs as much as drawing everything else twice. A
// picture that shows at the same size frame after frame is resampled once here, untinted and
// unblended, into a texture of its final size; drawing that texture 1:1 with the tint and blending
// of the draw is the second half of what the renderer did anyway, so the pixels come out the same.
// The tint is applied when the texture is drawn, so a fading or recoloured picture keeps its entry.
class StretchCache {
 public:
  // One cell of a picture (one quad; a nine-sliced picture has up to nine), in whole output pixels
  // relative to the picture's box, and the part of the picture it shows.
  struct Cell {
    SDL_Rect px;
    UV uv;
  };
  // Up to two rectangles of fully opaque pixels (the widest and the tallest band), relative to an
  // entry's box: drawn untranslucent, they hide whatever lies beneath.
  struct Covers {
    SDL_Rect rect[2]{};
    int count = 0;
  };
  struct Entry {
    SDL_Texture* texture = nullptr;  // streaming: SDL_LockTexture gives its pixels (RGBA32) to read
    int width = 0, height = 0;       // [px] the picture's box
    bool opaque = false;             // every pixel fully opaque: may be drawn without blending
    bool covers_known = false;       // see CoversOf
    Covers covers;
  };
  // Resamples the cells into the render target, relative to its top-left corner.
  using Paint = std::function<void()>;

  StretchCache(SDL_Renderer* renderer, size_t budget_bytes) : renderer_(renderer), budget_(budget_bytes) {}
  ~StretchCache() { Clear(); }
  StretchCache(const StretchCache&) = delete;
  StretchCache& operator=(const StretchCache&) = delete;

  // A picture is kept from the third frame within a second that draws it at one size: what is still
  // goes in at once, and so do the sizes a card passes through on its way down and back up; the
  // sizes a moving picture shows once (a photograph turning into view, away again a level later)
  // are not resampled twice for nothing, nor crowd out the rest.
  static constexpr int FRAMES_BEFORE_KEPT = 2;
  static constexpr long long RECENT_FRAMES = 60;

  // The picture (or text) of `picture_id` with these cells in a box of width × height pixels: found,
  // or made by `paint` when it has been asked for in FRAMES_BEFORE_KEPT earlier frames and fits the budget; null
  // otherwise (the caller then draws it directly). An entry drawn in this frame is never evicted, so
  // textures already queued for drawing stay valid.
  Entry* Get(uint64_t picture_id, int width, int height, const std::vector<Cell>& cells, bool opaque,
             const Paint& paint);
  // What of an entry hides what lies beneath; looked for in its pixels the first time it is asked.
  const Covers& CoversOf(Entry& entry);

  // Makes a transparent width × height canvas (a render target texture, from its top-left corner)
  // the render target and has `paint` draw on it; false when it cannot. The target is left on the
  // canvas for the caller to read back and put back (SDL_SetRenderTarget). One canvas serves every
  // picture in turn; a frame that needs none gives its memory back.
  bool PaintOnCanvas(int width, int height, const Paint& paint);
  SDL_Texture* Canvas() const { return canvas_; }

  // An entry not drawn for this many frames goes, as the textures it is made from do: what is kept
  // is what the last few seconds drew, however many levels went before.
  static constexpr long long KEEP_UNUSED = TextureCache::KEEP_UNUSED;  // [frames]

  // Ends a frame: what was not drawn for KEEP_UNUSED frames goes.
  void EndFrame();
  // The picture (or text) of `picture_id` is gone for good: whatever was made from it goes now.
  void Forget(uint64_t picture_id);
  void Clear();

  size_t Bytes() const { return bytes_; }
  size_t Budget() const { return budget_; }
  size_t Count() const { return entries_.size(); }
  size_t Made() const { return made_; }  // textures made so far, to tell a kept entry from a remade one

 private:
  struct Key {
    uint64_t picture_id = 0;
    std::vector<int32_t> geometry;  // box size, then each cell's rectangle and the bits of its UVs
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Slot {
    Key key;
    Entry entry;
    size_t bytes = 0;
    long long last_used = 0;
  };
  using Slots = std::list<Slot>;  // most recently drawn first

  void Drop(Slots::iterator slot);
  // Evicts the least recently drawn entries not drawn in this frame until `bytes` more fit.
  bool MakeRoom(size_t bytes);

  // Pictures asked for but not kept yet: in how many frames, and the last one.
  struct Asked {
    int frames = 0;
    long long first = 0, last = -1;  // frames of the first and the last ask counted
  };
  static constexpr size_t MAX_ASKED = 1024;  // forgotten all at once past this: a moving picture's sizes

  SDL_Renderer* renderer_;
  SDL_Texture* canvas_ = nullptr;
  int canvas_width_ = 0, canvas_height_ = 0;
  bool canvas_used_ = false;
  size_t budget_;
  std::unordered_map<Key, Asked, KeyHash> asked_;
  size_t bytes_ = 0;
  long long frame_ = 0;
  size_t made_ = 0;
  Slots slots_;
  std::unordered_map<Key, Slots::iterator, KeyHash> entries_;
};

}  // namespace plk::sdl
