// Picture decoding shared by the desktop and headless backends: JPEG with libjpeg-turbo's TurboJPEG,
// PNG with libpng.
#pragma once

#include "../Services.h"

namespace plk {

class ImageCodecs : public ImageDecoder {
 public:
  ImageCodecs();
  ~ImageCodecs() override;
  ImageCodecs(const ImageCodecs&) = delete;
  ImageCodecs& operator=(const ImageCodecs&) = delete;

  std::optional<Bitmap> DecodeJpeg(const Bytes& data) override;
  std::optional<Bitmap> DecodePng(const Bytes& data) override;

 private:
  void* jpeg_;  // TurboJPEG decompressor
};

}  // namespace plk
