// Picture decoding shared by the desktop and headless backends: JPEG with libjpeg-turbo's TurboJPEG,
// PNG with libpng.
#pragma once

#include "backends/shared/BackendSide.h"
#include "engine/Services.h"

namespace plk {

class ImageCodecs {
 public:
  ImageCodecs();
  ~ImageCodecs();
  ImageCodecs(const ImageCodecs&) = delete;
  ImageCodecs& operator=(const ImageCodecs&) = delete;

  // JPEG or PNG bytes to pixels; empty (with a warning) when the data is not a picture it can read.
  std::optional<Bitmap> DecodeJpeg(const Bytes& data);
  std::optional<Bitmap> DecodePng(const Bytes& data);

  // The two halves of DecodeJpeg, for a caller with its own place for the pixels: the picture's
  // size (empty, with a warning, when it is not a JPEG this reads), then its RGBA pixels written
  // into `pixels`, rows `pitch` bytes apart; false (with a warning) when decoding fails.
  struct Size {
    int width, height;
  };
  std::optional<Size> JpegSize(const Bytes& data);
  bool DecodeJpegInto(const Bytes& data, uint8_t* pixels, int pitch, Size size);

 private:
  void* jpeg_;  // TurboJPEG decompressor
};

}  // namespace plk
