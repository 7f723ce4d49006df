// Line breaking, alignment and shrink-to-fit of texts.
#include "TextLayout.h"

#include <cmath>

#include "Services.h"

namespace plk {
namespace {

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
    while (pos <= paragraph.size()) {
      size_t space = paragraph.find(' ', pos);
      if (space == std::string::npos) space = paragraph.size();
      std::string word = paragraph.substr(pos, space - pos);
      std::string candidate = line.empty() ? word : line + " " + word;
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
  float widest = 0;
  float height = 0;
};

Measured Measure(const Text& t, float width, float size, FontMetrics& metrics) {
  Measured m;
  m.lines = BreakLines(t.text, width, size, t.bold, t.wrap, metrics);
  for (auto& line : m.lines) m.widest = std::max(m.widest, metrics.Width(line, size, t.bold));
  float line_height = metrics.LineHeight(size, t.bold) * t.line_spacing;
  m.height = line_height * static_cast<float>(m.lines.size());
  return m;
}

bool Fits(const Measured& m, const Rect& rect) {
  return m.widest <= rect.width + 0.01f && m.height <= rect.height + 0.01f;
}

}  // namespace

TextLayout LayoutText(const Text& t, const Rect& rect, FontMetrics& metrics) {
  float size = t.font_size;
  Measured m = Measure(t, rect.width, size, metrics);
  if (t.shrink_to_fit && !Fits(m, rect)) {
    // The largest whole size between the minimum and the set size that fits.
    int lo = static_cast<int>(std::ceil(std::min(t.min_font_size, t.font_size)));
    int hi = static_cast<int>(std::floor(t.font_size)) - 1;
    int best = lo;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      if (Fits(Measure(t, rect.width, static_cast<float>(mid), metrics), rect)) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    size = static_cast<float>(best);
    m = Measure(t, rect.width, size, metrics);
  }

  TextLayout layout;
  layout.font_size = size;
  layout.overflows = !Fits(m, rect);
  const float line_height = metrics.LineHeight(size, t.bold) * t.line_spacing;
  const int column = static_cast<int>(t.alignment) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(t.alignment) / 3;     // 0 upper, 1 middle, 2 lower
  float top = row == 0 ? rect.y + rect.height : row == 1 ? rect.y + (rect.height + m.height) / 2 : rect.y + m.height;
  for (auto& line : m.lines) {
    float w = metrics.Width(line, size, t.bold);
    float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.width - w) / 2 : rect.x + rect.width - w;
    top -= line_height;
    layout.lines.push_back({line, {x, top, w, line_height}});
  }
  return layout;
}

}  // namespace plk
