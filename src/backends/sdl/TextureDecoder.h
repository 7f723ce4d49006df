// The desktop's pictures: pixels each renderer makes its texture from, or, on the software renderer,
// photographs decoded straight into the textures they are drawn from.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include "backends/shared/BackendSide.h"

#include "backends/shared/ImageCodecs.h"
#include "engine/Services.h"

namespace plk::sdl {

class TextureCache;

// A photograph decoded into pixels is then copied into its texture: a picture's worth of memory
// written twice, and the copy costs a sixth of the decoding. With DecodeInto, libjpeg-turbo writes
// into the texture itself (a spare one of the last level's when there is), and the picture has no
// pixels of its own: only that cache's renderer draws it, and its texture goes back to the spares
// when the picture is released. PNGs (the interface pictures) and drawn pictures keep their pixels,
// so a renderer that loses its textures makes them again.
class TextureDecoder : public Pictures {
 public:
  explicit TextureDecoder(ImageCodecs& codecs) : codecs_(codecs) {}
  TextureDecoder(const TextureDecoder&) = delete;
  TextureDecoder& operator=(const TextureDecoder&) = delete;

  // JPEGs from now on into textures of `textures` (a software renderer's, whose textures are
  // written in place), which must outlive every picture held here and is told of each released;
  // null: into pixels.
  void DecodeInto(TextureCache* textures) { into_ = textures; }

  PictureHandle Decode(const Bytes& data, PictureFormat format) override;
  PictureHandle Make(std::shared_ptr<const Bitmap> pixels) override;
  PictureSize SizeOf(PictureHandle picture) const override;
  void Release(PictureHandle picture) override;

  // What a renderer makes the picture's texture from; null for one that lives in a texture alone
  // and for a handle not held.
  const Bitmap* PixelsOf(PictureHandle picture) const;
  // Whether every pixel is fully opaque; looked at once per picture.
  bool Opaque(PictureHandle picture) const;
  size_t Size() const { return held_.size(); }

 private:
  struct Held {
    std::shared_ptr<const Bitmap> pixels;  // null: in a texture of `into_`
    PictureSize size;
    mutable int8_t opaque = -1;  // not looked at yet
  };

  ImageCodecs& codecs_;
  TextureCache* into_ = nullptr;
  std::unordered_map<PictureHandle, Held> held_;
  PictureHandle last_ = 0;
};

}  // namespace plk::sdl
