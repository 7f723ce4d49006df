// Canvas text metrics; see CanvasFontMetrics.h.
#include "CanvasFontMetrics.h"

#include "WebBridge.h"

namespace plk::web {

float CanvasFontMetrics::Width(std::string_view utf8, float size, bool bold) {
  if (utf8.empty() || size <= 0) return 0;
  std::string key;
  key.reserve(utf8.size() + 1);
  // The first character keeps regular and bold widths of one text apart; plk_js_measure gets the
  // key from its second character on.
  key += bold ? 'b' : 'r';
  key += utf8;
  auto it = widths_.find(key);
  if (it == widths_.end()) {
    if (widths_.size() >= MAX_REMEMBERED) widths_.clear();
    const float measured = static_cast<float>(plk_js_measure(key.c_str() + 1, bold ? 1 : 0));
    it = widths_.emplace(std::move(key), measured).first;
  }
  // A width of 250 measured at 100 gives 60 at size 24.
  return it->second * size / MEASURED_SIZE;
}

float CanvasFontMetrics::LineHeight(float size, bool bold) {
  if (size <= 0) return 0;
  float& line = line_[bold ? 1 : 0];
  if (line <= 0) line = static_cast<float>(plk_js_line_height(bold ? 1 : 0));
  // The fallback, 120, is stored through `line`, so the page is not asked again for this weight.
  if (line <= 0) line = MEASURED_SIZE * 1.2f;  // no metrics from the page: a usual line
  return line * size / MEASURED_SIZE;
}

}  // namespace plk::web
