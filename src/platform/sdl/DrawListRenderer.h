// Draws the engine's draw list with an SDL_Renderer: quads as triangle geometry, text as textures.
#pragma once

#include <SDL.h>

#include <vector>

#include "../Canvas.h"
#include "../DrawList.h"
#include "StretchCache.h"
#include "TextureCache.h"

namespace plk::sdl {

class DrawListRenderer {
 public:
  // Memory for pictures kept at their drawn size: a few full screens' worth.
  static constexpr size_t STRETCH_BUDGET = 32u << 20;  // [bytes]

  // Stretched pictures are kept at their drawn size only on SDL's software renderer, where
  // resampling is what a frame spends its time on; elsewhere the GPU does it for nothing.
  DrawListRenderer(SDL_Renderer* renderer, TtfFontMetrics& fonts, size_t stretch_budget = STRETCH_BUDGET);

  // Draws over what the renderer holds; the caller clears and presents.
  void Draw(const DrawList& list, const Canvas& canvas);
  const TextureCache& Textures() const { return textures_; }
  const StretchCache& Stretched() const { return stretched_; }
  // Off: every picture is resampled as it is drawn (what the kept ones are compared with).
  void KeepStretched(bool on);
  void ForgetTextures() {
    stretched_.Clear();
    textures_.Clear();
  }

 private:
  void AddQuad(const Affine& to_canvas, const Rect& rect, const UV& uv, const Color& color, const Canvas& canvas);
  // Draws commands [first, end) of one image (same node, picture, place and colour) from a kept
  // texture at its final size; false when they cannot be (then they are drawn as they are).
  bool DrawStretched(const DrawList& list, size_t first, size_t end, SDL_Texture* texture, const Canvas& canvas);
  // Corners in output pixels, counter-clockwise from the one showing (u0, v1).
  void AddCorners(const Vec2 (&px)[4], const UV& uv, const Color& color);
  void DrawText(const DrawCommand& cmd, const Canvas& canvas);
  // Sends the collected triangles; they share one texture and one clip.
  void Flush();
  // False when the command lies wholly outside its clip.
  bool UseClip(const DrawCommand& cmd, const Canvas& canvas);
  void UseTexture(SDL_Texture* texture, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  StretchCache stretched_;
  bool keep_stretched_ = false;
  std::vector<StretchCache::Cell> cells_;  // reused from image to image
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* batch_texture_ = nullptr;
  SDL_BlendMode batch_blend_ = SDL_BLENDMODE_BLEND;
  bool clip_on_ = false;
  SDL_Rect clip_px_{0, 0, 0, 0};
};

}  // namespace plk::sdl
