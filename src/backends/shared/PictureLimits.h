// The largest picture the game takes in, checked from a file's header before any pixel is decoded.
#pragma once

#include <cstdint>
#include <string>
#include "backends/shared/BackendSide.h"

namespace plk {

// The photographs are 512 x 512; a few megapixels leave room for any interface picture while a
// small damaged or hostile file that claims to be huge never costs the game hundreds of megabytes.
// The page's own check (js/plinketo-web.js) uses the same number.
constexpr int64_t MAX_PICTURE_PIXELS = 4 * 1024 * 1024;

// Why a picture of this size is refused; empty when it is taken.
inline std::string PictureSizeProblem(int64_t width, int64_t height) {
  const std::string size = std::to_string(width) + " x " + std::to_string(height);
  if (width <= 0 || height <= 0) return "a picture of " + size + " has no pixels";
  if (width > MAX_PICTURE_PIXELS / height)
    return "a picture of " + size + " is larger than " + std::to_string(MAX_PICTURE_PIXELS / (1024 * 1024)) +
           " megapixels";
  return {};
}

}  // namespace plk
