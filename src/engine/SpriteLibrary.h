// The interface pictures of the game (assets' ui/<name>.png), decoded once and shared by every screen.
#pragma once

#include <map>
#include <set>
#include <string>

#include "Services.h"
#include "Sprite.h"

namespace plk {

class SpriteLibrary {
 public:
  explicit SpriteLibrary(const Services& services) : services_(services) {}

  // A missing or unreadable picture gives a neutral card, logged once, so a screen never breaks.
  SpriteRef Get(const std::string& name);
  bool Has(const std::string& name) const;

  static std::string PathOf(const Files& files, const std::string& name) {
    return files.DataPath() + "/ui/" + name + ".png";
  }

 private:
  const Services& services_;
  std::map<std::string, SpriteRef> loaded_;
};

}  // namespace plk
