// Recording stand-ins; see HeadlessServices.h.
#include "HeadlessServices.h"

#include <algorithm>

namespace plk::headless {

// Keeps prefs in a list searched by key, estimates text width from a character count, and holds
// decoded pictures under handles counted up from 1, with 0 for no picture.
int MemoryPrefs::GetInt(const std::string& key, int default_value) const {
  for (auto& [k, v] : values)
    if (k == key) return v;
  return default_value;
}

void MemoryPrefs::SetInt(const std::string& key, int value) {
  for (auto& [k, v] : values)
    if (k == key) {
      // Overwriting in place keeps the key single and in its first position.
      v = value;
      return;
    }
  values.emplace_back(key, value);
}

bool MemoryPrefs::HasKey(const std::string& key) const {
  return std::any_of(values.begin(), values.end(), [&](auto& kv) { return kv.first == key; });
}

float ApproxFontMetrics::Width(std::string_view utf8, float size, bool bold) {
  size_t characters = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++characters;  // count code points, not bytes
  // "café" is five bytes but four characters: at size 20 it measures 40, or 44 in bold.
  return static_cast<float>(characters) * size * (bold ? 0.55f : 0.5f);
}

PictureHandle HeadlessPictures::Decode(const Bytes& data, PictureFormat format) {
  // Every format other than Jpeg goes to the PNG decoder; a failed decode yields 0.
  std::optional<Bitmap> pixels = format == PictureFormat::Jpeg ? codecs_.DecodeJpeg(data) : codecs_.DecodePng(data);
  return pixels ? Make(std::make_shared<const Bitmap>(std::move(*pixels))) : 0;
}

PictureHandle HeadlessPictures::Make(std::shared_ptr<const Bitmap> pixels) {
  if (!pixels) return 0;
  // The counter never goes back on release, so an old handle can't come to mean a newer picture.
  held_.emplace(++last_, std::move(pixels));
  return last_;
}

PictureSize HeadlessPictures::SizeOf(PictureHandle picture) const {
  const Bitmap* pixels = PixelsOf(picture);
  return pixels ? PictureSize{pixels->width, pixels->height} : PictureSize{};
}

const Bitmap* HeadlessPictures::PixelsOf(PictureHandle picture) const {
  auto it = held_.find(picture);
  // The map keeps its share, so the bare pointer is good until the handle is released.
  return it == held_.end() ? nullptr : it->second.get();
}

}  // namespace plk::headless
