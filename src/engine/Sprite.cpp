// Picture ownership and sprite construction.
#include "Sprite.h"

#include "Services.h"

namespace plk {

// Ties a backend's picture handle to a shared object, so that the handle is released once the last
// reference goes, and builds sprites from such a picture or from drawn pixels. A sprite made here
// carries one of the two.
std::shared_ptr<const BackendPicture> BackendPicture::Adopt(Pictures& owner, PictureHandle handle) {
  if (handle == 0) return nullptr;
  const PictureSize size = owner.SizeOf(handle);
  return std::shared_ptr<const BackendPicture>(new BackendPicture(owner, handle, size.width, size.height));
}

// Copying is deleted in the header, so one handle cannot be released by two objects.
BackendPicture::~BackendPicture() { owner_.Release(handle_); }

SpriteRef MakeSprite(std::string name, Bitmap drawn, Insets border, float pixels_per_unit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->drawn = std::make_shared<const Bitmap>(std::move(drawn));
  sprite->border = border;
  sprite->pixels_per_unit = pixels_per_unit;
  return sprite;
}

SpriteRef MakeSprite(std::string name, PictureRef picture, Insets border, float pixels_per_unit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->picture = std::move(picture);
  sprite->border = border;
  sprite->pixels_per_unit = pixels_per_unit;
  return sprite;
}

}  // namespace plk
