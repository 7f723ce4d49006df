// Photograph loading into picture slots; see PhotoScreen.h.
#include "PhotoScreen.h"

#include <memory>
#include <set>

#include "PhotoPaths.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UiSprites.h"

namespace plk {

void PhotoScreen::ChangeImage(int slot) {
  switch (GetEngine().GetDevice().Platform()) {
    case RuntimePlatform::Android:
    case RuntimePlatform::Web:
      StartSequence(GetLevelImageSprite(PhotoNameOf(slot), slot));
      break;
    case RuntimePlatform::IPhonePlayer:
    case RuntimePlatform::Desktop:
      GetLevelImageSpriteDebug(PhotoNameOf(slot), slot);
      break;
  }
}

Sequence PhotoScreen::GetLevelImageSprite(std::string photo_name, int slot) {
  // The answer may come after this screen is gone: it then lands in `pending` and nothing else.
  struct Pending {
    bool done = false;
    std::optional<Bytes> bytes;
  };
  auto pending = std::make_shared<Pending>();
  const Services& services = GetEngine().GetServices();
  services.files->RequestRead(PhotoPackageAddress(*services.files, services.device->Platform(), photo_name),
                              [pending](std::optional<Bytes> bytes) {
                                pending->bytes = std::move(bytes);
                                pending->done = true;
                              });
  while (!pending->done) co_await NextFrame();
  Show(pending->bytes, photo_name, slot);
}

void PhotoScreen::GetLevelImageSpriteDebug(const std::string& photo_name, int slot) {
  const Services& services = GetEngine().GetServices();
  Show(services.files->ReadAll(PhotoFilePath(*services.files, services.device->Platform(), photo_name)), photo_name,
       slot);
}

void PhotoScreen::Show(const std::optional<Bytes>& bytes, const std::string& photo_name, int slot) {
  Pictures& pictures = *GetEngine().GetServices().pictures;
  PictureRef shared;
  if (bytes) shared = BackendPicture::Adopt(pictures, pictures.Decode(*bytes, PictureFormat::Jpeg));
  if (!shared) {
    // A neutral card, never the previous level's picture; the level goes on.
    static std::set<std::string> reported;
    if (reported.insert(photo_name).second) log::Warn("photograph missing or unreadable: " + photo_name);
  }
  for (Image* image : ImagesOf(slot)) {
    if (!shared) {
      image->sprite = ui::NeutralCard();
      continue;
    }
    // One picture per image, all made from the one decoded photograph; the old picture goes.
    auto sprite = std::make_shared<Sprite>();
    sprite->name = photo_name;
    sprite->picture = shared;
    sprite->pixels_per_unit = PIXELS_PER_UNIT;
    image->sprite = std::move(sprite);
  }
}

}  // namespace plk
