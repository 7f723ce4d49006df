// Breaks a text into lines inside a rectangle, aligned, shrunk to fit when asked.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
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

// The layouts of the texts drawn lately, so that a still screen measures nothing: measuring is
// shaping every line at every size tried, the dearest part of a frame that only redraws. A text is
// measured again when its words, its look or its box's size change; a box that only moves is
// placed anew from what was measured. Gives exactly what LayoutText gives.
class TextLayouts {
 public:
  // A layout not asked for in this many frames goes: a changing text (a score, a countdown) leaves
  // one behind every time it changes.
  static constexpr long long KEEP_UNUSED = 180;  // [frames]

  explicit TextLayouts(FontMetrics& metrics) : metrics_(metrics) {}

  TextLayout Layout(const Text& text, const Rect& rect);
  void EndFrame();
  size_t Size() const { return fitted_.size(); }

  // What the text looks like in a box of one size, wherever the box lies.
  struct Fitted {
    float font_size = 0;
    float line_height = 0;
    std::vector<std::string> lines;
    std::vector<float> widths;  // of each line
    float height = 0;           // of all lines
    bool overflows = false;
  };

 private:
  struct Key {
    std::string text;
    std::vector<uint32_t> look;  // the bits of the sizes and the flags that change the measuring
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Entry {
    Fitted fitted;
    long long last_used = 0;
  };

  FontMetrics& metrics_;
  std::unordered_map<Key, Entry, KeyHash> fitted_;
  long long frame_ = 0;
};

}  // namespace plk
