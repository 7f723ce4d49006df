// Fuzz entry for the picture readers (JPEG and PNG headers, then their pixels). clang's libFuzzer drives
// it (tools/fuzz.sh picture); the normal test run replays the seed corpus and every crash found so far.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "backends/shared/DiskFiles.h"
#include "backends/shared/ImageCodecs.h"
#include "backends/shared/PictureLimits.h"
#include "engine/Log.h"

namespace {

// A refusal always says why; a picture taken is within the limit and has all its pixels.
int ReadPicture(const uint8_t* data, size_t size) {
  static plk::ImageCodecs codecs;
  const plk::Bytes bytes(data, data + size);
  int warnings = 0;
  plk::log::Sink previous = plk::log::SetSink([&](plk::log::Level level, std::string_view) {
    if (level >= plk::log::Level::Warning) ++warnings;
  });
  auto check = [&](const std::optional<plk::Bitmap>& bitmap) {
    if (!bitmap) {
      if (warnings == 0) __builtin_trap();
      return;
    }
    const int64_t pixels = int64_t{bitmap->width} * bitmap->height;
    if (!plk::PictureSizeProblem(bitmap->width, bitmap->height).empty()) __builtin_trap();
    if (bitmap->rgba.size() != static_cast<size_t>(pixels) * 4) __builtin_trap();
  };
  if (auto header = codecs.JpegSize(bytes)) {
    if (!plk::PictureSizeProblem(header->width, header->height).empty()) __builtin_trap();
  } else if (warnings == 0) {
    __builtin_trap();
  }
  warnings = 0;
  check(codecs.DecodeJpeg(bytes));
  warnings = 0;
  check(codecs.DecodePng(bytes));
  plk::log::SetSink(std::move(previous));
  return 0;
}

}  // namespace

#ifdef PLINKETO_FUZZING
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return ReadPicture(data, size); }
#else
namespace {
TEST(PictureReaderFuzzReplay, SeedCorpusAndKnownCrashesRunClean) {
  int files = 0;
  for (const char* folder : {"corpus/picture", "crashes/picture"}) {
    for (auto& entry :
         std::filesystem::directory_iterator(std::string(PLINKETO_SOURCE_DIR) + "/tests/fuzz/" + folder)) {
      if (!entry.is_regular_file() || entry.path().filename() == ".gitkeep") continue;
      auto bytes = plk::ReadWholeFile(entry.path().string());
      ASSERT_TRUE(bytes) << entry.path();
      ReadPicture(bytes->data(), bytes->size());
      ++files;
    }
  }
  EXPECT_GE(files, 6);
}
}  // namespace
#endif
