// Decoding into textures; see TextureDecoder.h.
#include "TextureDecoder.h"

#include "TextureCache.h"

namespace plk::sdl {

std::optional<Bitmap> TextureDecoder::DecodeJpeg(const Bytes& data) {
  const std::optional<ImageCodecs::Size> size = codecs_.JpegSize(data);
  if (!size) return std::nullopt;
  bool tried = false;
  // TurboJPEG's RGBA is fully opaque.
  auto held = textures_.HoldPixels(size->width, size->height, true, [&](uint8_t* pixels, int pitch) {
    tried = true;
    return codecs_.DecodeJpegInto(data, pixels, pitch, *size);
  });
  if (!held) {
    if (tried) return std::nullopt;   // not a picture (logged)
    return codecs_.DecodeJpeg(data);  // no texture to be had: the pixels, then
  }
  Bitmap bitmap;
  bitmap.width = size->width;
  bitmap.height = size->height;
  bitmap.held = std::move(held);
  return bitmap;
}

}  // namespace plk::sdl
