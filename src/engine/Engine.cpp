// The frame loop and the building of the draw list.
#include "Engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Behaviour.h"
#include "TextLayout.h"

namespace plk {

Engine::Engine(const Services& services)
    : services_(services), scheduler_(clock_), scene_(std::make_unique<Scene>(*this)),
      input_(std::make_unique<Input>(*scene_, canvas_)) {}

Engine::~Engine() {
  scene_.reset();  // components may still reach the input and the scheduler while they go
  input_.reset();
}

void Engine::Post(std::function<void()> call) {
  std::lock_guard lock(posted_mutex_);
  posted_.push_back(std::move(call));
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused == in_background_) return;  // a minimised window is often hidden too
  in_background_ = paused;
  if (!paused) back_from_background_ = true;
  scene_->ForEachActiveBehaviour([&](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Engine::Frame(double real_dt) {
  // A desktop goes on calling frames behind a minimised window and a browser calls a hidden page's
  // now and then, or once with the whole time away when it comes back: none of them may run a clock.
  if (in_background_) return;
  if (std::exchange(back_from_background_, false)) real_dt = 0;
  clock_.BeginFrame(real_dt);
  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(posted_mutex_);
    posted.swap(posted_);
  }
  for (auto& call : posted) call();

  scene_->RunPendingStarts();
  input_->Process();
  while (clock_.FixedStepDue()) {
    clock_.AdvanceFixed();
    scene_->ForEachActiveBehaviour([](Behaviour& b) { b.FixedUpdate(); });
    scheduler_.AfterFixedStep();
  }
  scene_->RunPendingStarts();
  scene_->ForEachActiveBehaviour([](Behaviour& b) { b.Update(); });
  scheduler_.AfterUpdate();
  scene_->RunPendingStarts();  // a screen opened by a sequence is never drawn before its start
  BuildDrawList();
  scheduler_.AfterDrawing();
  scene_->FlushDestroyed();
}

// --- Drawing ---------------------------------------------------------------------------------

namespace {

struct DrawContext {
  DrawList& out;
  FontMetrics& fonts;
  bool clipped = false;
  Rect clip;
};

void EmitQuad(DrawContext& ctx, const Node& node, const Affine& xf, Rect rect, const SpriteRef& sprite, UV uv,
              Color color) {
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Quad;
  cmd.node = &node;
  cmd.transform = xf;
  cmd.rect = rect;
  cmd.sprite = sprite;
  cmd.uv = uv;
  cmd.color = color;
  cmd.clipped = ctx.clipped;
  cmd.clip = ctx.clip;
  ctx.out.push_back(std::move(cmd));
}

// Nine quads: corners keep their size, edges stretch one way, the centre both.
void EmitSliced(DrawContext& ctx, const Node& node, const Affine& xf, Rect r, const SpriteRef& sprite, Color color) {
  const Sprite& s = *sprite;
  const float w = s.width(), h = s.height();
  float l = s.border.left / s.pixels_per_unit, rt = s.border.right / s.pixels_per_unit;
  float b = s.border.bottom / s.pixels_per_unit, t = s.border.top / s.pixels_per_unit;
  // A rect smaller than its borders shrinks them in proportion.
  if (l + rt > r.width && l + rt > 0) {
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
  const float us[4] = {0, s.border.left / w, 1 - s.border.right / w, 1};
  const float vs[4] = {1, 1 - s.border.bottom / h, s.border.top / h, 0};  // bitmap rows run downwards
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (cell.width <= 0 || cell.height <= 0) continue;
      EmitQuad(ctx, node, xf, cell, sprite, UV{us[i], vs[j + 1], us[i + 1], vs[j]}, color);
    }
}

void EmitImage(DrawContext& ctx, const Node& node, const Affine& xf, Rect r, Color tint) {
  const Image& img = *node.image();
  Color color = img.color * tint;
  if (color.a <= 0) return;
  const Sprite* s = img.sprite.get();
  if (s && img.sliced && !s->border.IsZero()) {
    EmitSliced(ctx, node, xf, r, img.sprite, color);
    return;
  }
  if (s && img.preserve_aspect && s->width() > 0 && s->height() > 0) {
    float aspect = s->width() / s->height();
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      r = {r.x + (r.width - w) / 2, r.y, w, r.height};
    } else {
      float h = r.width / aspect;
      r = {r.x, r.y + (r.height - h) / 2, r.width, h};
    }
  }
  EmitQuad(ctx, node, xf, r, img.sprite, UV{}, color);
}

void EmitText(DrawContext& ctx, const Node& node, const Affine& xf, Rect r, Color tint) {
  const Text& t = *node.text();
  if (t.text.empty()) return;
  Color color = t.color * tint;
  if (color.a <= 0) return;
  TextLayout layout = LayoutText(t, r, ctx.fonts);
  const std::string path = node.Path();
  for (auto& line : layout.lines) {
    if (line.text.empty()) continue;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.node = &node;
    cmd.transform = xf;
    cmd.rect = line.box;
    cmd.color = color;
    cmd.text = line.text;
    cmd.font_size = layout.font_size;
    cmd.bold = t.bold;
    cmd.node_path = path;
    cmd.overflows = layout.overflows;
    cmd.clipped = ctx.clipped;
    cmd.clip = ctx.clip;
    ctx.out.push_back(std::move(cmd));
  }
}

Rect CanvasBounds(const Affine& xf, const Rect& r) {
  Vec2 corners[4] = {xf.Apply(r.Min()), xf.Apply({r.x + r.width, r.y}), xf.Apply(r.Max()), xf.Apply({r.x, r.y + r.height})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (auto& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// `tint` carries a button's pressed or disabled look down to the elements it contains.
void DrawNode(DrawContext& ctx, const Node& node, const Affine& parent_xf, Color tint) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  Affine xf = parent_xf * node.LocalToParent();
  if (const Button* button = node.button()) {
    const Color& look = !button->interactable ? button->tints.disabled
                        : button->IsPressed() ? button->tints.pressed
                                              : button->tints.normal;
    tint = tint * look;
    if (button->IsPressed() && button->interactable) xf = xf * Affine::Scale({button->pressed_scale, button->pressed_scale});
  }
  const Rect r = node.LocalRect();
  if (node.image()) EmitImage(ctx, node, xf, r, tint);
  if (node.text()) EmitText(ctx, node, xf, r, tint);
  DrawContext inner = ctx;
  if (node.scroll_view()) {
    Rect bounds = CanvasBounds(xf, r);
    inner.clip = ctx.clipped ? Intersect(ctx.clip, bounds) : bounds;
    inner.clipped = true;
  }
  for (auto& child : node.Children()) DrawNode(inner, *child, xf, tint);
}

}  // namespace

void Engine::BuildDrawList() {
  draw_list_.clear();
  DrawContext ctx{draw_list_, *services_.fonts, false, Rect{}};
  for (auto& root : scene_->Roots()) DrawNode(ctx, *root, Affine{}, WHITE);
}

}  // namespace plk
