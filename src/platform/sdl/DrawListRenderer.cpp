// Draw-list rendering; see DrawListRenderer.h.
#include "DrawListRenderer.h"

#include <algorithm>
#include <cmath>

#include "TtfFontMetrics.h"

namespace plk::sdl {
namespace {

constexpr int MAX_TEXT_PIXELS = 1024;  // [px] text taller than this is drawn enlarged, not rendered anew

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// No rotation: the node's axes stay those of the screen (mirrored or not).
bool IsUpright(const Affine& xf) {
  return std::fabs(xf.b) < 1e-6f * std::fabs(xf.a) && std::fabs(xf.c) < 1e-6f * std::fabs(xf.d);
}

SDL_Rect ClipToPixels(const Rect& clip, const Canvas& canvas) {
  // Canvas y grows upwards, window rows downwards: the top-left pixel comes from the upper-left corner.
  Vec2 top_left = canvas.CanvasToScreen({clip.x, clip.y + clip.height});
  Vec2 bottom_right = canvas.CanvasToScreen({clip.x + clip.width, clip.y});
  int x0 = static_cast<int>(std::floor(top_left.x)), y0 = static_cast<int>(std::floor(top_left.y));
  int x1 = static_cast<int>(std::ceil(bottom_right.x)), y1 = static_cast<int>(std::ceil(bottom_right.y));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

void DrawListRenderer::Draw(const DrawList& list, const Canvas& canvas) {
  clip_on_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (const DrawCommand& cmd : list) {
    if (!UseClip(cmd, canvas)) continue;
    if (cmd.kind == DrawCommand::Kind::Text) {
      DrawText(cmd, canvas);
      continue;
    }
    const Bitmap* bitmap = cmd.sprite && cmd.sprite->bitmap ? cmd.sprite->bitmap.get() : nullptr;
    SDL_Texture* texture = bitmap ? textures_.ForBitmap(*bitmap) : nullptr;
    if (bitmap && !texture) continue;  // a picture that cannot be shown is left out, not painted flat
    UseTexture(texture);
    AddQuad(cmd.transform, cmd.rect, cmd.uv, cmd.color, canvas);
  }
  Flush();
  if (clip_on_) SDL_RenderSetClipRect(renderer_, nullptr);
  textures_.EndFrame();
}

bool DrawListRenderer::UseClip(const DrawCommand& cmd, const Canvas& canvas) {
  SDL_Rect wanted = cmd.clipped ? ClipToPixels(cmd.clip, canvas) : SDL_Rect{0, 0, 0, 0};
  if (cmd.clipped && (wanted.w == 0 || wanted.h == 0)) return false;
  if (cmd.clipped == clip_on_ && (!clip_on_ || SDL_RectEquals(&wanted, &clip_px_))) return true;
  Flush();
  clip_on_ = cmd.clipped;
  clip_px_ = wanted;
  SDL_RenderSetClipRect(renderer_, clip_on_ ? &clip_px_ : nullptr);
  return true;
}

void DrawListRenderer::UseTexture(SDL_Texture* texture) {
  if (texture != batch_texture_) Flush();
  batch_texture_ = texture;
}

void DrawListRenderer::AddQuad(const Affine& to_canvas, const Rect& r, const UV& uv, const Color& color,
                               const Canvas& canvas) {
  const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  Vec2 px[4];
  for (int i = 0; i < 4; ++i) px[i] = canvas.CanvasToScreen(to_canvas.Apply(corners[i]));
  if (IsUpright(to_canvas)) {
    // Whole pixels: the cells of a sliced sprite then meet exactly, where rounding each cell on its
    // own (as SDL's software renderer does) leaves hairline gaps at most window sizes.
    Vec2 snapped[4];
    for (int i = 0; i < 4; ++i) snapped[i] = {std::round(px[i].x), std::round(px[i].y)};
    // Something thinner than a pixel keeps its size rather than vanish.
    if (snapped[0].x != snapped[1].x && snapped[0].y != snapped[3].y) std::copy(snapped, snapped + 4, px);
  }
  AddCorners(px, uv, color);
}

void DrawListRenderer::AddCorners(const Vec2 (&px)[4], const UV& uv, const Color& color) {
  const SDL_Color c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  const SDL_FPoint uvs[4] = {{uv.u0, uv.v1}, {uv.u1, uv.v1}, {uv.u1, uv.v0}, {uv.u0, uv.v0}};
  const int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back(SDL_Vertex{SDL_FPoint{px[i].x, px[i].y}, c, uvs[i]});
  // Both triangles share the upper-left to lower-right diagonal: SDL's software renderer then draws an
  // upright quad as one filtered copy (the other diagonal reads as a flipped copy, sampled nearest).
  for (int i : {3, 2, 1, 3, 1, 0}) indices_.push_back(base + i);
}

void DrawListRenderer::DrawText(const DrawCommand& cmd, const Canvas& canvas) {
  // Rendered at the size the glyphs reach on screen, so text stays crisp at any window size.
  const Affine& xf = cmd.transform;
  const float units_to_px = canvas.ScaleFactor() * std::hypot(xf.c, xf.d);  // along the line's height
  const int pixels = std::min(MAX_TEXT_PIXELS, static_cast<int>(std::lround(cmd.font_size * units_to_px)));
  if (pixels < 1) return;
  TextTexture text = textures_.ForText(cmd.text, pixels, cmd.bold);
  if (!text.texture) return;
  // Glyph pixels back to node units: the texture keeps its aspect, starts at the left of the laid-out
  // box and sits in the middle of its height (which is the line height).
  const float px_to_units = cmd.font_size / static_cast<float>(pixels);
  const float w = static_cast<float>(text.width) * px_to_units, h = static_cast<float>(text.height) * px_to_units;
  const Rect quad{cmd.rect.x, cmd.rect.y + (cmd.rect.height - h) / 2, w, h};
  UseTexture(text.texture);
  if (IsUpright(xf) && xf.a > 0 && xf.d > 0 && std::fabs(xf.a - xf.d) < 1e-4f * xf.d && pixels < MAX_TEXT_PIXELS) {
    // Text that is neither turned, mirrored nor squeezed goes on screen pixel for pixel: the sharpest
    // it can be; the whole-pixel font size keeps it within a few tenths of a percent of the laid-out size.
    const Vec2 top_left = canvas.CanvasToScreen(xf.Apply({quad.x, quad.y + quad.height}));
    const float x = std::round(top_left.x), y = std::round(top_left.y);
    const float right = x + static_cast<float>(text.width), bottom = y + static_cast<float>(text.height);
    const Vec2 px[4] = {{x, bottom}, {right, bottom}, {right, y}, {x, y}};
    AddCorners(px, UV{}, cmd.color);
    return;
  }
  AddQuad(xf, quad, UV{}, cmd.color, canvas);
}

void DrawListRenderer::Flush() {
  if (!indices_.empty())
    SDL_RenderGeometry(renderer_, batch_texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

}  // namespace plk::sdl
