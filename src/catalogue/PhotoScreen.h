// The small loader every screen that shows photographs carries: a slot's photo name in, its
// picture on the slot's images out. Nothing is cached: each change reads and decodes the file.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Elements.h"
#include "engine/Services.h"

namespace plk {

class PhotoScreen : public Behaviour {
 public:
  static constexpr float PIXELS_PER_UNIT = 100;

  // Loads the photo named for `slot` into that slot: at once from a plain file on the desktop and
  // iOS; through an asynchronous read where photographs are fetched (Android, the web).
  void ChangeImage(int slot);
  Sequence GetLevelImageSprite(std::string photo_name, int slot);
  void GetLevelImageSpriteDebug(const std::string& photo_name, int slot);

 protected:
  virtual std::string PhotoNameOf(int slot) const = 0;
  // The images that show `slot` (both players' in the two-player screen).
  virtual std::vector<Image*> ImagesOf(int slot) const = 0;

 private:
  void Show(const std::optional<Bytes>& bytes, const std::string& photo_name, int slot);
};

}  // namespace plk
