// TurboJPEG decoding to RGBA; any file it cannot read gives no picture and a warning.
#include "TurboJpegDecoder.h"

#include <turbojpeg.h>

#include <string>

#include "../Log.h"

namespace plk {
namespace {
constexpr int MAX_SIDE = 8192;  // [px] larger pictures are refused rather than risk memory
}

TurboJpegDecoder::TurboJpegDecoder() : handle_(tjInitDecompress()) {}

TurboJpegDecoder::~TurboJpegDecoder() {
  if (handle_) tjDestroy(static_cast<tjhandle>(handle_));
}

std::optional<Bitmap> TurboJpegDecoder::DecodeJpeg(const Bytes& data) {
  if (!handle_ || data.empty()) return std::nullopt;
  auto h = static_cast<tjhandle>(handle_);
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(h, data.data(), static_cast<unsigned long>(data.size()), &width, &height, &subsampling,
                          &colorspace) != 0 ||
      width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
    log::Warn(std::string("not a readable JPEG: ") + tjGetErrorStr2(h));
    return std::nullopt;
  }
  Bitmap bitmap(width, height);
  if (tjDecompress2(h, data.data(), static_cast<unsigned long>(data.size()), bitmap.rgba.data(), width, 0, height,
                    TJPF_RGBA, TJFLAG_ACCURATEDCT) != 0 &&
      tjGetErrorCode(h) == TJERR_FATAL) {
    log::Warn(std::string("JPEG decoding failed: ") + tjGetErrorStr2(h));
    return std::nullopt;
  }
  return bitmap;
}

}  // namespace plk
