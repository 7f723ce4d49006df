// Browser-held pictures; see BrowserPictures.h.
#include "BrowserPictures.h"

#include <algorithm>

#include "WebBridge.h"
#include "WebStorage.h"
#include "engine/Log.h"

namespace plk::web {

// A packaged picture never drawn has no page texture to release.
BrowserPictures::~BrowserPictures() {
  for (auto& [picture, held] : held_)
    if (held.in_page) plk_js_texture_release(static_cast<int>(picture));
}

uint64_t BrowserPictures::Fingerprint(const Bytes& bytes) {
  uint64_t hash = 1469598103934665603ull;
  // Unsigned overflow wraps here, which the hash relies on; Decode takes equal results as equal
  // content without comparing bytes.
  for (uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
  return hash ^ bytes.size();
}

void BrowserPictures::Decoded(const Bytes& bytes, Bitmap pixels) {
  // The same bytes may be entered twice; Decode takes the older entry first and leaves the other
  // for a later call.
  decoded_.emplace_back(Fingerprint(bytes), std::move(pixels));
  while (decoded_.size() > KEEP_DECODED) decoded_.pop_front();
}

PictureHandle BrowserPictures::Decode(const Bytes& data, PictureFormat /*format*/) {
  const uint64_t print = Fingerprint(data);
  auto it = std::find_if(decoded_.begin(), decoded_.end(), [&](const auto& entry) { return entry.first == print; });
  if (it == decoded_.end()) {
    log::Warn("a picture the browser did not decode cannot be shown (" + std::to_string(data.size()) + " bytes)");
    return 0;
  }
  // Upload reads the entry through `it`, so it runs before the erase. The entry goes even when
  // Upload returns 0.
  const PictureHandle picture = Upload(it->second);
  decoded_.erase(it);  // the page has them now
  return picture;
}

PictureHandle BrowserPictures::Make(std::shared_ptr<const Bitmap> pixels) { return pixels ? Upload(*pixels) : 0; }

PictureHandle BrowserPictures::Upload(const Bitmap& pixels) {
  // Four bytes a pixel: 512 x 512 needs 1048576. A negative side gives a meaningless product, but
  // the next line refuses it first.
  const size_t expected = static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4;
  if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() < expected) return 0;
  // Counting up before use keeps 0 free to mean no picture; the page knows the texture by this
  // same number.
  const PictureHandle picture = ++last_;
  plk_js_texture_pixels(static_cast<int>(picture), pixels.width, pixels.height, pixels.rgba.data());
  held_[picture] = Held{{pixels.width, pixels.height}, {}, true};
  return picture;
}

PictureHandle BrowserPictures::LoadPackaged(const std::string& path) {
  auto relative = WebFiles::InPackage(path);
  if (!relative) return 0;
  auto size = manifest_.PictureSize(*relative);
  if (!size) return 0;  // not in the package: the caller reports it missing
  // Nothing is fetched yet: the address waits in `held_` until PageTexture needs it.
  const PictureHandle picture = ++last_;
  held_[picture] = Held{{size->first, size->second}, path, false};
  return picture;
}

PictureSize BrowserPictures::SizeOf(PictureHandle picture) const {
  auto it = held_.find(picture);
  return it == held_.end() ? PictureSize{} : it->second.size;
}

void BrowserPictures::Release(PictureHandle picture) {
  auto it = held_.find(picture);
  if (it == held_.end()) return;
  if (it->second.in_page) plk_js_texture_release(static_cast<int>(picture));
  held_.erase(it);
}

int BrowserPictures::PageTexture(PictureHandle picture) {
  auto it = held_.find(picture);
  if (it == held_.end()) return 0;
  Held& held = it->second;
  if (!held.in_page) {
    plk_js_texture_url(static_cast<int>(picture), held.address.c_str());
    // Set on asking, not on arrival, so drawing the picture every frame sends one request only.
    held.in_page = true;
  }
  return static_cast<int>(picture);
}

}  // namespace plk::web
