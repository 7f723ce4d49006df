// Leaves out of a draw list what a later opaque quad paints over entirely: a screen under an opaque
// card or panel costs no drawing, and what moves there unseen leaves the frame looking still.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "DrawList.h"

namespace plk {

class CoveredCommands {
 public:
  // Removes from `list` every command whose pixels a later opaque quad paints over. A command must
  // lie `margin` [canvas units] inside a cover's edge: edges are rounded to whole pixels.
  void LeaveOut(DrawList& list, float margin);

 private:
  // Whether `quad` paints every pixel it touches with full alpha.
  bool Opaque(const DrawCommand& quad);
  bool OpaquePart(const std::shared_ptr<const Bitmap>& pixels, const UV& uv);

  struct Known {
    std::weak_ptr<const Bitmap> pixels;  // expired: the address may hold other pixels now
    UV uv;
    bool opaque;
  };
  // The drawn sprites' parts already looked at: their pixels never change.
  std::unordered_map<const Bitmap*, std::vector<Known>> known_;
  std::vector<Rect> covers_;
  std::vector<bool> hidden_;
};

}  // namespace plk
