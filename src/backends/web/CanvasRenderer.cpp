// Draw-list encoding for the canvas; see CanvasRenderer.h.
#include "CanvasRenderer.h"

#include <algorithm>
#include <cmath>

#include "BrowserPictures.h"
#include "WebBridge.h"

namespace plk::web {
namespace {

// Canvas units (centre origin, y up) to canvas pixels (top-left origin, y down).
Affine CanvasToPixels(const Canvas& canvas) {
  const float s = canvas.ScaleFactor();
  return {s, 0, 0, -s, canvas.ScreenWidth() / 2.0f, canvas.ScreenHeight() / 2.0f};
}

void Store(float (&out)[6], const Affine& m) {
  out[0] = m.a;
  out[1] = m.b;
  out[2] = m.c;
  out[3] = m.d;
  out[4] = m.tx;
  out[5] = m.ty;
}

// Upright quads land on whole pixels, so the nine cells of a sliced sprite meet without hairlines.
Affine SnapUpright(const Affine& m) {
  if (std::fabs(m.b) > 1e-4f * std::fabs(m.a) || std::fabs(m.c) > 1e-4f * std::fabs(m.d)) return m;
  const float x0 = std::round(m.tx), x1 = std::round(m.tx + m.a);
  const float y0 = std::round(m.ty), y1 = std::round(m.ty + m.d);
  if (x0 == x1 || y0 == y1) return m;  // thinner than a pixel: keeps its size rather than vanish
  return {x1 - x0, 0, 0, y1 - y0, x0, y0};
}

bool ClipToPixels(const Rect& clip, const Canvas& canvas, float (&out)[4]) {
  const Vec2 top_left = canvas.CanvasToScreen({clip.x, clip.y + clip.height});
  const Vec2 bottom_right = canvas.CanvasToScreen({clip.x + clip.width, clip.y});
  const float x0 = std::floor(top_left.x), y0 = std::floor(top_left.y);
  const float x1 = std::ceil(bottom_right.x), y1 = std::ceil(bottom_right.y);
  out[0] = x0;
  out[1] = y0;
  out[2] = std::max(0.0f, x1 - x0);
  out[3] = std::max(0.0f, y1 - y0);
  return out[2] > 0 && out[3] > 0;
}

}  // namespace

void CanvasRenderer::Draw(const DrawList& list, const Canvas& canvas) {
  commands_.clear();
  text_.clear();
  const Affine to_pixels = CanvasToPixels(canvas);
  for (const DrawCommand& cmd : list) {
    CanvasCommand out;
    if (cmd.clipped) {
      if (!ClipToPixels(cmd.clip, canvas, out.clip)) continue;
      out.clipped = 1;
    }
    out.color[0] = cmd.color.r;
    out.color[1] = cmd.color.g;
    out.color[2] = cmd.color.b;
    out.color[3] = cmd.color.a;
    const Rect& r = cmd.rect;
    if (cmd.kind == DrawCommand::Kind::Text) {
      out.kind = 1;
      Store(out.matrix, to_pixels * cmd.transform * Affine{1, 0, 0, -1, r.x, r.y + r.height});
      out.font_size = cmd.font_size;
      out.bold = cmd.bold ? 1 : 0;
      out.text_offset = static_cast<int32_t>(text_.size());
      out.text_length = static_cast<int32_t>(cmd.text.size());
      out.box_height = r.height;
      text_ += cmd.text;
    } else {
      if (cmd.picture) {
        out.texture = pictures_.PageTexture(cmd.picture);
        if (out.texture == 0) continue;  // a picture that cannot be shown is left out, not painted flat
      }
      Store(out.matrix, SnapUpright(to_pixels * cmd.transform * Affine{r.width, 0, 0, -r.height, r.x, r.y + r.height}));
      out.uv[0] = cmd.uv.u0;
      out.uv[1] = cmd.uv.v0;
      out.uv[2] = cmd.uv.u1;
      out.uv[3] = cmd.uv.v1;
    }
    commands_.push_back(out);
  }
  plk_js_draw(commands_.data(), static_cast<int>(commands_.size()), text_.data(), static_cast<int>(text_.size()));
}

}  // namespace plk::web
