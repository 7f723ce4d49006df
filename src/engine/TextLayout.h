// Breaks a text into lines inside a rectangle, aligned, shrunk to fit when asked.
#pragma once

#include <string>
#include <vector>

#include "Elements.h"
#include "Math.h"

namespace plk {

class FontMetrics;

struct TextLine {
  std::string text;
  Rect box;  // in the node's local space: width as measured, height one line
};

struct TextLayout {
  float font_size = 0;  // after shrinking
  std::vector<TextLine> lines;
  bool overflows = false;  // some line is wider, or the lines taller, than the rectangle
};

TextLayout LayoutText(const Text& text, const Rect& rect, FontMetrics& metrics);

}  // namespace plk
