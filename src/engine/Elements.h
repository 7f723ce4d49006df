// The visual and touchable elements a node may carry: Image, Text and Button.
#pragma once

#include <functional>
#include <string>

#include "Math.h"
#include "Sprite.h"

namespace plk {

class Node;

class Image {
 public:
  SpriteRef sprite;              // none: a plain rectangle of `color`
  Color color = WHITE;           // multiplied with the sprite, alpha included
  bool sliced = false;           // stretch as nine-slice using the sprite's border
  bool preserve_aspect = false;  // fit the sprite inside the rect without distorting it
  bool raycast_target = true;    // blocks touches to what lies beneath

  std::string SpriteName() const { return sprite ? sprite->name : std::string(); }
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text {
 public:
  std::string text;      // UTF-8; "\n" breaks a line
  float font_size = 48;  // canvas units
  bool bold = false;
  Color color = BLACK;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;            // break lines at spaces to fit the width
  bool shrink_to_fit = false;  // lower the size (down to min_font_size) until the text fits the rect
  float min_font_size = 20;
  float line_spacing = 1.0f;
  bool raycast_target = false;  // labels never swallow touches unless asked to
};

// Colour tints of a button, multiplied with its image (the button's "pressed look").
struct ButtonTints {
  Color normal = WHITE;
  Color pressed = {0.78f, 0.78f, 0.78f, 1.0f};
  Color disabled = {0.78f, 0.78f, 0.78f, 0.5f};
};

class Button {
 public:
  bool interactable = true;
  std::function<void()> on_click;
  ButtonTints tints;
  float pressed_scale = 0.96f;  // drawn slightly smaller while held, a feel a finger notices

  bool IsPressed() const { return press_count_ > 0; }

 private:
  friend class Input;
  int press_count_ = 0;  // fingers currently holding this button
};

// A vertical scrolling area: its first child is the content, moved up and down by a drag that went
// past the drag threshold (a shorter move stays a tap on what was touched).
class ScrollView {
 public:
  float position = 0;  // how far the content is scrolled up, canvas units, 0 = top
};

}  // namespace plk
