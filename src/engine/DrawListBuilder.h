// What a frame draws, built from the scene: the active nodes' images and texts in drawing order.
#pragma once

#include <memory>
#include <vector>

#include "DrawList.h"
#include "DrawnPictures.h"
#include "Services.h"
#include "TextLayout.h"

namespace plk {

class Node;

class DrawListBuilder {
 public:
  DrawListBuilder(Pictures& pictures, FontMetrics& fonts) : drawn_(pictures), layouts_(fonts) {}

  // Replaces `out` with what the roots draw this frame.
  void Build(const std::vector<std::unique_ptr<Node>>& roots, DrawList& out);

 private:
  struct Context {
    bool clipped = false;
    Rect clip;
  };

  // `tint` carries a button's pressed or disabled look down to the elements it contains.
  void DrawNode(const Context& ctx, const Node& node, const Affine& parent_xf, Color tint);
  void EmitImage(const Context& ctx, const Node& node, const Affine& xf, Rect r, Color tint);
  void EmitSliced(const Context& ctx, const Node& node, const Affine& xf, Rect r, const SpriteRef& sprite,
                  PictureHandle picture, Color color);
  void EmitQuad(const Context& ctx, const Node& node, const Affine& xf, Rect rect, const SpriteRef& sprite,
                PictureHandle picture, UV uv, Color color);
  void EmitText(const Context& ctx, const Node& node, const Affine& xf, Rect r, Color tint);

  DrawnPictures drawn_;
  TextLayouts layouts_;
  DrawList* out_ = nullptr;
};

}  // namespace plk
