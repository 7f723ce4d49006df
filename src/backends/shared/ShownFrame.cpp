// Frame comparison; see ShownFrame.h.
#include "ShownFrame.h"

namespace plk::sdl {
namespace {

// Everything but the node that drew it: only the look counts.
bool SameLook(const DrawCommand& a, const DrawCommand& b) {
  // The transform is compared exactly, so the smallest shift counts as a change; clip rectangles
  // count only when both commands are clipped.
  const Affine &x = a.transform, &y = b.transform;
  return a.kind == b.kind && x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty &&
         a.rect == b.rect && a.color == b.color && a.sprite == b.sprite && a.picture == b.picture &&
         a.uv.u0 == b.uv.u0 && a.uv.v0 == b.uv.v0 && a.uv.u1 == b.uv.u1 && a.uv.v1 == b.uv.v1 && a.text == b.text &&
         a.font_size == b.font_size && a.bold == b.bold && a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
}

}  // namespace

bool ShownFrame::LooksLike(const DrawList& list) const {
  // Equal lengths let one index serve both lists below; order matters, so the same commands
  // rearranged do not match.
  if (!valid_ || list.size() != list_.size()) return false;
  for (size_t i = 0; i < list.size(); ++i)
    if (!SameAt(list, i, i)) return false;
  return true;
}

// Neither index is checked: `i` must be below list.size() and `j` below Size().
bool ShownFrame::SameAt(const DrawList& list, size_t i, size_t j) const { return SameLook(list_[j], list[i]); }

void ShownFrame::Remember(const DrawList& list) {
  list_ = list;
  valid_ = true;
}

}  // namespace plk::sdl
