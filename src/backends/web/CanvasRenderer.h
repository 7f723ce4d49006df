// The engine's draw list as the page's canvas draws it: one fixed-size record per command, handed to
// the JavaScript layer in one call a frame, and the textures behind them, kept while they are drawn.
#pragma once

#include "backends/shared/BackendSide.h"
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Canvas.h"
#include "engine/DrawList.h"

namespace plk::web {

class BrowserPictures;

// Read by js/plinketo-web.js as 32-bit words: keep the two in step.
struct CanvasCommand {
  int32_t kind = 0;     // 0 a quad, 1 a line of text
  int32_t texture = 0;  // the page's texture handle; 0 a plain colour
  int32_t clipped = 0;
  float color[4] = {1, 1, 1, 1};
  // Canvas pixels from the quad's unit square (x right, y down) or from the text's space (node
  // units, x right, y down, origin at the top-left of its line box): setTransform's a, b, c, d, e, f.
  float matrix[6] = {1, 0, 0, 1, 0, 0};
  float uv[4] = {0, 0, 1, 1};  // quads: the rectangle of the texture shown, as fractions
  float font_size = 0;         // texts, in node units
  int32_t bold = 0;
  int32_t text_offset = 0;     // [bytes] into the frame's text
  int32_t text_length = 0;     // [bytes] of UTF-8
  float box_height = 0;        // the line box, in node units
  float clip[4] = {0, 0, 0, 0};  // canvas pixels: left, top, width, height
};
static_assert(sizeof(CanvasCommand) == 26 * 4, "the page reads 26 words a command");

class CanvasRenderer {
 public:
  // A texture made from pixels goes when its bitmap is gone or it was not drawn for this long: the
  // photographs change every level. Interface pictures stay while their bitmap lives: the page
  // would fetch them again.
  static constexpr long long KEEP_UNUSED = 180;  // [frames]

  explicit CanvasRenderer(const BrowserPictures& pictures) : pictures_(pictures) {}
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  void Draw(const DrawList& list, const Canvas& canvas);
  size_t Textures() const { return textures_.size(); }

 private:
  struct Texture {
    int handle = 0;
    std::weak_ptr<const Bitmap> bitmap;
    long long last_used = 0;
    bool fetched = false;  // the page fetches it: kept as long as the bitmap lives
  };
  int TextureFor(const std::shared_ptr<const Bitmap>& bitmap);  // 0: cannot be shown
  void EndFrame();

  const BrowserPictures& pictures_;
  std::vector<CanvasCommand> commands_;
  std::string text_;
  std::unordered_map<uint64_t, Texture> textures_;  // by bitmap id
  int next_handle_ = 1;
  long long frame_ = 0;
};

}  // namespace plk::web
