// Fuzz entry for the save reader. clang's libFuzzer drives it (tools/fuzz.sh save); the normal test
// run replays the seed corpus and every crash found so far through the same function.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "backends/shared/DiskFiles.h"
#include "state/LoadnSAv.h"
#include "state/SaveRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto saved = plk::save_record::Decode(plk::Bytes(data, data + size), error);
  // A refusal always says why; an accepted file always writes back to the same record.
  if (!saved && error.empty()) __builtin_trap();
  if (saved && !plk::save_record::Decode(plk::save_record::Encode(*saved), error)) __builtin_trap();
  return 0;
}

#ifndef PLINKETO_FUZZING
namespace {
TEST(SaveReaderFuzzReplay, SeedCorpusAndKnownCrashesRunClean) {
  int files = 0;
  for (const char* folder : {"corpus/save", "crashes/save"}) {
    for (auto& entry :
         std::filesystem::directory_iterator(std::string(PLINKETO_SOURCE_DIR) + "/tests/fuzz/" + folder)) {
      if (!entry.is_regular_file() || entry.path().filename() == ".gitkeep") continue;
      auto bytes = plk::ReadWholeFile(entry.path().string());
      ASSERT_TRUE(bytes);
      LLVMFuzzerTestOneInput(bytes->data(), bytes->size());
      ++files;
    }
  }
  EXPECT_GE(files, 3);
}
}  // namespace
#endif
