// Draw-list rendering; see DrawListRenderer.h.
#include "DrawListRenderer.h"

#include <algorithm>
#include <climits>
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

// The commands EmitSliced makes for one image (or the one quad of a plain image) share all of this.
bool SameImage(const DrawCommand& a, const DrawCommand& b) {
  const Affine &x = a.transform, &y = b.transform;
  return a.kind == DrawCommand::Kind::Quad && b.kind == DrawCommand::Kind::Quad && a.node == b.node &&
         a.sprite == b.sprite && x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty &&
         a.color == b.color && a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Corners in output pixels, counter-clockwise from the lower-left one of the rectangle; true when
// they are whole pixels of an upright quad.
bool ScreenCorners(const Affine& to_canvas, const Rect& r, const Canvas& canvas, Vec2 (&px)[4]) {
  const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  for (int i = 0; i < 4; ++i) px[i] = canvas.CanvasToScreen(to_canvas.Apply(corners[i]));
  if (!IsUpright(to_canvas)) return false;
  // Whole pixels: the cells of a sliced sprite then meet exactly, where rounding each cell on its
  // own (as SDL's software renderer does) leaves hairline gaps at most window sizes.
  Vec2 snapped[4];
  for (int i = 0; i < 4; ++i) snapped[i] = {std::round(px[i].x), std::round(px[i].y)};
  // Something thinner than a pixel keeps its size rather than vanish.
  if (snapped[0].x == snapped[1].x || snapped[0].y == snapped[3].y) return false;
  std::copy(snapped, snapped + 4, px);
  return true;
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, TtfFontMetrics& fonts, size_t stretch_budget)
    : renderer_(renderer), textures_(renderer, fonts), stretched_(renderer, stretch_budget) {
  SDL_RendererInfo info;
  keep_stretched_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                    (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

void DrawListRenderer::KeepStretched(bool on) {
  keep_stretched_ = on;
  if (!on) stretched_.Clear();
}

void DrawListRenderer::Draw(const DrawList& list, const Canvas& canvas) {
  clip_on_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (size_t i = 0; i < list.size();) {
    const DrawCommand& cmd = list[i];
    if (!UseClip(cmd, canvas)) {
      ++i;
      continue;
    }
    if (cmd.kind == DrawCommand::Kind::Text) {
      DrawText(cmd, canvas);
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < list.size() && SameImage(list[end], cmd)) ++end;
    const Bitmap* bitmap = cmd.sprite && cmd.sprite->bitmap ? cmd.sprite->bitmap.get() : nullptr;
    SDL_Texture* texture = bitmap ? textures_.ForBitmap(*bitmap) : nullptr;
    if (bitmap && !texture) {  // a picture that cannot be shown is left out, not painted flat
      i = end;
      continue;
    }
    if (texture && keep_stretched_ && DrawStretched(list, i, end, texture, canvas)) {
      i = end;
      continue;
    }
    UseTexture(texture);
    for (; i < end; ++i) AddQuad(list[i].transform, list[i].rect, list[i].uv, list[i].color, canvas);
  }
  Flush();
  if (clip_on_) SDL_RenderSetClipRect(renderer_, nullptr);
  textures_.EndFrame();
  stretched_.EndFrame();
}

bool DrawListRenderer::DrawStretched(const DrawList& list, size_t first, size_t end, SDL_Texture* texture,
                                     const Canvas& canvas) {
  const DrawCommand& head = list[first];
  const Bitmap& bitmap = *head.sprite->bitmap;
  const float texels_w = static_cast<float>(bitmap.width), texels_h = static_cast<float>(bitmap.height);
  cells_.clear();
  bool resampled = false;
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  long long area = 0;
  for (size_t k = first; k < end; ++k) {
    const DrawCommand& cmd = list[k];
    Vec2 px[4];
    // Turned, mirrored or sub-pixel quads take other paths in the software renderer: left as they are.
    if (!ScreenCorners(cmd.transform, cmd.rect, canvas, px)) return false;
    if (!(px[0].x < px[1].x && px[3].y < px[0].y && cmd.uv.u0 < cmd.uv.u1 && cmd.uv.v0 < cmd.uv.v1)) return false;
    const SDL_Rect cell{static_cast<int>(px[0].x), static_cast<int>(px[3].y), static_cast<int>(px[1].x - px[0].x),
                        static_cast<int>(px[0].y - px[3].y)};
    if (std::fabs(static_cast<float>(cell.w) - (cmd.uv.u1 - cmd.uv.u0) * texels_w) >= 0.5f ||
        std::fabs(static_cast<float>(cell.h) - (cmd.uv.v1 - cmd.uv.v0) * texels_h) >= 0.5f)
      resampled = true;
    cells_.push_back({cell, cmd.uv});
    left = std::min(left, cell.x), top = std::min(top, cell.y);
    right = std::max(right, cell.x + cell.w), bottom = std::max(bottom, cell.y + cell.h);
    area += static_cast<long long>(cell.w) * cell.h;
  }
  if (!resampled) return false;  // drawn 1:1 already: nothing to save
  const SDL_Rect box{left, top, right - left, bottom - top};
  const SDL_Rect output{0, 0, canvas.ScreenWidth(), canvas.ScreenHeight()};
  // Inside its clip, clipping changes nothing; partly outside, the renderer resamples only the part shown.
  if ((clip_on_ && !Inside(box, clip_px_)) || !SDL_HasIntersection(&box, &output)) return false;

  // Cells meet without overlapping (they are whole pixels), so they fill the box when their areas add up.
  bool covered = area == static_cast<long long>(box.w) * box.h;
  for (size_t a = 0; covered && a < cells_.size(); ++a)
    for (size_t b = a + 1; covered && b < cells_.size(); ++b)
      covered = !SDL_HasIntersection(&cells_[a].px, &cells_[b].px);
  const bool opaque = covered && textures_.Opaque(bitmap);
  for (StretchCache::Cell& cell : cells_) cell.px.x -= box.x, cell.px.y -= box.y;

  Flush();
  const StretchCache::Entry* kept = stretched_.Get(bitmap.id, box.w, box.h, cells_, opaque, [&] {
    // The renderer's own resampling, into the kept texture instead of its scratch buffer: untinted,
    // unblended, the same cells in the same order.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    UseTexture(texture, SDL_BLENDMODE_NONE);
    for (const StretchCache::Cell& cell : cells_) {
      const float x0 = static_cast<float>(cell.px.x), y0 = static_cast<float>(cell.px.y);
      const float x1 = x0 + static_cast<float>(cell.px.w), y1 = y0 + static_cast<float>(cell.px.h);
      const Vec2 px[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
      AddCorners(px, cell.uv, WHITE);
    }
    Flush();
    SDL_RenderFlush(renderer_);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    batch_texture_ = nullptr;
  });
  if (!kept) return false;
  // Fully opaque over fully opaque: blending would give the kept pixels exactly, a plain copy is cheaper.
  UseTexture(kept->texture, kept->opaque && ToByte(head.color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const float x0 = static_cast<float>(box.x), y0 = static_cast<float>(box.y);
  const float x1 = x0 + static_cast<float>(box.w), y1 = y0 + static_cast<float>(box.h);
  const Vec2 px[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
  AddCorners(px, UV{}, head.color);
  return true;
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

void DrawListRenderer::UseTexture(SDL_Texture* texture, SDL_BlendMode blend) {
  if (texture != batch_texture_ || blend != batch_blend_) {
    Flush();
    if (texture) SDL_SetTextureBlendMode(texture, blend);
  }
  batch_texture_ = texture;
  batch_blend_ = blend;
}

void DrawListRenderer::AddQuad(const Affine& to_canvas, const Rect& r, const UV& uv, const Color& color,
                               const Canvas& canvas) {
  Vec2 px[4];
  ScreenCorners(to_canvas, r, canvas, px);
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
