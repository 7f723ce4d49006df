// The desktop's picture decoder on the software renderer: photographs decoded straight into the textures they are drawn
// from.
#pragma once

#include "backends/shared/BackendSide.h"
#include "engine/Services.h"
#include "backends/shared/ImageCodecs.h"

namespace plk::sdl {

class TextureCache;

// A photograph decoded into a Bitmap is then copied into its texture: a picture's worth of memory
// written twice, and the copy costs a sixth of the decoding. Here libjpeg-turbo writes into the
// texture itself (a spare one of the last level's when there is), and the bitmap has no pixels
// of its own: it holds the texture, which goes back to the spares with the bitmap's last copy.
// PNGs (the interface pictures) keep their pixels.
class TextureDecoder : public ImageDecoder {
 public:
  TextureDecoder(ImageCodecs& codecs, TextureCache& textures) : codecs_(codecs), textures_(textures) {}

  std::optional<Bitmap> DecodeJpeg(const Bytes& data) override;
  std::optional<Bitmap> DecodePng(const Bytes& data) override { return codecs_.DecodePng(data); }

 private:
  ImageCodecs& codecs_;
  TextureCache& textures_;
};

}  // namespace plk::sdl
