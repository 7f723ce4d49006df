// Draws the engine's draw list with an SDL_Renderer: quads as triangle geometry, text as textures.
#pragma once

#include <SDL.h>

#include <vector>

#include "../Canvas.h"
#include "../DrawList.h"
#include "TextureCache.h"

namespace plk::sdl {

class DrawListRenderer {
 public:
  DrawListRenderer(SDL_Renderer* renderer, TtfFontMetrics& fonts) : renderer_(renderer), textures_(renderer, fonts) {}

  // Draws over what the renderer holds; the caller clears and presents.
  void Draw(const DrawList& list, const Canvas& canvas);
  const TextureCache& Textures() const { return textures_; }
  void ForgetTextures() { textures_.Clear(); }

 private:
  void AddQuad(const Affine& to_canvas, const Rect& rect, const UV& uv, const Color& color, const Canvas& canvas);
  // Corners in output pixels, counter-clockwise from the one showing (u0, v1).
  void AddCorners(const Vec2 (&px)[4], const UV& uv, const Color& color);
  void DrawText(const DrawCommand& cmd, const Canvas& canvas);
  // Sends the collected triangles; they share one texture and one clip.
  void Flush();
  // False when the command lies wholly outside its clip.
  bool UseClip(const DrawCommand& cmd, const Canvas& canvas);
  void UseTexture(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* batch_texture_ = nullptr;
  bool clip_on_ = false;
  SDL_Rect clip_px_{0, 0, 0, 0};
};

}  // namespace plk::sdl
