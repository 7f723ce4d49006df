// Building blocks for screen templates: backgrounds, cards, labels and rounded buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace plk::widgets {

// A full-screen vertical gradient.
Node& Background(Node& parent, Color top, Color bottom);
// A full-screen dimming layer that also takes every touch meant for the screen beneath.
Node& Veil(Node& parent, float alpha);
// A white rounded card with a soft shadow, placed by the caller through its rect.
Node& Card(Node& parent, const std::string& name, float radius);
// Turns its node steadily in real time, for a waiting indicator.
class Spin : public Behaviour {
 public:
  float degrees_per_second = -240;
  void Update() override;
};
// A ring of dots that turns: "something is happening".
Node& Spinner(Node& parent, const std::string& name, Color color);

// A picture filling its node without distortion, letting touches through to what lies beneath.
Image& Picture(Node& node, SpriteRef sprite);

// A white fully rounded plate for a counter, placed at an anchor point.
Node& Pill(Node& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size);

// A text label filling its node; shrinks to fit by default.
Text& Label(Node& node, const std::string& text, float size, Color color, bool bold = false);
// A rounded button of `color` with a white bold caption child named "Text".
Node& PillButton(Node& parent, const std::string& name, const std::string& caption, Color color,
                 std::function<void()> on_click);
// A rounded button of `size` with a picture at its left end and the caption child "Text" beside it;
// without a caption, the picture alone in the middle.
Node& IconPill(Node& parent, const std::string& name, const std::string& icon, Color color, Vec2 size,
               std::function<void()> on_click, bool with_caption = true);
// A white rounded tile with a picture from the sprite library and a caption child named "Text"
// beneath it; the tile and the caption together are the button, about 180 × 260.
Node& IconButton(Node& parent, const std::string& name, const std::string& icon, const std::string& caption,
                 std::function<void()> on_click);

}  // namespace plk::widgets
