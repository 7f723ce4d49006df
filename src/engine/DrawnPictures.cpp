// Drawn sprites' pictures in the backend; see DrawnPictures.h.
#include "DrawnPictures.h"

namespace plk {

PictureHandle DrawnPictures::HandleOf(const SpriteRef& sprite) {
  Held& held = held_[sprite.get()];
  // Another sprite, or other pixels, than those handed over, or none yet; a backend that could not
  // hold them is not asked again.
  if (held.sprite.owner_before(sprite) || sprite.owner_before(held.sprite) || held.pixels != sprite->drawn.get()) {
    held.picture.reset();  // the old picture first: its memory goes before the new one is made
    held.sprite = sprite;
    held.pixels = sprite->drawn.get();
    held.picture = BackendPicture::Adopt(pictures_, pictures_.Make(sprite->drawn));
  }
  held.last_used = frame_;
  return held.picture ? held.picture->Handle() : 0;
}

void DrawnPictures::EndFrame() {
  ++frame_;
  const long long oldest_kept = frame_ - KEEP_UNUSED;
  for (auto it = held_.begin(); it != held_.end();) {
    if (it->second.sprite.expired() || it->second.last_used < oldest_kept)
      it = held_.erase(it);
    else
      ++it;
  }
}

}  // namespace plk
