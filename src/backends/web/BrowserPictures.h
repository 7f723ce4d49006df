// The browser's pictures. The page decodes a fetched picture before its bytes reach the game, so
// decoding it later only hands those pixels back to the page as a texture; the interface pictures
// are fetched and decoded by the page itself, the first time they are drawn. The page holds every
// picture's pixels: the game keeps their sizes alone.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include "backends/shared/BackendSide.h"

#include "engine/Services.h"

namespace plk::web {

class PackageManifest;

class BrowserPictures : public Pictures {
 public:
  // Fetched pictures whose decode has not been asked for yet; a screen that went away before its
  // picture arrived leaves one behind, so the oldest go.
  static constexpr size_t KEEP_DECODED = 24;

  explicit BrowserPictures(const PackageManifest& manifest) : manifest_(manifest) {}
  ~BrowserPictures() override;
  BrowserPictures(const BrowserPictures&) = delete;
  BrowserPictures& operator=(const BrowserPictures&) = delete;

  // The pixels the browser made from `data`, when it made them; 0 otherwise (logged).
  PictureHandle Decode(const Bytes& data, PictureFormat format) override;
  PictureHandle Make(std::shared_ptr<const Bitmap> pixels) override;
  PictureSize SizeOf(PictureHandle picture) const override;
  void Release(PictureHandle picture) override;
  // The package's pictures: their size from the manifest, their pixels only in the page.
  PictureHandle LoadPackaged(const std::string& path) override;

  // What the page decoded from `bytes`.
  void Decoded(const Bytes& bytes, Bitmap pixels);
  // The page's texture of a picture, which the page is asked to fetch when a packaged one is first
  // drawn; 0 for a handle not held.
  int PageTexture(PictureHandle picture);
  size_t Size() const { return held_.size(); }

  static uint64_t Fingerprint(const Bytes& bytes);  // of the content, FNV-1a

 private:
  struct Held {
    PictureSize size;
    std::string address;   // where the page fetches a packaged picture from
    bool in_page = false;  // the page has its texture, or is fetching it
  };
  PictureHandle Upload(const Bitmap& pixels);

  const PackageManifest& manifest_;
  std::deque<std::pair<uint64_t, Bitmap>> decoded_;  // by fingerprint, oldest first
  std::unordered_map<PictureHandle, Held> held_;
  PictureHandle last_ = 0;
};

}  // namespace plk::web
