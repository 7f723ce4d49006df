// Draws the engine's draw list with an SDL_Renderer: quads as triangle geometry, text as textures.
#pragma once

#include <SDL.h>
#include "backends/shared/BackendSide.h"

#include <vector>

#include "StretchCache.h"
#include "TextureCache.h"
#include "backends/shared/ShownFrame.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"

namespace plk::sdl {

class DrawListRenderer {
 public:
  // Memory for pictures kept at their drawn size: a few full screens' worth.
  static constexpr size_t STRETCH_BUDGET = 48u << 20;  // [bytes]

  // Stretched pictures are kept at their drawn size only on SDL's software renderer, where
  // resampling is what a frame spends its time on; elsewhere the GPU does it for nothing.
  // It draws the pictures `pictures` holds, which must outlive it.
  DrawListRenderer(SDL_Renderer* renderer, TtfFontMetrics& fonts, const TextureDecoder& pictures,
                   size_t stretch_budget = STRETCH_BUDGET);
  DrawListRenderer(const DrawListRenderer&) = delete;
  DrawListRenderer& operator=(const DrawListRenderer&) = delete;

  // Draws over what the renderer holds; the caller clears and presents.
  void Draw(const DrawList& list, const Canvas& canvas);
  // Clears and draws the frame, or, when the target still holds the last frame this drew, repaints
  // only the part that differs: what a software target needs for a card turning in one corner. For
  // targets that keep their pixels from frame to frame (SDL's software renderer); ForgetShown when
  // they lose them or are drawn on in another way.
  void Repaint(const DrawList& list, const Canvas& canvas);
  void ForgetShown() { shown_.Forget(); }

  const TextureCache& Textures() const { return textures_; }
  TextureCache& Textures() { return textures_; }
  const StretchCache& Stretched() const { return stretched_; }
  // Off: every picture is resampled as it is drawn (what the kept ones are compared with).
  void KeepStretched(bool on);
  void ForgetTextures() {
    stretched_.Clear();
    textures_.Clear();
    shown_.Forget();
  }
  // The surface the software renderer draws into, when the caller has it: tinted kept pictures are
  // then blended straight into its pixels, faster than SDL blends them and to the same values.
  void BlendInto(SDL_Surface* target) { target_ = target; }
  // The parts of the output the last Repaint drew, apart from each other (none when nothing changed).
  const std::vector<SDL_Rect>& Repainted() const { return repainted_; }

 private:
  // How a run of the list is drawn: a line of text, one image's quads as they are, one image from
  // the texture it is kept in at its drawn size, or resampled now the same way into a scratch
  // texture (a size not kept, or not yet) and copied 1:1 from there.
  enum class Way { Skip, Text, Quads, Kept, Resampled };
  struct Item {
    size_t first = 0, end = 0;  // commands [first, end) of the list
    Way way = Way::Skip;
    SDL_Texture* texture = nullptr;
    StretchCache::Entry* kept = nullptr;
    bool opaque = false;                      // Kept, Resampled: every pixel of `place` fully opaque
    size_t cells_first = 0, cells_count = 0;  // Resampled: its cells in resampled_cells_
    Vec2 text_px[4];                          // Text: the corners of its texture on screen
    bool clipped = false;                     // drawn inside `clip` only
    SDL_Rect clip{0, 0, 0, 0};
    SDL_Rect bounds{0, 0, 0, 0};  // every output pixel it may touch, on screen and in its clip
    SDL_Rect place{0, 0, 0, 0};   // Kept: where the whole kept texture goes
    // Clipping it to any rectangle leaves its pixels inside that rectangle as they were: 1:1 copies
    // and fills. What is resampled, turned or mirrored is sampled from where it starts on screen.
    bool clip_exact = true;
    SDL_Rect cover[2]{};  // output pixels it paints fully opaque, whatever lay beneath
    int covers = 0;
  };

  // Works out how each part of the list is drawn, where, and what it hides; makes the textures.
  void Plan(const DrawList& list, const Canvas& canvas);
  void PlanImage(const DrawList& list, Item& item, const Canvas& canvas);
  // Keeps the image's quads at their drawn size; false when they do not gain from it or cannot be.
  bool PlanKept(const DrawList& list, Item& item, const Canvas& canvas);
  // Keeps what `source` (picture or text `id`) shows through cells_ inside `box` in the output.
  bool Keep(Item& item, SDL_Texture* source, uint64_t id, bool opaque, const SDL_Rect& box, const Color& color,
            const Canvas& canvas);
  // Makes the parts to repaint apart from each other, each holding whole what cannot be drawn in part.
  void SettleRepainted(const SDL_Rect& output);
  // Draws the planned items that touch `area` (everything when null), clipped to it.
  void DrawItems(const DrawList& list, const SDL_Rect* area);
  void DrawKept(size_t index, const DrawList& list, const SDL_Rect* area);
  // Resamples `count` cells of `source` into the render target, relative to its top-left corner.
  void PaintCells(SDL_Texture* source, const StretchCache::Cell* cells, size_t count);
  // Resamples a Resampled item onto the stretch cache's canvas; its pixels into scratch_pixels_ when `read`.
  bool PaintScratch(const Item& item, bool read);
  void AddQuad(const Affine& to_canvas, const Rect& rect, const UV& uv, const Color& color, const Canvas& canvas);
  // Corners in output pixels, counter-clockwise from the one showing (u0, v1).
  void AddCorners(const Vec2 (&px)[4], const UV& uv, const Color& color);
  // Sends the collected triangles; they share one texture (or none: a fill), one blend and one clip.
  void Flush();
  void UseClip(bool on, const SDL_Rect& rect);
  // The texture and blend of the next triangles; a null texture fills them with their colour.
  void UseTexture(SDL_Texture* texture, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
  void EndFrame();

  SDL_Renderer* renderer_;
  const TextureDecoder& pictures_;
  SDL_Surface* target_ = nullptr;
  TextureCache textures_;
  StretchCache stretched_;
  bool keep_stretched_ = false;
  const Canvas* canvas_ = nullptr;  // of the frame being drawn
  std::vector<Item> items_;
  std::vector<SDL_Rect> command_bounds_;             // per command of the list, as in Item::bounds
  std::vector<StretchCache::Cell> cells_;            // reused from image to image
  std::vector<StretchCache::Cell> resampled_cells_;  // of this frame's Resampled items
  std::vector<uint8_t> scratch_pixels_;              // a Resampled item's, for BlendTinted
  std::vector<SDL_Rect> pieces_, cut_;               // the parts of a kept picture left to draw
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* batch_texture_ = nullptr;
  SDL_BlendMode batch_blend_ = SDL_BLENDMODE_BLEND;
  bool clip_on_ = false;
  SDL_Rect clip_px_{0, 0, 0, 0};
  // What the target shows after the last Repaint, to compare the next frame with.
  ShownFrame shown_;
  std::vector<SDL_Rect> shown_bounds_;
  int shown_width_ = 0, shown_height_ = 0;
  std::vector<SDL_Rect> repainted_;
};

}  // namespace plk::sdl
