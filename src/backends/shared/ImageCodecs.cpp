// JPEG and PNG decoding to RGBA; any file a codec cannot read gives no picture and a warning.
#include "ImageCodecs.h"

#include <png.h>
#include <turbojpeg.h>

#include <string>

#include "PictureLimits.h"
#include "engine/Log.h"

namespace plk {

// Turns JPEG and PNG bytes into RGBA pixels, refusing unsuitable sizes before memory is reserved
// for them. A JPEG takes two steps, JpegSize for the header and DecodeJpegInto for the pixels, so
// a caller can supply its own memory; DecodeJpeg joins them for a new bitmap. All JPEG calls share
// one decompressor handle, which also holds the last error text. PNG decoding keeps its state in a
// local struct instead.
ImageCodecs::ImageCodecs() : jpeg_(tjInitDecompress()) {}

ImageCodecs::~ImageCodecs() {
  if (jpeg_) tjDestroy(static_cast<tjhandle>(jpeg_));
}

std::optional<ImageCodecs::Size> ImageCodecs::JpegSize(const Bytes& data) {
  if (!jpeg_ || data.empty()) {
    log::Warn(std::string("not a readable JPEG: ") + (jpeg_ ? "the file is empty" : "the JPEG decoder did not start"));
    return std::nullopt;
  }
  auto h = static_cast<tjhandle>(jpeg_);
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  // A header cut short reads "successfully", with no size and a warning of its own.
  if (tjDecompressHeader3(h, data.data(), static_cast<unsigned long>(data.size()), &width, &height, &subsampling,
                          &colorspace) != 0 ||
      width <= 0 || height <= 0) {
    // Fetched before another call on the handle can replace it. When only the size was missing the
    // text can be "No error", which would tell the log's reader nothing.
    const std::string reason = tjGetErrorStr2(h);
    log::Warn("not a readable JPEG: " + (reason == "No error" ? std::string("its header gives no size") : reason));
    return std::nullopt;
  }
  if (std::string problem = PictureSizeProblem(width, height); !problem.empty()) {
    log::Warn("JPEG refused: " + problem);
    return std::nullopt;
  }
  return Size{width, height};
}

// Call it only after JpegSize succeeded on the same data, and with the size it gave: the handle is
// not checked again here. `pixels` must have room for `size.height` rows, `pitch` bytes apart.
bool ImageCodecs::DecodeJpegInto(const Bytes& data, uint8_t* pixels, int pitch, Size size) {
  auto h = static_cast<tjhandle>(jpeg_);
  // A damaged file decodes with a warning, and libjpeg-turbo still writes every row.
  if (tjDecompress2(h, data.data(), static_cast<unsigned long>(data.size()), pixels, size.width, pitch, size.height,
                    TJPF_RGBA, TJFLAG_ACCURATEDCT) != 0 &&
      tjGetErrorCode(h) == TJERR_FATAL) {
    log::Warn(std::string("JPEG decoding failed: ") + tjGetErrorStr2(h));
    return false;
  }
  return true;
}

std::optional<Bitmap> ImageCodecs::DecodeJpeg(const Bytes& data) {
  const std::optional<Size> size = JpegSize(data);
  if (!size) return std::nullopt;
  Bitmap bitmap(size->width, size->height, Bitmap::Uninitialised{});  // every pixel is written
  // Rows are packed without gaps, four bytes a pixel: a width of 100 gives a pitch of 400.
  if (!DecodeJpegInto(data, bitmap.rgba.data(), size->width * 4, *size)) return std::nullopt;
  return bitmap;
}

std::optional<Bitmap> ImageCodecs::DecodePng(const Bytes& data) {
  png_image image{};
  // libpng refuses an image struct whose version is not set.
  image.version = PNG_IMAGE_VERSION;
  if (data.empty() || !png_image_begin_read_from_memory(&image, data.data(), data.size())) {
    log::Warn(std::string("not a readable PNG: ") + (data.empty() ? "the file is empty" : image.message));
    png_image_free(&image);
    return std::nullopt;
  }
  // Only the header has been read so far, so an oversized picture is turned away before its bitmap
  // is allocated.
  if (std::string problem = PictureSizeProblem(image.width, image.height); !problem.empty()) {
    log::Warn("PNG refused: " + problem);
    png_image_free(&image);
    return std::nullopt;
  }
  // Set after the header is read, because that step fills in the file's own format; the final read
  // converts whatever the file holds to this one.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height), Bitmap::Uninitialised{});
  // A row stride of 0 means tightly packed rows, as Bitmap lays them out. On success this call
  // also frees libpng's reading state.
  if (!png_image_finish_read(&image, nullptr, bitmap.rgba.data(), 0, nullptr)) {
    log::Warn(std::string("PNG decoding failed: ") + image.message);
    png_image_free(&image);
    return std::nullopt;
  }
  return bitmap;
}

}  // namespace plk
