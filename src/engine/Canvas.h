// The canvas: a 1080 × 1920 reference layout scaled to fit any window, and pixel ↔ canvas mapping.
#pragma once

#include "Math.h"

namespace plk {

class Canvas {
 public:
  static constexpr Vec2 REFERENCE{1080, 1920};  // [canvas units] portrait design size

  // The scale makes the whole reference rectangle fit the window; the canvas grows along the other
  // axis, so stretched layouts fill tall phones and wide tablets and nothing designed is cut off.
  void SetScreenSize(int width_px, int height_px);
  int ScreenWidth() const { return width_px_; }
  int ScreenHeight() const { return height_px_; }
  float ScaleFactor() const { return scale_; }  // window pixels per canvas unit
  Vec2 Size() const { return {width_px_ / scale_, height_px_ / scale_}; }
  Rect CanvasRect() const {  // centred on the origin
    Vec2 s = Size();
    return {-s.x / 2, -s.y / 2, s.x, s.y};
  }

  // Window pixels have their origin at the top-left corner and y going down.
  Vec2 ScreenToCanvas(Vec2 px) const {
    return {(px.x - width_px_ / 2.0f) / scale_, (height_px_ / 2.0f - px.y) / scale_};
  }
  Vec2 CanvasToScreen(Vec2 p) const { return {p.x * scale_ + width_px_ / 2.0f, height_px_ / 2.0f - p.y * scale_}; }

 private:
  int width_px_ = static_cast<int>(REFERENCE.x);
  int height_px_ = static_cast<int>(REFERENCE.y);
  float scale_ = 1;
};

inline void Canvas::SetScreenSize(int width_px, int height_px) {
  width_px_ = width_px > 0 ? width_px : 1;
  height_px_ = height_px > 0 ? height_px : 1;
  float sx = width_px_ / REFERENCE.x, sy = height_px_ / REFERENCE.y;
  scale_ = sx < sy ? sx : sy;
}

}  // namespace plk
