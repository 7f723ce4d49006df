// Leaving out what opaque quads cover; see CoveredCommands.h.
#include "CoveredCommands.h"

#include <algorithm>
#include <cmath>

namespace plk {
namespace {

constexpr int FILTER_REACH = 2;        // [texels] around a quad's part that resampling may mix in
constexpr size_t MOST_KNOWN = 256;     // pictures whose opaque parts are remembered at once
constexpr float TEXT_OVERHANG = 1.0f;  // [font sizes] glyphs may reach beyond their laid-out box

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// Where a command may put pixels, in canvas units.
Rect Reach(const DrawCommand& cmd) {
  Rect r = cmd.rect;
  if (cmd.kind == DrawCommand::Kind::Text) {
    const float over = cmd.font_size * TEXT_OVERHANG;
    r = {r.x - over, r.y - over, r.width + 2 * over, r.height + 2 * over};
  }
  const Rect bounds = BoundsOf(cmd.transform, r);
  return cmd.clipped ? Intersect(bounds, cmd.clip) : bounds;
}

// The texels from `from` to `to` (fractions of `count`), widened by what filtering reaches.
void TexelRange(float from, float to, int count, int& first, int& end) {
  first = std::max(0, static_cast<int>(std::floor(std::min(from, to) * count)) - FILTER_REACH);
  end = std::min(count, static_cast<int>(std::ceil(std::max(from, to) * count)) + FILTER_REACH);
}

}  // namespace

void CoveredCommands::LeaveOut(DrawList& list, float margin) {
  covers_.clear();
  hidden_.assign(list.size(), false);
  bool any_hidden = false;
  // From the last command drawn back: each is hidden by the covers drawn after it.
  for (size_t i = list.size(); i-- > 0;) {
    const DrawCommand& cmd = list[i];
    const Rect reach = Reach(cmd);
    if (std::any_of(covers_.begin(), covers_.end(), [&](const Rect& c) { return Inside(reach, c); })) {
      hidden_[i] = any_hidden = true;
      continue;
    }
    if (reach.width <= 2 * margin || reach.height <= 2 * margin || !Opaque(cmd)) continue;
    covers_.push_back({reach.x + margin, reach.y + margin, reach.width - 2 * margin, reach.height - 2 * margin});
  }
  if (!any_hidden) return;
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i)
    if (!hidden_[i]) {
      if (kept != i) list[kept] = std::move(list[i]);
      ++kept;
    }
  list.resize(kept);
}

bool CoveredCommands::Opaque(const DrawCommand& quad) {
  if (quad.kind != DrawCommand::Kind::Quad || quad.color.a < 1) return false;
  // A turned quad does not fill its bounds.
  if (quad.transform.b != 0 || quad.transform.c != 0) return false;
  if (!quad.sprite) return quad.picture == 0;  // a plain colour
  // Only the engine's own pixels are known here; a backend's picture may hold transparency.
  if (quad.sprite->picture || !quad.sprite->drawn) return false;
  return OpaquePart(quad.sprite->drawn, quad.uv);
}

bool CoveredCommands::OpaquePart(const std::shared_ptr<const Bitmap>& pixels, const UV& uv) {
  auto same_uv = [&](const UV& o) { return o.u0 == uv.u0 && o.v0 == uv.v0 && o.u1 == uv.u1 && o.v1 == uv.v1; };
  std::vector<Known>& parts = known_[pixels.get()];
  std::erase_if(parts, [&](const Known& k) { return k.pixels.expired(); });
  for (const Known& k : parts)
    if (same_uv(k.uv)) return k.opaque;

  const Bitmap& bmp = *pixels;
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  TexelRange(uv.u0, uv.u1, bmp.width, x0, x1);
  TexelRange(uv.v0, uv.v1, bmp.height, y0, y1);
  bool opaque = x0 < x1 && y0 < y1;
  for (int y = y0; opaque && y < y1; ++y)
    for (int x = x0; opaque && x < x1; ++x) opaque = bmp.Pixel(x, y)[3] == 255;

  if (known_.size() > MOST_KNOWN) {
    known_.clear();  // learnt again from the pixels, which are at hand
    known_[pixels.get()].push_back({pixels, uv, opaque});
  } else {
    parts.push_back({pixels, uv, opaque});
  }
  return opaque;
}

}  // namespace plk
