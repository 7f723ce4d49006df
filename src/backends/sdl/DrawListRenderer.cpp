// Draw-list rendering; see DrawListRenderer.h.
#include "DrawListRenderer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "TintedBlend.h"
#include "TtfFontMetrics.h"

namespace plk::sdl {
namespace {

constexpr int MAX_TEXT_PIXELS = 1024;  // [px] text taller than this is drawn enlarged, not rendered anew
// [px] a covering rectangle smaller than this either way is not worth cutting a picture around
constexpr int MIN_COVER_SIDE = 24;
constexpr size_t MAX_PIECES = 24;  // a kept picture is cut into at most this many 1:1 copies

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
         a.picture == b.picture && a.sprite == b.sprite && x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d &&
         x.tx == y.tx && x.ty == y.ty && a.color == b.color && a.clipped == b.clipped &&
         (!a.clipped || a.clip == b.clip);
}

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{0, 0, 0, 0};
  if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
  return out;
}

// The smallest rectangle holding both; an empty one adds nothing.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}

// Every output pixel a quad with these corners may touch, whatever path the renderer takes for it.
SDL_Rect Around(const Vec2 (&px)[4]) {
  float x0 = px[0].x, x1 = x0, y0 = px[0].y, y1 = y0;
  for (const Vec2& p : px) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
  return {left, top, static_cast<int>(std::ceil(x1)) + 1 - left, static_cast<int>(std::ceil(y1)) + 1 - top};
}

// The whole-pixel rectangle of corners ScreenCorners snapped, when they run left to right and top to
// bottom as the texture does (not mirrored).
bool UprightRect(const Vec2 (&px)[4], SDL_Rect& out) {
  if (!(px[0].x < px[1].x && px[3].y < px[0].y)) return false;
  out = {static_cast<int>(px[0].x), static_cast<int>(px[3].y), static_cast<int>(px[1].x - px[0].x),
         static_cast<int>(px[0].y - px[3].y)};
  return true;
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

// True when the part [t0, t1] of `texels` falls on whole texels and spans exactly `pixels` of them:
// the renderer then copies it 1:1.
bool OneToOne(float t0, float t1, float texels, int pixels) {
  const float a = t0 * texels, b = t1 * texels;
  return std::fabs(a - std::round(a)) < 1e-3f && std::fabs(b - std::round(b)) < 1e-3f &&
         static_cast<int>(std::round(b) - std::round(a)) == pixels;
}

// `from` less `hole`, as up to four rectangles: the bands above and below, then left and right.
void Cut(const SDL_Rect& from, const SDL_Rect& hole, std::vector<SDL_Rect>& out) {
  const SDL_Rect h = Intersection(from, hole);
  if (Empty(h)) {
    out.push_back(from);
    return;
  }
  if (h.y > from.y) out.push_back({from.x, from.y, from.w, h.y - from.y});
  if (h.y + h.h < from.y + from.h) out.push_back({from.x, h.y + h.h, from.w, from.y + from.h - h.y - h.h});
  if (h.x > from.x) out.push_back({from.x, h.y, h.x - from.x, h.h});
  if (h.x + h.w < from.x + from.w) out.push_back({h.x + h.w, h.y, from.x + from.w - h.x - h.w, h.h});
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, TtfFontMetrics& fonts, const TextureDecoder& pictures,
                                   size_t stretch_budget)
    : renderer_(renderer),
      pictures_(pictures),
      textures_(renderer, fonts, pictures),
      stretched_(renderer, stretch_budget) {
  SDL_RendererInfo info;
  keep_stretched_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                    (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
  // A photograph's resampled copies go with it: nothing draws a released picture again.
  textures_.OnGone([this](uint64_t id) { stretched_.Forget(id); });
}

void DrawListRenderer::KeepStretched(bool on) {
  keep_stretched_ = on;
  if (!on) stretched_.Clear();
}

void DrawListRenderer::Draw(const DrawList& list, const Canvas& canvas) {
  Plan(list, canvas);
  DrawItems(list, nullptr);
  EndFrame();
  shown_.Forget();  // drawn over whatever was there: the next Repaint draws everything
}

void DrawListRenderer::Repaint(const DrawList& list, const Canvas& canvas) {
  Plan(list, canvas);
  const SDL_Rect output{0, 0, canvas.ScreenWidth(), canvas.ScreenHeight()};
  bool everything = !shown_.Valid() || shown_width_ != output.w || shown_height_ != output.h;
  repainted_.clear();
  if (!everything) {
    // Pixels outside what changed are drawn by the same commands in the same order as in the shown
    // frame: they are already right. The commands that agree at both ends are left out, then what
    // differs in between (in place when the count is the same) marks where to repaint, old place and new.
    const size_t n = list.size(), m = shown_.Size();
    size_t head = 0, tail = 0;
    while (head < n && head < m && shown_.SameAt(list, head, head)) ++head;
    while (tail < n - head && tail < m - head && shown_.SameAt(list, n - 1 - tail, m - 1 - tail)) ++tail;
    auto mark = [&](const SDL_Rect& r) {
      const SDL_Rect on_screen = Intersection(r, output);
      if (!Empty(on_screen)) repainted_.push_back(on_screen);
    };
    for (size_t i = head; i < n - tail; ++i)
      if (n != m || !shown_.SameAt(list, i, i)) mark(command_bounds_[i]);
    for (size_t j = head; j < m - tail; ++j)
      if (n != m || !shown_.SameAt(list, j, j)) mark(shown_bounds_[j]);
    SettleRepainted(output);
    for (const SDL_Rect& area : repainted_) everything = everything || Inside(output, area);
  }
  if (everything) repainted_.assign(1, output);
  // What SDL_RenderClear does, over each part repainted, then what shows there.
  Uint8 r, g, b, a;
  SDL_BlendMode blend;
  SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
  SDL_GetRenderDrawBlendMode(renderer_, &blend);
  for (const SDL_Rect& area : repainted_) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (everything) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_RenderClear(renderer_);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_RenderSetClipRect(renderer_, &area);
      SDL_RenderFillRect(renderer_, &area);
    }
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    DrawItems(list, everything ? nullptr : &area);
  }
  EndFrame();
  shown_.Remember(list);
  shown_bounds_ = command_bounds_;
  shown_width_ = output.w;
  shown_height_ = output.h;
}

void DrawListRenderer::SettleRepainted(const SDL_Rect& output) {
  for (bool changed = true; changed;) {
    changed = false;
    // Overlapping parts become one, so nothing is repainted twice and each part can be grown on its own.
    for (size_t a = 0; a < repainted_.size(); ++a)
      for (size_t b = a + 1; b < repainted_.size();) {
        if (SDL_HasIntersection(&repainted_[a], &repainted_[b])) {
          repainted_[a] = Union(repainted_[a], repainted_[b]);
          repainted_.erase(repainted_.begin() + static_cast<ptrdiff_t>(b));
          b = a + 1;
          changed = true;
        } else {
          ++b;
        }
      }
    // What would not come out the same clipped is repainted whole.
    for (SDL_Rect& area : repainted_)
      for (const Item& item : items_) {
        if (item.clip_exact || !SDL_HasIntersection(&item.bounds, &area) || Inside(item.bounds, area)) continue;
        area = Intersection(Union(area, item.bounds), output);
        changed = true;
      }
  }
}

void DrawListRenderer::EndFrame() {
  textures_.EndFrame();
  stretched_.EndFrame();
  if (scratch_pixels_.capacity() > 0 && resampled_cells_.empty()) std::vector<uint8_t>().swap(scratch_pixels_);
}

void DrawListRenderer::Plan(const DrawList& list, const Canvas& canvas) {
  canvas_ = &canvas;
  items_.clear();
  resampled_cells_.clear();
  command_bounds_.assign(list.size(), SDL_Rect{0, 0, 0, 0});
  const SDL_Rect output{0, 0, canvas.ScreenWidth(), canvas.ScreenHeight()};
  for (size_t i = 0; i < list.size();) {
    const DrawCommand& cmd = list[i];
    Item item;
    item.first = i;
    item.end = i + 1;
    if (cmd.kind == DrawCommand::Kind::Quad)
      while (item.end < list.size() && SameImage(list[item.end], cmd)) ++item.end;
    item.clipped = cmd.clipped;
    if (cmd.clipped) item.clip = ClipToPixels(cmd.clip, canvas);
    if (!cmd.clipped || !Empty(item.clip)) {
      bool kept_text = false;
      if (cmd.kind == DrawCommand::Kind::Text) {
        // Rendered at the size the glyphs reach on screen, so text stays crisp at any window size.
        const Affine& xf = cmd.transform;
        const float units_to_px = canvas.ScaleFactor() * std::hypot(xf.c, xf.d);  // along the line's height
        const int pixels = std::min(MAX_TEXT_PIXELS, static_cast<int>(std::lround(cmd.font_size * units_to_px)));
        const TextTexture text = pixels >= 1 ? textures_.ForText(cmd.text, pixels, cmd.bold) : TextTexture{};
        if (text.texture) {
          item.way = Way::Text;
          item.texture = text.texture;
          // Glyph pixels back to node units: the texture keeps its aspect, starts at the left of the
          // laid-out box and sits in the middle of its height (which is the line height).
          const float px_to_units = cmd.font_size / static_cast<float>(pixels);
          const float w = static_cast<float>(text.width) * px_to_units,
                      h = static_cast<float>(text.height) * px_to_units;
          const Rect quad{cmd.rect.x, cmd.rect.y + (cmd.rect.height - h) / 2, w, h};
          if (IsUpright(xf) && xf.a > 0 && xf.d > 0 && std::fabs(xf.a - xf.d) < 1e-4f * xf.d &&
              pixels < MAX_TEXT_PIXELS) {
            // Text that is neither turned, mirrored nor squeezed goes on screen pixel for pixel: the
            // sharpest it can be; the whole-pixel font size keeps it within a few tenths of a percent
            // of the laid-out size.
            const Vec2 top_left = canvas.CanvasToScreen(xf.Apply({quad.x, quad.y + quad.height}));
            const float x = std::round(top_left.x), y = std::round(top_left.y);
            const float right = x + static_cast<float>(text.width), bottom = y + static_cast<float>(text.height);
            const Vec2 px[4] = {{x, bottom}, {right, bottom}, {right, y}, {x, y}};
            std::copy(px, px + 4, item.text_px);
            item.bounds = {static_cast<int>(x), static_cast<int>(y), text.width, text.height};
          } else {
            // Turned, mirrored or squeezed text is resampled like a picture, and kept like one.
            SDL_Rect box;
            if (ScreenCorners(xf, quad, canvas, item.text_px) && UprightRect(item.text_px, box) && keep_stretched_) {
              cells_.assign(1, StretchCache::Cell{box, UV{}});
              if (Keep(item, text.texture, text.id, false, box, cmd.color, canvas)) kept_text = true;
            }
            if (!kept_text) {
              item.bounds = Around(item.text_px);
              item.clip_exact = false;
            }
          }
        }
      } else {
        PlanImage(list, item, canvas);
      }
    }
    if (item.way == Way::Skip) item.bounds = {0, 0, 0, 0};
    if (item.clipped) item.bounds = Intersection(item.bounds, item.clip);
    item.bounds = Intersection(item.bounds, output);
    for (int c = 0; c < item.covers; ++c) {
      if (item.clipped) item.cover[c] = Intersection(item.cover[c], item.clip);
      item.cover[c] = Intersection(item.cover[c], item.bounds);
    }
    for (size_t k = item.first; k < item.end; ++k) command_bounds_[k] = item.bounds;
    i = item.end;
    items_.push_back(item);
  }
}

void DrawListRenderer::PlanImage(const DrawList& list, Item& item, const Canvas& canvas) {
  const DrawCommand& head = list[item.first];
  const PictureHandle picture = head.picture;
  SDL_Texture* texture = picture ? textures_.ForPicture(picture) : nullptr;
  if (picture && !texture) return;  // a picture that cannot be shown is left out, not painted flat
  item.texture = texture;
  if (texture && keep_stretched_ && PlanKept(list, item, canvas)) return;
  item.way = Way::Quads;
  const PictureSize size = pictures_.SizeOf(picture);
  const float texels_w = static_cast<float>(size.width), texels_h = static_cast<float>(size.height);
  for (size_t k = item.first; k < item.end; ++k) {
    const DrawCommand& cmd = list[k];
    Vec2 px[4];
    SDL_Rect r;
    if (ScreenCorners(cmd.transform, cmd.rect, canvas, px) && UprightRect(px, r)) {
      item.bounds = Union(item.bounds, r);
      // Fills and 1:1 copies clip exactly; resampling starts from where the whole picture lies.
      if (texture && !(OneToOne(cmd.uv.u0, cmd.uv.u1, texels_w, r.w) && OneToOne(cmd.uv.v0, cmd.uv.v1, texels_h, r.h)))
        item.clip_exact = false;
    } else {
      item.bounds = Union(item.bounds, Around(px));
      item.clip_exact = false;
    }
  }
  // A single opaque quad hides what it is drawn over.
  if (item.end - item.first == 1 && ToByte(head.color.a) == 255 && (!texture || textures_.Opaque(picture))) {
    Vec2 px[4];
    SDL_Rect r;
    if (ScreenCorners(head.transform, head.rect, canvas, px) && UprightRect(px, r)) {
      item.cover[0] = r;
      item.covers = 1;
    }
  }
}

bool DrawListRenderer::PlanKept(const DrawList& list, Item& item, const Canvas& canvas) {
  const DrawCommand& head = list[item.first];
  const PictureSize size = pictures_.SizeOf(head.picture);
  const float texels_w = static_cast<float>(size.width), texels_h = static_cast<float>(size.height);
  cells_.clear();
  bool resampled = false;
  SDL_Rect box{0, 0, 0, 0};
  long long area = 0;
  for (size_t k = item.first; k < item.end; ++k) {
    const DrawCommand& cmd = list[k];
    Vec2 px[4];
    SDL_Rect cell;
    // Turned, mirrored or sub-pixel quads take other paths in the software renderer: left as they are.
    if (!ScreenCorners(cmd.transform, cmd.rect, canvas, px) || !UprightRect(px, cell) ||
        !(cmd.uv.u0 < cmd.uv.u1 && cmd.uv.v0 < cmd.uv.v1))
      return false;
    if (!OneToOne(cmd.uv.u0, cmd.uv.u1, texels_w, cell.w) || !OneToOne(cmd.uv.v0, cmd.uv.v1, texels_h, cell.h))
      resampled = true;
    cells_.push_back({cell, cmd.uv});
    box = Union(box, cell);
    area += static_cast<long long>(cell.w) * cell.h;
  }
  if (!resampled) return false;  // drawn 1:1 already: nothing to save

  // Cells meet without overlapping (they are whole pixels), so they fill the box when their areas add up.
  bool filled = area == static_cast<long long>(box.w) * box.h;
  for (size_t a = 0; filled && a < cells_.size(); ++a)
    for (size_t b = a + 1; filled && b < cells_.size(); ++b)
      filled = !SDL_HasIntersection(&cells_[a].px, &cells_[b].px);
  return Keep(item, item.texture, head.picture, filled && textures_.Opaque(head.picture), box, head.color, canvas);
}

bool DrawListRenderer::Keep(Item& item, SDL_Texture* source, uint64_t id, bool opaque, const SDL_Rect& box,
                            const Color& color, const Canvas& canvas) {
  const SDL_Rect output{0, 0, canvas.ScreenWidth(), canvas.ScreenHeight()};
  // Inside its clip, clipping changes nothing; partly outside, the renderer resamples only the part shown.
  if ((item.clipped && !Inside(box, item.clip)) || !SDL_HasIntersection(&box, &output)) return false;
  for (StretchCache::Cell& cell : cells_) cell.px.x -= box.x, cell.px.y -= box.y;
  StretchCache::Entry* kept =
      stretched_.Get(id, box.w, box.h, cells_, opaque, [&] { PaintCells(source, cells_.data(), cells_.size()); });
  if (kept) {
    item.way = Way::Kept;
    item.kept = kept;
    item.opaque = kept->opaque;
  } else {
    item.way = Way::Resampled;
    item.texture = source;
    item.opaque = opaque;
    item.cells_first = resampled_cells_.size();
    item.cells_count = cells_.size();
    resampled_cells_.insert(resampled_cells_.end(), cells_.begin(), cells_.end());
  }
  item.bounds = box;
  item.place = box;
  item.clip_exact = true;
  if (ToByte(color.a) == 255) {
    if (kept) {
      const StretchCache::Covers& covers = stretched_.CoversOf(*kept);
      for (int c = 0; c < covers.count; ++c)
        item.cover[item.covers++] = {covers.rect[c].x + box.x, covers.rect[c].y + box.y, covers.rect[c].w,
                                     covers.rect[c].h};
    } else if (opaque) {
      item.cover[item.covers++] = box;
    }
  }
  return true;
}

void DrawListRenderer::PaintCells(SDL_Texture* source, const StretchCache::Cell* cells, size_t count) {
  // The renderer's own resampling, into this texture instead of its scratch buffer: untinted,
  // unblended, the same cells in the same order.
  UseTexture(source, SDL_BLENDMODE_NONE);
  for (size_t i = 0; i < count; ++i) {
    const StretchCache::Cell& cell = cells[i];
    const float x0 = static_cast<float>(cell.px.x), y0 = static_cast<float>(cell.px.y);
    const float x1 = x0 + static_cast<float>(cell.px.w), y1 = y0 + static_cast<float>(cell.px.h);
    const Vec2 px[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
    AddCorners(px, cell.uv, WHITE);
  }
  Flush();
  SDL_RenderFlush(renderer_);
  UseTexture(nullptr);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
}

bool DrawListRenderer::PaintScratch(const Item& item, bool read) {
  const int w = item.place.w, h = item.place.h;
  SDL_Texture* previous_target = SDL_GetRenderTarget(renderer_);
  bool ok = stretched_.PaintOnCanvas(
      w, h, [&] { PaintCells(item.texture, resampled_cells_.data() + item.cells_first, item.cells_count); });
  if (ok && read) {
    const SDL_Rect all{0, 0, w, h};
    scratch_pixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    ok = SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, scratch_pixels_.data(), w * 4) == 0;
  }
  SDL_SetRenderTarget(renderer_, previous_target);
  return ok;
}

void DrawListRenderer::DrawItems(const DrawList& list, const SDL_Rect* area) {
  clip_on_ = false;
  SDL_RenderSetClipRect(renderer_, area);
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (item.way == Way::Skip || Empty(item.bounds) || (area && !SDL_HasIntersection(&item.bounds, area))) continue;
    if (item.clipped)
      UseClip(true, area ? Intersection(item.clip, *area) : item.clip);
    else if (area)
      UseClip(true, *area);
    else
      UseClip(false, {});
    const DrawCommand& head = list[item.first];
    switch (item.way) {
      case Way::Text:
        UseTexture(item.texture);
        AddCorners(item.text_px, UV{}, head.color);
        break;
      case Way::Quads:
        UseTexture(item.texture);
        for (size_t k = item.first; k < item.end; ++k)
          AddQuad(list[k].transform, list[k].rect, list[k].uv, list[k].color, *canvas_);
        break;
      case Way::Kept:
      case Way::Resampled:
        DrawKept(i, list, area);
        break;
      case Way::Skip:
        break;
    }
  }
  Flush();
  UseTexture(nullptr);  // the textures may go at the end of the frame
  if (clip_on_ || area) SDL_RenderSetClipRect(renderer_, nullptr);
  clip_on_ = false;
}

void DrawListRenderer::DrawKept(size_t index, const DrawList& list, const SDL_Rect* area) {
  const Item& item = items_[index];
  const DrawCommand& head = list[item.first];
  SDL_Rect shown = item.bounds;
  if (area) shown = Intersection(shown, *area);
  // What a later item paints fully opaque needs no drawing underneath: the copy is cut around it,
  // into 1:1 copies of the rest, each the same pixels it would have been in the whole copy.
  pieces_.assign(1, shown);
  for (size_t j = index + 1; j < items_.size() && !pieces_.empty(); ++j) {
    const Item& later = items_[j];
    for (int c = 0; c < later.covers; ++c) {
      const SDL_Rect& hole = later.cover[c];
      if (hole.w < MIN_COVER_SIDE || hole.h < MIN_COVER_SIDE || !SDL_HasIntersection(&hole, &shown)) continue;
      cut_.clear();
      for (const SDL_Rect& piece : pieces_) Cut(piece, hole, cut_);
      if (cut_.size() > MAX_PIECES) continue;
      pieces_.swap(cut_);
    }
  }
  if (pieces_.empty()) return;
  Flush();
  const SDL_Color tint{ToByte(head.color.r), ToByte(head.color.g), ToByte(head.color.b), ToByte(head.color.a)};
  // Fully opaque over fully opaque: blending would give the kept pixels exactly, a plain copy is cheaper.
  const bool copy = item.opaque && tint.a == 255;
  const bool blend_here = !copy && BlendsLikeSdl(target_, tint);
  SDL_Texture* texture = nullptr;
  const uint8_t* pixels = nullptr;
  int pitch = 0;
  if (item.way == Way::Kept) {
    texture = item.kept->texture;
    void* locked = nullptr;
    if (blend_here && SDL_LockTexture(texture, nullptr, &locked, &pitch) == 0)
      pixels = static_cast<const uint8_t*>(locked);
  } else {
    if (!PaintScratch(item, blend_here)) return;
    texture = stretched_.Canvas();
    if (blend_here) pixels = scratch_pixels_.data(), pitch = item.place.w * 4;
  }
  if (pixels) {
    SDL_RenderFlush(renderer_);  // what is queued goes beneath
    for (const SDL_Rect& piece : pieces_) {
      if (Empty(piece)) continue;
      const uint8_t* from =
          pixels + static_cast<ptrdiff_t>(piece.y - item.place.y) * pitch + (piece.x - item.place.x) * 4;
      auto* to =
          static_cast<uint8_t*>(target_->pixels) + static_cast<ptrdiff_t>(piece.y) * target_->pitch + piece.x * 4;
      BlendTinted(from, pitch, to, target_->pitch, piece.w, piece.h, tint);
    }
    if (item.way == Way::Kept) SDL_UnlockTexture(texture);
    return;
  }
  SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  for (const SDL_Rect& piece : pieces_) {
    if (Empty(piece)) continue;
    const SDL_Rect from{piece.x - item.place.x, piece.y - item.place.y, piece.w, piece.h};
    SDL_RenderCopy(renderer_, texture, &from, &piece);
  }
}

void DrawListRenderer::UseClip(bool on, const SDL_Rect& rect) {
  if (on == clip_on_ && (!on || SDL_RectEquals(&rect, &clip_px_))) return;
  Flush();
  clip_on_ = on;
  clip_px_ = rect;
  SDL_RenderSetClipRect(renderer_, on ? &clip_px_ : nullptr);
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

void DrawListRenderer::Flush() {
  if (!indices_.empty()) {
    // Triangles without a texture blend as the renderer's draw blend mode says, and that is none
    // until set: OpenGL then paints a 45 % veil as solid ink. (SDL's software renderer blends them
    // whatever the mode, which is why only the accelerated renderers showed it.) The mode is put
    // back: it is the caller's, as its clears and fills go by it.
    SDL_BlendMode draw_blend = SDL_BLENDMODE_NONE;
    if (!batch_texture_) {
      SDL_GetRenderDrawBlendMode(renderer_, &draw_blend);
      SDL_SetRenderDrawBlendMode(renderer_, batch_blend_);
    }
    SDL_RenderGeometry(renderer_, batch_texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    if (!batch_texture_) SDL_SetRenderDrawBlendMode(renderer_, draw_blend);
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace plk::sdl
