// The desktop's pictures; see TextureDecoder.h.
#include "TextureDecoder.h"

#include "TextureCache.h"

namespace plk::sdl {

// Keeps a table of pictures by handle, each entry holding either shared pixels or only a size,
// with its image in a texture of `into_`. Decode picks between the two: PNGs, and JPEGs while
// `into_` is null, become pixels and go through Make; other JPEGs are written straight into a
// texture. Handles count up from 1 through `last_`, so 0 can mean that there is no picture. The
// lookups treat a handle not held as an empty picture, and Release tells `into_` before it forgets
// the entry.
PictureHandle TextureDecoder::Decode(const Bytes& data, PictureFormat format) {
  if (format == PictureFormat::Png || !into_) {
    std::optional<Bitmap> pixels = format == PictureFormat::Png ? codecs_.DecodePng(data) : codecs_.DecodeJpeg(data);
    return pixels ? Make(std::make_shared<const Bitmap>(std::move(*pixels))) : 0;
  }
  const std::optional<ImageCodecs::Size> size = codecs_.JpegSize(data);
  if (!size) return 0;
  const PictureHandle picture = ++last_;
  // Tells two failures of WriteHeld apart: if the callback ran, the data itself did not decode and
  // a second attempt is pointless; if it never ran, decoding into pixels can still work.
  bool tried = false;
  const bool written = into_->WriteHeld(picture, size->width, size->height, [&](uint8_t* pixels, int pitch) {
    tried = true;
    return codecs_.DecodeJpegInto(data, pixels, pitch, *size);
  });
  if (written) {
    held_[picture] = Held{nullptr, {size->width, size->height}, 1};  // TurboJPEG's RGBA is fully opaque
    return picture;
  }
  if (tried) return 0;                                      // not a picture (logged)
  std::optional<Bitmap> pixels = codecs_.DecodeJpeg(data);  // no texture to be had: the pixels, then
  return pixels ? Make(std::make_shared<const Bitmap>(std::move(*pixels))) : 0;
}

PictureHandle TextureDecoder::Make(std::shared_ptr<const Bitmap> pixels) {
  if (!pixels) return 0;
  // Read before the next line moves `pixels` away.
  const PictureSize size{pixels->width, pixels->height};
  held_[++last_] = Held{std::move(pixels), size};
  return last_;
}

PictureSize TextureDecoder::SizeOf(PictureHandle picture) const {
  auto it = held_.find(picture);
  return it == held_.end() ? PictureSize{} : it->second.size;
}

void TextureDecoder::Release(PictureHandle picture) {
  auto it = held_.find(picture);
  if (it == held_.end()) return;
  if (into_) into_->Release(picture);
  held_.erase(it);
}

const Bitmap* TextureDecoder::PixelsOf(PictureHandle picture) const {
  auto it = held_.find(picture);
  return it == held_.end() ? nullptr : it->second.pixels.get();
}

bool TextureDecoder::Opaque(PictureHandle picture) const {
  auto it = held_.find(picture);
  if (it == held_.end()) return false;
  const Held& held = it->second;
  if (held.opaque < 0) {
    // ANDing keeps a bit only if every alpha has it: 255 & 254 gives 254, and no later 255 brings
    // the bit back.
    uint8_t all = 255;
    if (held.pixels)
      for (size_t i = 3; i < held.pixels->rgba.size(); i += 4) all &= held.pixels->rgba[i];
    held.opaque = all == 255 ? 1 : 0;
  }
  return held.opaque == 1;
}

}  // namespace plk::sdl
