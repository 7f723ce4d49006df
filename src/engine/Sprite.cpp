// Bitmap identity and sprite construction.
#include "Sprite.h"

#include <atomic>

namespace plk {

uint64_t Bitmap::NextId() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1);
}

SpriteRef MakeSprite(std::string name, Bitmap bitmap, Insets border, float pixels_per_unit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->bitmap = std::make_shared<const Bitmap>(std::move(bitmap));
  sprite->border = border;
  sprite->pixels_per_unit = pixels_per_unit;
  return sprite;
}

}  // namespace plk
