// Font loading and measuring; see TtfFontMetrics.h.
#include "TtfFontMetrics.h"

#include <cmath>
#include <stdexcept>

#include "Assets.h"
#include "backends/shared/DiskFiles.h"
#include "engine/Log.h"

namespace plk::sdl {
namespace {

std::vector<uint8_t> ReadFont(const std::string& path) {
  auto bytes = ReadWholeFile(path, FONT_LIMIT);
  if (!bytes || bytes->empty()) throw std::runtime_error("missing font " + path + " (set PLINKETO_ASSETS?)");
  return std::move(*bytes);
}

// Layout measures at the canvas size and drawing happens at the window's pixel size, so widths
// must scale with the size: light hinting keeps advances proportional (within 0.1 %) and the
// vertical hinting that makes small text crisp.
constexpr int HINTING = TTF_HINTING_LIGHT;

}  // namespace

TtfFontMetrics::TtfFontMetrics(const std::string& fonts_folder) {
  const std::string folder = fonts_folder.empty() ? AssetsDir() + "/fonts" : fonts_folder;
  regular_ = ReadFont(folder + "/DejaVuSans.ttf");
  bold_ = ReadFont(folder + "/DejaVuSans-Bold.ttf");
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL2_ttf: ") + TTF_GetError());
  // Every text needs both fonts: one that SDL2_ttf cannot open stops the start rather than leave
  // every label empty.
  for (bool bold : {false, true})
    if (!Opens(bold)) {
      const std::string reason = TTF_GetError();
      TTF_Quit();
      throw std::runtime_error("cannot load the font " + folder + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf") +
                               ": " + reason);
    }
}

bool TtfFontMetrics::Opens(bool bold) const {
  const std::vector<uint8_t>& file = bold ? bold_ : regular_;
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  TTF_Font* font = stream ? TTF_OpenFontRW(stream, 1, 16) : nullptr;
  if (font) TTF_CloseFont(font);
  return font != nullptr;
}

TtfFontMetrics::~TtfFontMetrics() {
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* TtfFontMetrics::At(int pixel_size, bool bold) {
  if (pixel_size < 1) pixel_size = 1;
  auto [it, inserted] = open_.try_emplace({pixel_size, bold}, nullptr);
  if (!inserted) return it->second;
  const std::vector<uint8_t>& file = bold ? bold_ : regular_;
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  TTF_Font* font = stream ? TTF_OpenFontRW(stream, 1, pixel_size) : nullptr;
  if (!font) {
    log::Error("cannot open the font at " + std::to_string(pixel_size) + " px: " + TTF_GetError());
    return nullptr;  // remembered as failed, so the log is not flooded
  }
  TTF_SetFontHinting(font, HINTING);
  it->second = font;
  return font;
}

float TtfFontMetrics::Width(std::string_view utf8, float size, bool bold) {
  if (utf8.empty() || size <= 0) return 0;
  const int pixels = std::max(1, static_cast<int>(std::lround(size)));
  TTF_Font* font = At(pixels, bold);
  int w = 0, h = 0;
  if (!font || TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w) * size / static_cast<float>(pixels);
}

float TtfFontMetrics::LineHeight(float size, bool bold) {
  if (size <= 0) return 0;
  const int pixels = std::max(1, static_cast<int>(std::lround(size)));
  TTF_Font* font = At(pixels, bold);
  if (!font) return size * 1.2f;
  return static_cast<float>(TTF_FontLineSkip(font)) * size / static_cast<float>(pixels);
}

}  // namespace plk::sdl
