// Line breaking, alignment and shrink-to-fit of texts.
#include "TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "Services.h"

namespace plk {
namespace {

// Turns a text and a rectangle into placed lines in two steps. Fit breaks the text into lines,
// measures them and searches for a smaller size when asked; Place then only does arithmetic on the
// result. LayoutText runs both steps at each call, while TextLayouts keeps what Fit gave and runs
// Place anew. EndFrame moves the frame count on which the ageing of those kept results rests.
std::vector<std::string> SplitParagraphs(const std::string& s) {
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == '\n')
      out.emplace_back();
    else if (c != '\r')
      out.back() += c;
  }
  return out;
}

// Greedy breaking at spaces; a word wider than the rectangle stands alone on its line.
std::vector<std::string> BreakLines(const std::string& text, float width, float size, bool bold, bool wrap,
                                    FontMetrics& metrics) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : SplitParagraphs(text)) {
    if (!wrap || metrics.Width(paragraph, size, bold) <= width) {
      lines.push_back(paragraph);
      continue;
    }
    std::string line;
    size_t pos = 0;
    // The `<=` lets a paragraph ending in a space give one last empty word: for "a " the second
    // round starts at pos 2, the size, and the line keeps its trailing space.
    while (pos <= paragraph.size()) {
      size_t space = paragraph.find(' ', pos);
      if (space == std::string::npos) space = paragraph.size();
      std::string word = paragraph.substr(pos, space - pos);
      std::string candidate = line.empty() ? word : line + " " + word;
      // A word is taken without a width check when the line is empty; otherwise one wider than the
      // rectangle would push out an empty line before it.
      if (!line.empty() && metrics.Width(candidate, size, bold) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      pos = space + 1;
    }
    lines.push_back(line);
  }
  return lines;
}

struct Measured {
  std::vector<std::string> lines;
  std::vector<float> widths;
  float widest = 0;
  float height = 0;
};

// `widths` runs parallel to `lines`, and Place relies on that. An empty text still counts as one
// line, so its height is one line height and not 0.
Measured Measure(const Text& t, float width, float size, FontMetrics& metrics) {
  Measured m;
  m.lines = BreakLines(t.text, width, size, t.bold, t.wrap, metrics);
  for (auto& line : m.lines) {
    m.widths.push_back(metrics.Width(line, size, t.bold));
    m.widest = std::max(m.widest, m.widths.back());
  }
  float line_height = metrics.LineHeight(size, t.bold) * t.line_spacing;
  m.height = line_height * static_cast<float>(m.lines.size());
  return m;
}

// The small tolerance keeps float rounding from failing a box sized exactly to its text.
bool Fits(const Measured& m, float width, float height) {
  return m.widest <= width + 0.01f && m.height <= height + 0.01f;
}

TextLayouts::Fitted Fit(const Text& t, float width, float height, FontMetrics& metrics) {
  float size = t.font_size;
  Measured m = Measure(t, width, size, metrics);
  if (t.shrink_to_fit && !Fits(m, width, height)) {
    // The largest whole size between the minimum and the set size that fits.
    int lo = static_cast<int>(std::ceil(std::min(t.min_font_size, t.font_size)));
    // The set size has just failed, so the search starts below it. With a set size of 20 and a
    // minimum of 10 it tries 14; if that fits, 17, then 15 and 16, and ends with 15 if 16 is too
    // large.
    int hi = static_cast<int>(std::floor(t.font_size)) - 1;
    // Stays the answer when no size tried fits, or when the range is empty because minimum and set
    // size are equal; the text then keeps the minimum and is marked as overflowing.
    int best = lo;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      if (Fits(Measure(t, width, static_cast<float>(mid), metrics), width, height)) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    size = static_cast<float>(best);
    m = Measure(t, width, size, metrics);
  }

  TextLayouts::Fitted fitted;
  fitted.font_size = size;
  fitted.overflows = !Fits(m, width, height);
  fitted.line_height = metrics.LineHeight(size, t.bold) * t.line_spacing;
  fitted.height = m.height;
  fitted.lines = std::move(m.lines);
  fitted.widths = std::move(m.widths);
  return fitted;
}

TextLayout Place(const Text& t, const Rect& rect, const TextLayouts::Fitted& fitted) {
  TextLayout layout;
  layout.font_size = fitted.font_size;
  layout.overflows = fitted.overflows;
  const float line_height = fitted.line_height;
  // The alignment's value is row * 3 + column: 5 gives column 2 and row 1, the middle right.
  const int column = static_cast<int>(t.alignment) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(t.alignment) / 3;     // 0 upper, 1 middle, 2 lower
  const float height = fitted.height;
  // y grows upwards, so this is the upper edge of the first line. For a rectangle from 0 to 100
  // and a text 40 high it is 100, 70 or 40. The loop subtracts the line height before storing, as
  // a box is given by its lower edge.
  float top = row == 0 ? rect.y + rect.height : row == 1 ? rect.y + (rect.height + height) / 2 : rect.y + height;
  for (size_t i = 0; i < fitted.lines.size(); ++i) {
    float w = fitted.widths[i];
    float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.width - w) / 2 : rect.x + rect.width - w;
    top -= line_height;
    layout.lines.push_back({fitted.lines[i], {x, top, w, line_height}});
  }
  return layout;
}

// The float's exact bits, for keys (the web build's library has no std::bit_cast).
uint32_t Bits(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

}  // namespace

TextLayout LayoutText(const Text& t, const Rect& rect, FontMetrics& metrics) {
  return Place(t, rect, Fit(t, rect.width, rect.height, metrics));
}

size_t TextLayouts::KeyHash::operator()(const Key& key) const {
  size_t h = std::hash<std::string>{}(key.text);
  for (uint32_t v : key.look) h = (h ^ v) * 1099511628211ull;
  return h;
}

TextLayout TextLayouts::Layout(const Text& t, const Rect& rect) {
  // Position and alignment are left out because only Place uses them. The height belongs in the
  // key, since it decides both the shrinking and the overflow flag.
  Key key{t.text,
          {Bits(t.font_size), Bits(t.min_font_size), Bits(t.line_spacing), Bits(rect.width), Bits(rect.height),
           (t.bold ? 1u : 0u) | (t.wrap ? 2u : 0u) | (t.shrink_to_fit ? 4u : 0u)}};
  auto it = fitted_.find(key);
  if (it == fitted_.end())
    it = fitted_.emplace(std::move(key), Entry{Fit(t, rect.width, rect.height, metrics_), 0}).first;
  // Set on a hit as well as on a new entry, whose initial 0 would otherwise make it look old to
  // EndFrame.
  it->second.last_used = frame_;
  return Place(t, rect, it->second.fitted);
}

void TextLayouts::EndFrame() {
  ++frame_;
  // A layout last used in frame 0 survives until frame_ is 180 and goes at 181, when the oldest
  // kept frame becomes 1.
  const long long oldest_kept = frame_ - KEEP_UNUSED;
  std::erase_if(fitted_, [&](const auto& kept) { return kept.second.last_used < oldest_kept; });
}

}  // namespace plk
