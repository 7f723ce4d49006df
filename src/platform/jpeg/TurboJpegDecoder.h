// JPEG decoding with libjpeg-turbo's TurboJPEG API; the desktop and headless backends share it.
#pragma once

#include "../Services.h"

namespace plk {

class TurboJpegDecoder : public ImageDecoder {
 public:
  TurboJpegDecoder();
  ~TurboJpegDecoder() override;
  TurboJpegDecoder(const TurboJpegDecoder&) = delete;
  TurboJpegDecoder& operator=(const TurboJpegDecoder&) = delete;

  std::optional<Bitmap> DecodeJpeg(const Bytes& data) override;

 private:
  void* handle_;
};

}  // namespace plk
