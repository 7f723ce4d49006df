// The pictures of drawn sprites as one engine's backend holds them: handed over when first drawn,
// released when their sprite goes or once they have not been drawn for a while.
#pragma once

#include <memory>
#include <unordered_map>

#include "Services.h"
#include "Sprite.h"

namespace plk {

class DrawnPictures {
 public:
  // Drawn sprites live as long as the cache of UiSprites, which outlives screens and engines: a
  // picture not drawn for this long goes back, and comes again from the pixels if drawn again.
  static constexpr long long KEEP_UNUSED = 180;  // [frames]

  explicit DrawnPictures(Pictures& pictures) : pictures_(pictures) {}

  // The handle of the sprite's drawn pixels in the backend, handed over now if need be; 0 when it
  // cannot hold them.
  PictureHandle HandleOf(const SpriteRef& sprite);
  // Ends a frame: what is gone or was not drawn for KEEP_UNUSED frames is released.
  void EndFrame();
  size_t Size() const { return held_.size(); }

 private:
  // By sprite, not by pixels: a backend may share the pixels, and keep them alive with it.
  struct Held {
    std::weak_ptr<const Sprite> sprite;  // expired: the address may hold another sprite now
    const Bitmap* pixels = nullptr;      // what was handed over
    PictureRef picture;
    long long last_used = 0;
  };

  Pictures& pictures_;
  std::unordered_map<const Sprite*, Held> held_;
  long long frame_ = 0;
};

}  // namespace plk
