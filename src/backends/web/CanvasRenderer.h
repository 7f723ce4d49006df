// The engine's draw list as the page's canvas draws it: one fixed-size record per command, handed to
// the JavaScript layer in one call a frame; the textures behind them are the pictures' own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "backends/shared/BackendSide.h"

#include "engine/Canvas.h"
#include "engine/DrawList.h"

namespace plk::web {

class BrowserPictures;

// Read by js/plinketo-web.js as 32-bit words: keep the two in step.
struct CanvasCommand {
  int32_t kind = 0;     // 0 a quad, 1 a line of text
  int32_t texture = 0;  // the page's texture handle (the picture's); 0 a plain colour
  int32_t clipped = 0;
  float color[4] = {1, 1, 1, 1};
  // Canvas pixels from the quad's unit square (x right, y down) or from the text's space (node
  // units, x right, y down, origin at the top-left of its line box): setTransform's a, b, c, d, e, f.
  float matrix[6] = {1, 0, 0, 1, 0, 0};
  float uv[4] = {0, 0, 1, 1};  // quads: the rectangle of the texture shown, as fractions
  float font_size = 0;         // texts, in node units
  int32_t bold = 0;
  int32_t text_offset = 0;       // [bytes] into the frame's text
  int32_t text_length = 0;       // [bytes] of UTF-8
  float box_height = 0;          // the line box, in node units
  float clip[4] = {0, 0, 0, 0};  // canvas pixels: left, top, width, height
};
static_assert(sizeof(CanvasCommand) == 26 * 4, "the page reads 26 words a command");

class CanvasRenderer {
 public:
  explicit CanvasRenderer(BrowserPictures& pictures) : pictures_(pictures) {}
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  void Draw(const DrawList& list, const Canvas& canvas);

 private:
  BrowserPictures& pictures_;
  std::vector<CanvasCommand> commands_;
  std::string text_;
};

}  // namespace plk::web
