// What a window shows, to tell whether a new frame would look any different and can be skipped.
#pragma once

#include <cstdint>
#include <vector>
#include "backends/shared/BackendSide.h"

#include "engine/DrawList.h"

namespace plk::sdl {

class ShownFrame {
 public:
  // True when `list` would put the same pixels on screen as the remembered frame.
  bool LooksLike(const DrawList& list) const;
  void Remember(const DrawList& list);
  void Forget() { valid_ = false; }  // the window lost its pixels
  bool Valid() const { return valid_; }
  size_t Size() const { return list_.size(); }
  // True when command `i` of `list` looks like command `j` of the remembered frame.
  bool SameAt(const DrawList& list, size_t i, size_t j) const;

 private:
  DrawList list_;  // its picture handles tell a sprite's new picture from its old: none is given twice
  bool valid_ = false;
};

}  // namespace plk::sdl
