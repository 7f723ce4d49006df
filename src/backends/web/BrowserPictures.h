// Picture decoding by the browser. The page decodes a fetched picture before its bytes reach the game,
// so the later synchronous decode only picks up those pixels; the interface pictures are drawn
// straight from the browser's own decoded copy, fetched the first time they are drawn.
#pragma once

#include "backends/shared/BackendSide.h"
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/Services.h"

namespace plk::web {

class PackageManifest;

class BrowserPictures : public ImageDecoder {
 public:
  // Fetched pictures whose decode has not been asked for yet; a screen that went away before its
  // picture arrived leaves one behind, so the oldest go.
  static constexpr size_t KEEP_DECODED = 24;

  explicit BrowserPictures(const PackageManifest& manifest) : manifest_(manifest) {}

  // The pixels the browser made from `bytes`, when it made them; empty otherwise (logged).
  std::optional<Bitmap> DecodeJpeg(const Bytes& data) override { return Take(data); }
  std::optional<Bitmap> DecodePng(const Bytes& data) override { return Take(data); }
  // The package's pictures: their size from the manifest, their pixels only in the page.
  std::optional<Bitmap> PackagedPicture(const std::string& path) override;

  // What the page decoded from `bytes`.
  void Decoded(const Bytes& bytes, Bitmap pixels);
  // Where the page fetches a bitmap without pixels from; empty for any other bitmap.
  const std::string* AddressOf(uint64_t bitmap_id) const;

  static uint64_t Fingerprint(const Bytes& bytes);  // of the content, FNV-1a

 private:
  std::optional<Bitmap> Take(const Bytes& data);

  const PackageManifest& manifest_;
  std::deque<std::pair<uint64_t, Bitmap>> decoded_;  // by fingerprint, oldest first
  std::map<uint64_t, std::string> addresses_;        // bitmap id → address in the package
};

}  // namespace plk::web
