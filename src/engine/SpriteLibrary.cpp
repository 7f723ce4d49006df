// Loading of the interface pictures; see SpriteLibrary.h.
#include "SpriteLibrary.h"

#include "Log.h"
#include "UiSprites.h"

namespace plk {

// Finds a picture by name, first among those already loaded, then from the backend's own package
// loader, then by reading and decoding the PNG.
SpriteRef SpriteLibrary::Get(const std::string& name) {
  auto it = loaded_.find(name);
  if (it != loaded_.end()) return it->second;
  Pictures& pictures = *services_.pictures;
  const std::string path = PathOf(*services_.files, name);
  PictureRef picture = BackendPicture::Adopt(pictures, pictures.LoadPackaged(path));
  if (!picture) {
    if (auto bytes = services_.files->ReadAll(path))
      picture = BackendPicture::Adopt(pictures, pictures.Decode(*bytes, PictureFormat::Png));
  }
  SpriteRef sprite;
  if (picture) sprite = MakeSprite("ui/" + name, std::move(picture));
  if (!sprite) {
    log::Warn("interface picture missing: " + path);
    sprite = ui::NeutralCard();
  }
  // The neutral card is stored under the missing name too, so asking again neither reads the file
  // nor warns a second time.
  return loaded_[name] = sprite;
}

bool SpriteLibrary::Has(const std::string& name) const {
  return services_.files->Exists(PathOf(*services_.files, name));
}

}  // namespace plk
