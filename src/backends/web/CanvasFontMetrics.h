// Text measuring with the canvas's own measureText in the bundled fonts the page loaded, so what the
// layout measures is what the canvas draws.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include "backends/shared/BackendSide.h"

#include "engine/Services.h"

namespace plk::web {

class CanvasFontMetrics : public FontMetrics {
 public:
  // Widths are measured once per text at one size and scaled: the canvas lays text out without
  // hinting, so advances grow in proportion with the size.
  static constexpr float MEASURED_SIZE = 100;      // [px] what plk_js_measure measures at
  static constexpr size_t MAX_REMEMBERED = 20000;  // [texts] the layout asks every frame

  float Width(std::string_view utf8, float size, bool bold) override;
  float LineHeight(float size, bool bold) override;

 private:
  std::unordered_map<std::string, float> widths_;  // "b" or "r" + text → width at MEASURED_SIZE
  float line_[2] = {0, 0};                         // regular, bold, at MEASURED_SIZE
};

}  // namespace plk::web
