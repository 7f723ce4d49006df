// The bundled fonts through SDL2_ttf: opened per whole pixel size, shared by layout and drawing.
#pragma once

#include <SDL_ttf.h>
#include "backends/shared/BackendSide.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Services.h"

namespace plk::sdl {

class TtfFontMetrics : public FontMetrics {
 public:
  // Reads DejaVuSans.ttf and DejaVuSans-Bold.ttf from `fonts_folder` (default: the assets' fonts/).
  // Throws std::runtime_error when a font is missing, too large or not a font SDL2_ttf can open.
  explicit TtfFontMetrics(const std::string& fonts_folder = {});
  ~TtfFontMetrics() override;
  TtfFontMetrics(const TtfFontMetrics&) = delete;
  TtfFontMetrics& operator=(const TtfFontMetrics&) = delete;

  float Width(std::string_view utf8, float size, bool bold) override;  // [canvas units]
  float LineHeight(float size, bool bold) override;                    // [canvas units]

  // The font at `pixel_size` (at least 1), opened on first use; null if SDL2_ttf fails.
  TTF_Font* At(int pixel_size, bool bold);

 private:
  bool Opens(bool bold) const;

  std::vector<uint8_t> regular_, bold_;  // whole font files: FreeType reads them while the fonts live
  std::map<std::pair<int, bool>, TTF_Font*> open_;
};

}  // namespace plk::sdl
