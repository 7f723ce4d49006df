// Photograph paths by platform.
#include "PhotoPaths.h"

namespace plk {

// Builds a photograph's location from its bare name: on the web "Pomme0" becomes
// "assets/StreamingAssets/Pomme0.jpg".
std::string PhotoFilePath(const Files& files, RuntimePlatform platform, const std::string& photo_name) {
  return files.DataPath() + (platform == RuntimePlatform::IPhonePlayer ? "/Raw/" : "/StreamingAssets/") + photo_name +
         ".jpg";
}

std::string PhotoPackageAddress(const Files& files, RuntimePlatform platform, const std::string& photo_name) {
  // In a jar address, "!/" separates the archive, here DataPath, from the entry inside it.
  if (platform == RuntimePlatform::Android) return "jar:file://" + files.DataPath() + "!/assets/" + photo_name + ".jpg";
  return PhotoFilePath(files, platform, photo_name);
}

}  // namespace plk
