// The building of the draw list; see DrawListBuilder.h.
#include "DrawListBuilder.h"

#include <algorithm>
#include <utility>

#include "Node.h"

namespace plk {

// Walks the node trees depth first and appends a command for each visible piece, so a parent comes
// before its children and later commands lie on top. Transform, tint and clip travel down as
// arguments, which keeps one branch from affecting its siblings. The Emit methods write through
// out_, which is set only while Build runs. The picture and layout caches end their frame after
// the walk, once everything drawn has been looked up, so Build should run once per frame.
void DrawListBuilder::Build(const std::vector<std::unique_ptr<Node>>& roots, DrawList& out) {
  out.clear();
  out_ = &out;
  for (auto& root : roots) DrawNode(Context{}, *root, Affine{}, WHITE);
  out_ = nullptr;
  drawn_.EndFrame();
  layouts_.EndFrame();
}

void DrawListBuilder::EmitQuad(const Context& ctx, const Node& node, const Affine& xf, Rect rect,
                               const SpriteRef& sprite, PictureHandle picture, UV uv, Color color) {
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Quad;
  cmd.node = &node;
  cmd.transform = xf;
  cmd.rect = rect;
  cmd.sprite = sprite;
  cmd.picture = picture;
  cmd.uv = uv;
  cmd.color = color;
  cmd.clipped = ctx.clipped;
  cmd.clip = ctx.clip;
  out_->push_back(std::move(cmd));
}

// Nine quads: corners keep their size, edges stretch one way, the centre both.
void DrawListBuilder::EmitSliced(const Context& ctx, const Node& node, const Affine& xf, Rect r,
                                 const SpriteRef& sprite, PictureHandle picture, Color color) {
  const Sprite& s = *sprite;
  const float w = s.width(), h = s.height();
  // Borders are divided by pixels_per_unit to get node units: 20 pixels at 2 per unit take up 10.
  float l = s.border.left / s.pixels_per_unit, rt = s.border.right / s.pixels_per_unit;
  float b = s.border.bottom / s.pixels_per_unit, t = s.border.top / s.pixels_per_unit;
  // A rect smaller than its borders shrinks them in proportion.
  if (l + rt > r.width && l + rt > 0) {
    // With borders 30 and 10 in a width of 20, k is 0.5: they become 15 and 5, and the centre
    // column is left with no width.
    float k = r.width / (l + rt);
    l *= k;
    rt *= k;
  }
  if (b + t > r.height && b + t > 0) {
    float k = r.height / (b + t);
    b *= k;
    t *= k;
  }
  const float xs[4] = {r.x, r.x + l, r.x + r.width - rt, r.x + r.width};
  const float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};  // bottom to top
  // The fractions use the unshrunk borders, so a corner squeezed above still shows its whole
  // picture part.
  const float us[4] = {0, s.border.left / w, 1 - s.border.right / w, 1};
  // A height of 100 with borders of 20 at the bottom and 10 at the top gives 1, 0.8, 0.1, 0.
  const float vs[4] = {1, 1 - s.border.bottom / h, s.border.top / h, 0};  // picture rows run downwards
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (cell.width <= 0 || cell.height <= 0) continue;
      // Cells run upwards but v0 belongs to the top edge, hence vs[j + 1] first: the bottom row in
      // that example spans 0.8 to 1.
      EmitQuad(ctx, node, xf, cell, sprite, picture, UV{us[i], vs[j + 1], us[i + 1], vs[j]}, color);
    }
}

void DrawListBuilder::EmitImage(const Context& ctx, const Node& node, const Affine& xf, Rect r, Color tint) {
  const Image& img = *node.image();
  Color color = img.color * tint;
  // Leaving before HandleOf means an invisible image neither creates a backend picture nor keeps
  // one in use.
  if (color.a <= 0) return;
  const Sprite* s = img.sprite.get();
  PictureHandle picture = 0;
  if (s) {
    // A sprite's own backend picture takes precedence over its drawn pixels; a sprite with neither
    // keeps 0 and is painted as a plain colour.
    picture = s->picture ? s->picture->Handle() : s->drawn ? drawn_.HandleOf(img.sprite) : 0;
    // A picture that cannot be shown is left out, not painted flat.
    if ((s->picture || s->drawn) && picture == 0) return;
  }
  if (s && img.sliced && !s->border.IsZero()) {
    EmitSliced(ctx, node, xf, r, img.sprite, picture, color);
    return;
  }
  if (s && img.preserve_aspect && s->width() > 0 && s->height() > 0) {
    float aspect = s->width() / s->height();
    // A square sprite in a 200 by 100 rect has 2 > 1, so it becomes 100 wide and moves 50 to the
    // right to stay centred.
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      r = {r.x + (r.width - w) / 2, r.y, w, r.height};
    } else {
      float h = r.width / aspect;
      r = {r.x, r.y + (r.height - h) / 2, r.width, h};
    }
  }
  EmitQuad(ctx, node, xf, r, img.sprite, picture, UV{}, color);
}

void DrawListBuilder::EmitText(const Context& ctx, const Node& node, const Affine& xf, Rect r, Color tint) {
  const Text& t = *node.text();
  if (t.text.empty()) return;
  Color color = t.color * tint;
  if (color.a <= 0) return;
  TextLayout layout = layouts_.Layout(t, r);
  // Only tools that report overflowing texts read the path, and only of those.
  const std::string path = layout.overflows ? node.Path() : std::string();
  for (auto& line : layout.lines) {
    if (line.text.empty()) continue;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.node = &node;
    cmd.transform = xf;
    cmd.rect = line.box;
    cmd.color = color;
    cmd.text = line.text;
    // The size comes from the layout, since shrink_to_fit may have lowered the text's own.
    cmd.font_size = layout.font_size;
    cmd.bold = t.bold;
    cmd.node_path = path;
    cmd.overflows = layout.overflows;
    cmd.clipped = ctx.clipped;
    cmd.clip = ctx.clip;
    out_->push_back(std::move(cmd));
  }
}

void DrawListBuilder::DrawNode(const Context& ctx, const Node& node, const Affine& parent_xf, Color tint) {
  // Returning here drops the whole subtree, so checking ActiveSelf is enough: inactive ancestors
  // never get this far. Destroyed nodes can still be in the tree, as Engine::Frame flushes them
  // only after drawing.
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  Affine xf = parent_xf * node.LocalToParent();
  if (const Button* button = node.button()) {
    // Disabled wins over pressed, so a button switched off while held looks disabled.
    const Color& look = !button->interactable ? button->tints.disabled
                        : button->IsPressed() ? button->tints.pressed
                                              : button->tints.normal;
    tint = tint * look;
    // Multiplied on the right, the scale acts around the node's own origin and leaves its position
    // alone; children inherit it through xf.
    if (button->IsPressed() && button->interactable)
      xf = xf * Affine::Scale({button->pressed_scale, button->pressed_scale});
  }
  const Rect r = node.LocalRect();
  // Image first, so a node's text lies over its own background.
  if (node.image()) EmitImage(ctx, node, xf, r, tint);
  if (node.text()) EmitText(ctx, node, xf, r, tint);
  // The clip goes into a copy meant for the children, so a scroll view's own image and text are
  // not cut by it.
  Context inner = ctx;
  if (node.scroll_view()) {
    // The clip is an upright canvas rectangle, so a turned scroll view clips to its bounding box.
    Rect bounds = BoundsOf(xf, r);
    inner.clip = ctx.clipped ? Intersect(ctx.clip, bounds) : bounds;
    inner.clipped = true;
  }
  for (auto& child : node.Children()) DrawNode(inner, *child, xf, tint);
}

}  // namespace plk
