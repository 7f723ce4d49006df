// What a frame draws, in order: textured quads and lines of text, in canvas space.
#pragma once

#include <string>
#include <vector>

#include "Math.h"
#include "Sprite.h"

namespace plk {

class Node;

// Part of a picture, as fractions; v0 is the row shown at the top of the quad.
struct UV {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

struct DrawCommand {
  enum class Kind { Quad, Text };
  Kind kind = Kind::Quad;
  const Node* node = nullptr;  // valid only until the frame's removals: compare, never read after
  Affine transform;            // node space → canvas space (centre origin, y up)
  Rect rect;                   // in node space
  Color color;                 // final colour, alpha included
  // Quad: the backend's picture (0: a plain colour) and the part of it shown; the sprite it came
  // from is held, so a backend may draw the list after the frame has replaced or removed it.
  PictureHandle picture = 0;
  SpriteRef sprite;
  UV uv;
  // Text: one line, drawn to fill `rect` at this size; the node it comes from, and whether the
  // whole text fits its rectangle, as tools report it (the path only of a text that does not).
  std::string text;
  float font_size = 0;
  bool bold = false;
  std::string node_path;
  bool overflows = false;
  // Scrolling areas clip their content to a canvas-space rectangle.
  bool clipped = false;
  Rect clip;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace plk
