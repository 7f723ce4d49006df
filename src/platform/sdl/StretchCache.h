// Pictures as the software renderer resamples them at one on-screen size, kept so later frames copy them 1:1.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

#include "../DrawList.h"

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
  // relative to the picture's box, and the part of the bitmap it shows.
  struct Cell {
    SDL_Rect px;
    UV uv;
  };
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // [px] the picture's box
    bool opaque = false;        // every pixel fully opaque: may be drawn without blending
  };
  // Resamples `cells` into the texture it is given, which is the render target while it runs.
  using Paint = std::function<void()>;

  StretchCache(SDL_Renderer* renderer, size_t budget_bytes) : renderer_(renderer), budget_(budget_bytes) {}
  ~StretchCache() { Clear(); }
  StretchCache(const StretchCache&) = delete;
  StretchCache& operator=(const StretchCache&) = delete;

  // The picture of `bitmap_id` with these cells in a box of width × height pixels: found, or made by
  // `paint` when it fits the budget; null when it does not (the caller then draws it directly). An
  // entry drawn in this frame is never evicted, so textures already queued for drawing stay valid.
  const Entry* Get(uint64_t bitmap_id, int width, int height, const std::vector<Cell>& cells, bool opaque,
                   const Paint& paint);

  // Ends a frame. Entries stay until the budget needs their room, however long unused: the sizes a
  // card passes through as it turns come back at every level, after however long the player took.
  void EndFrame() { ++frame_; }
  void Clear();

  size_t Bytes() const { return bytes_; }
  size_t Budget() const { return budget_; }
  size_t Count() const { return entries_.size(); }
  size_t Made() const { return made_; }  // textures made so far, to tell a kept entry from a remade one

 private:
  struct Key {
    uint64_t bitmap_id = 0;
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

  SDL_Renderer* renderer_;
  size_t budget_;
  size_t bytes_ = 0;
  long long frame_ = 0;
  size_t made_ = 0;
  Slots slots_;
  std::unordered_map<Key, Slots::iterator, KeyHash> entries_;
};

}  // namespace plk::sdl
