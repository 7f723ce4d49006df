// Template building blocks; see Widgets.h.
#include "ui/Widgets.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/UiSprites.h"
#include "ui/Look.h"

namespace plk::widgets {
namespace {
// A soft shadow under a rounded shape, spilling past its node by `insets` (negative: outwards).
void AddShadow(Node& parent, float radius, float blur, float left, float bottom, float right, float top) {
  // Callers add the shadow before the face, so the face covers all but the spill.
  Node& shadow = parent.AddChild("Shadow");
  shadow.rect.Stretch(left, bottom, right, top);
  Image& image = shadow.AddImage();
  image.sprite = ui::Shadow(radius, blur);
  image.sliced = true;
  image.color = look::SHADOW;
  // The spill reaches past the shape and must not catch touches meant for its neighbours.
  image.raycast_target = false;
}
}  // namespace

Node& Background(Node& parent, Color top, Color bottom) {
  Node& bg = parent.AddChild("Background");
  bg.rect.Stretch();
  Image& image = bg.AddImage();
  image.sprite = ui::VerticalGradient(top, bottom);
  image.raycast_target = false;
  return bg;
}

Node& Veil(Node& parent, float alpha) {
  Node& veil = parent.AddChild("Veil");
  veil.rect.Stretch();
  veil.AddImage().color = look::INK.WithAlpha(alpha);
  return veil;
}

Node& Card(Node& parent, const std::string& name, float radius) {
  Node& card = parent.AddChild(name);
  // Spills 18 units at the sides, 30 below and 6 above, so the shadow seems to fall downwards.
  AddShadow(card, radius, 16, -18, -30, -18, -6);
  // Children draw after their parent, so the face is a child after the shadow.
  Node& face_node = card.AddChild("Face");
  face_node.rect.Stretch();
  Image& face_image = face_node.AddImage();
  face_image.sprite = ui::RoundedRect(radius);
  face_image.sliced = true;
  face_image.color = look::CARD;
  return card;
}

void Spin::Update() {
  // Scaled by the real time elapsed, so the speed does not depend on the frame rate.
  GetNode().rotation += degrees_per_second * static_cast<float>(GetEngine().GetClock().RealDelta());
}

// Eight dots on a circle of radius 48 grow in size and opacity, giving the ring a head and a tail:
// dot 0 is 12 units wide at alpha 0.25, dot 7 is 22.5 at about 0.91. Spin turns the ring as a
// whole.
Node& Spinner(Node& parent, const std::string& name, Color color) {
  Node& ring = parent.AddChild(name);
  ring.rect.size_delta = {120, 120};
  constexpr int DOTS = 8;
  for (int i = 0; i < DOTS; ++i) {
    const float angle = 6.2831853f * i / DOTS;
    Node& dot = ring.AddChild("Dot" + std::to_string(i));
    dot.rect.Place({0.5f, 0.5f}, {48 * std::cos(angle), 48 * std::sin(angle)}, Vec2{24, 24} * (0.5f + 0.5f * i / DOTS));
    Image& image = dot.AddImage();
    image.sprite = ui::Circle();
    image.color = color.WithAlpha(0.25f + 0.75f * i / DOTS);
    image.raycast_target = false;
  }
  ring.AddComponent<Spin>();
  return ring;
}

Image& Picture(Node& node, SpriteRef sprite) {
  Image& image = node.AddImage();
  image.sprite = std::move(sprite);
  image.preserve_aspect = true;
  image.raycast_target = false;
  return image;
}

// A radius of half the height rounds the ends fully: 60 for a 120-high pill. The face image sits
// on the returned node itself, so callers tint it there.
Node& Pill(Node& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size) {
  Node& pill = parent.AddChild(name);
  pill.rect.Place(anchor, at, size);
  Image& face = pill.AddImage();
  face.sprite = ui::RoundedRect(size.y / 2);
  face.sliced = true;
  face.raycast_target = false;
  return pill;
}

Text& Label(Node& node, const std::string& text, float size, Color color, bool bold) {
  Text& t = node.AddText();
  t.text = text;
  t.font_size = size;
  t.color = color;
  t.bold = bold;
  t.shrink_to_fit = true;
  // A caption too long for its node shrinks to half the asked size at most, for example from 60 to
  // 30.
  t.min_font_size = size * 0.5f;
  return t;
}

// The button sits on the outer node; shadow, face and caption are its children, added in drawing
// order. The caption must stay named "Text", because IconPill and the screen templates look it up
// by that name. The size is a default that callers may replace.
Node& PillButton(Node& parent, const std::string& name, const std::string& caption, Color color,
                 std::function<void()> on_click) {
  Node& node = parent.AddChild(name);
  node.rect.size_delta = {720, 160};
  AddShadow(node, look::BUTTON_RADIUS, 10, -8, -16, -8, 4);
  Node& face = node.AddChild("Face");
  face.rect.Stretch();
  Image& face_image = face.AddImage();
  face_image.sprite = ui::RoundedRect(look::BUTTON_RADIUS);
  face_image.sliced = true;
  face_image.color = color;
  Node& label = node.AddChild("Text");
  label.rect.Stretch(40, 10, 40, 10);
  Label(label, caption, look::TEXT_BUTTON, WHITE, true);
  Button& button = node.AddButton();
  button.on_click = std::move(on_click);
  return node;
}

Node& IconPill(Node& parent, const std::string& name, const std::string& icon, Color color, Vec2 size,
               std::function<void()> on_click, bool with_caption) {
  Node& node = PillButton(parent, name, "", color, std::move(on_click));
  node.rect.size_delta = size;
  Node& picture = node.AddChild("Icon");
  Picture(picture, parent.GetScene().GetEngine().GetSprites().Get(icon));
  Node& label = *node.Find("Text");
  if (!with_caption) {
    // Without a caption the icon is centred at 62% of the height, and the text node stays but is
    // inactive.
    picture.rect.Place({0.5f, 0.5f}, {0, 0}, Vec2{size.y, size.y} * 0.62f);
    label.SetActive(false);
    return node;
  }
  // At a height of 160 the picture is 92.8 wide and centred 88 from the left, so it ends at 134.4;
  // the caption starts at 152.
  const float side = size.y * 0.58f;
  picture.rect.Place({0, 0.5f}, {size.y * 0.55f, 0}, {side, side});
  // The caption keeps clear of the picture and stays near the middle of the pill.
  label.rect.Stretch(size.y * 0.95f, 10, size.y * 0.45f, 10);
  return node;
}

// The 144-high tile hangs from the top of the 260-high node. The caption's top inset of 160 leaves
// it the lowest 100 units, 16 below the tile.
Node& IconButton(Node& parent, const std::string& name, const std::string& icon, const std::string& caption,
                 std::function<void()> on_click) {
  Node& node = parent.AddChild(name);
  node.rect.size_delta = {180, 260};
  Node& tile = Card(node, "Tile", 44);
  tile.rect.Place({0.5f, 1}, {0, -72}, {144, 144});
  Node& picture = tile.AddChild("Icon");
  picture.rect.Stretch(26, 26, 26, 26);
  Picture(picture, parent.GetScene().GetEngine().GetSprites().Get(icon));
  Node& label = node.AddChild("Text");
  label.rect.Stretch(6, 0, 6, 160);  // a little air between neighbouring captions
  Text& text = Label(label, caption, look::TEXT_SMALL, look::INK);
  text.alignment = TextAnchor::UpperCenter;
  node.AddButton().on_click = std::move(on_click);
  return node;
}

}  // namespace plk::widgets
