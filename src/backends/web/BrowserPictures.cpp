// Browser-decoded pictures; see BrowserPictures.h.
#include "BrowserPictures.h"

#include <algorithm>

#include "engine/Log.h"
#include "WebStorage.h"

namespace plk::web {

uint64_t BrowserPictures::Fingerprint(const Bytes& bytes) {
  uint64_t hash = 1469598103934665603ull;
  for (uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
  return hash ^ bytes.size();
}

void BrowserPictures::Decoded(const Bytes& bytes, Bitmap pixels) {
  decoded_.emplace_back(Fingerprint(bytes), std::move(pixels));
  while (decoded_.size() > KEEP_DECODED) decoded_.pop_front();
}

std::optional<Bitmap> BrowserPictures::Take(const Bytes& data) {
  const uint64_t print = Fingerprint(data);
  auto it = std::find_if(decoded_.begin(), decoded_.end(), [&](const auto& entry) { return entry.first == print; });
  if (it == decoded_.end()) {
    log::Warn("a picture the browser did not decode cannot be shown (" + std::to_string(data.size()) + " bytes)");
    return std::nullopt;
  }
  Bitmap pixels = std::move(it->second);
  decoded_.erase(it);
  return pixels;
}

std::optional<Bitmap> BrowserPictures::PackagedPicture(const std::string& path) {
  auto relative = WebFiles::InPackage(path);
  if (!relative) return std::nullopt;
  auto size = manifest_.PictureSize(*relative);
  if (!size) return std::nullopt;  // not in the package: the caller reports it missing
  Bitmap picture;
  picture.width = size->first;
  picture.height = size->second;
  addresses_[picture.id] = path;
  return picture;
}

const std::string* BrowserPictures::AddressOf(uint64_t bitmap_id) const {
  auto it = addresses_.find(bitmap_id);
  return it == addresses_.end() ? nullptr : &it->second;
}

}  // namespace plk::web
