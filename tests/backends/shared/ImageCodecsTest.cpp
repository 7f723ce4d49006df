// Picture decoding: files claiming more pixels than the game takes are refused from their header, with the reason.
#include <gtest/gtest.h>

#include <string>

#include "backends/shared/DiskFiles.h"
#include "backends/shared/ImageCodecs.h"
#include "backends/shared/PictureLimits.h"
#include "support/ExpectLog.h"

using namespace plk;

namespace {

// Builds tiny JPEG and PNG files in memory whose headers claim a chosen width and height, and
// checks which sizes the decoder takes. The Append helpers write big-endian numbers, from which
// JpegHeader and PngHeader assemble files that claim huge pictures in under 200 bytes. A refusal
// is expected in two ways at once: an empty result and a logged warning that gives the reason. The
// last test turns to what must pass: sizes exactly at the limit and one real photograph.
void Append16(Bytes& out, int value) {
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

void Append32(Bytes& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A baseline JPEG's header up to its scan, with no scan data: all a reader needs to know the size.
Bytes JpegHeader(int width, int height) {
  Bytes out = {0xFF, 0xD8, 0xFF, 0xDB};  // start, quantisation table
  // A JPEG segment's length counts its own two bytes: 2 + 1 for the table number + 64 entries =
  // 67.
  Append16(out, 67);
  out.push_back(0);
  out.insert(out.end(), 64, 1);
  out.insert(out.end(), {0xFF, 0xC0});  // baseline frame: one grey component
  // 2 length bytes, 1 for precision, 2 for height, 2 for width, 1 for the component count and 3
  // for the component make 11.
  Append16(out, 11);
  out.push_back(8);
  // The frame header stores height before width, the reverse of this function's parameters.
  Append16(out, height);
  Append16(out, width);
  out.insert(out.end(), {1, 1, 0x11, 0});
  out.insert(out.end(), {0xFF, 0xDA});  // scan
  Append16(out, 8);
  out.insert(out.end(), {1, 1, 0, 0, 63, 0});
  out.insert(out.end(), {0xFF, 0xD9});
  return out;
}

// PNG's checksum, worked out bit by bit without a table. The mask `0u - (crc & 1u)` is all ones
// when the low bit is set and zero otherwise, so the polynomial is mixed in without a branch.
uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void AppendChunk(Bytes& out, const char* type, const Bytes& data) {
  Append32(out, static_cast<uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length, so it has to start here.
  const size_t chunk = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Append32(out, Crc32(out.data() + chunk, out.size() - chunk));
}

// A PNG's signature and header chunk, RGBA at 8 bits, then empty image data: all a reader needs to know the size.
Bytes PngHeader(uint32_t width, uint32_t height) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  Append32(header, width);
  Append32(header, height);
  // With the two sizes this makes the 13 bytes that an IHDR chunk must have.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  AppendChunk(out, "IHDR", header);
  AppendChunk(out, "IDAT", {});
  AppendChunk(out, "IEND", {});
  return out;
}

struct Refused {
  const char* what;
  Bytes file;
  const char* reason;
};

TEST(ImageCodecsTest, PicturesLargerThanTheLimitAreRefusedFromTheirHeader) {
  // 4096 x 1024 is 4,194,304 pixels, exactly the limit; 4097 x 1024 is 1024 more, the smallest
  // excess tried here.
  const Refused cases[] = {
      {"JPEG 8192 x 8192", JpegHeader(8192, 8192),
       "JPEG refused: a picture of 8192 x 8192 is larger than 4 megapixels"},
      {"JPEG 20000 x 20000", JpegHeader(20000, 20000),
       "JPEG refused: a picture of 20000 x 20000 is larger than 4 megapixels"},
      {"JPEG 4097 x 1024, one row too long", JpegHeader(4097, 1024), "is larger than 4 megapixels"},
      {"PNG 8192 x 8192", PngHeader(8192, 8192), "PNG refused: a picture of 8192 x 8192 is larger than 4 megapixels"},
      {"PNG 20000 x 20000", PngHeader(20000, 20000),
       "PNG refused: a picture of 20000 x 20000 is larger than 4 megapixels"},
  };
  ImageCodecs codecs;
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_LT(c.file.size(), 200u);
    test::ExpectLog refused(log::Level::Warning, c.reason);
    // A JPEG starts with 0xFF and a PNG with 0x89, so the first byte tells which decoder to call.
    if (c.file[0] == 0xFF) {
      EXPECT_FALSE(codecs.JpegSize(c.file));
      EXPECT_FALSE(codecs.DecodeJpeg(c.file));
    } else {
      EXPECT_FALSE(codecs.DecodePng(c.file));
    }
  }
}

TEST(ImageCodecsTest, AFileThatIsNoPictureSaysWhatIsWrong) {
  ImageCodecs codecs;
  test::ExpectLog empty(log::Level::Warning, "not a readable JPEG: the file is empty");
  EXPECT_FALSE(codecs.DecodeJpeg({}));
  test::ExpectLog page(log::Level::Warning, "not a readable JPEG: Not a JPEG file");
  const std::string html = "<!DOCTYPE html><html><body>Sign in to the network</body></html>";
  EXPECT_FALSE(codecs.DecodeJpeg(Bytes(html.begin(), html.end())));
}

TEST(ImageCodecsTest, APictureAtTheLimitIsTakenAndAPhotographStillDecodes) {
  // 2048 x 2048 and 4194304 x 1 have the same number of pixels, so these two lines show that the
  // product is limited and not the length of a side.
  EXPECT_EQ(PictureSizeProblem(2048, 2048), "");
  EXPECT_EQ(PictureSizeProblem(4 * 1024 * 1024, 1), "");
  EXPECT_NE(PictureSizeProblem(0, 512), "");
  ImageCodecs codecs;
  auto size = codecs.JpegSize(JpegHeader(2048, 2048));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 2048);

  auto photo = ReadWholeFile(std::string(PLINKETO_SOURCE_DIR) + "/assets/StreamingAssets/Pomme0.jpg");
  ASSERT_TRUE(photo);
  auto bitmap = codecs.DecodeJpeg(*photo);
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->width, 512);
  EXPECT_EQ(bitmap->height, 512);
  EXPECT_EQ(bitmap->rgba.size(), 512u * 512u * 4u);
}

}  // namespace
