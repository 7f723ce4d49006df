// Loading of the interface pictures; see SpriteLibrary.h.
#include "SpriteLibrary.h"

#include "Log.h"
#include "UiSprites.h"

namespace plk {

SpriteRef SpriteLibrary::Get(const std::string& name) {
  auto it = loaded_.find(name);
  if (it != loaded_.end()) return it->second;
  SpriteRef sprite;
  const std::string path = PathOf(*services_.files, name);
  if (auto picture = services_.image_decoder->PackagedPicture(path))
    sprite = MakeSprite("ui/" + name, std::move(*picture));
  else if (auto bytes = services_.files->ReadAll(path)) {
    if (auto bitmap = services_.image_decoder->DecodePng(*bytes)) sprite = MakeSprite("ui/" + name, std::move(*bitmap));
  }
  if (!sprite) {
    log::Warn("interface picture missing: " + path);
    sprite = ui::NeutralCard();
  }
  return loaded_[name] = sprite;
}

bool SpriteLibrary::Has(const std::string& name) const { return services_.files->Exists(PathOf(*services_.files, name)); }

}  // namespace plk
