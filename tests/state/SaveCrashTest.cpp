// A save killed at any moment leaves the old file or the new one, whole: child processes save in a
// loop, two at once, and are killed at random points; the file must always decode.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "backends/shared/DiskFiles.h"
#include "state/LoadnSAv.h"

using namespace plk;
namespace fs = std::filesystem;

namespace {

TEST(SaveCrashTest, KillingASaveMidwayNeverLeavesADamagedFile) {
  const fs::path dir = fs::temp_directory_path() / ("plinketo-crash-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "Plinketo.dat").string();
  LoadnSAv::DataGame a, b;
  a.PlayerLevel = {1, 1};
  b.PlayerLevel = {2, 2};
  b.Records[1][3] = 99999;
  const Bytes bytes_a = LoadnSAv::Encode(a), bytes_b = LoadnSAv::Encode(b);
  ASSERT_TRUE(WriteFileAtomically(path, bytes_a));

  std::mt19937 rng(1234);
  for (int round = 0; round < 40; ++round) {
    // Two writers: each one's temporary file must be its own, or one would rename the other's half.
    pid_t children[2];
    for (pid_t& child : children) {
      child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        for (int i = 0;; ++i) WriteFileAtomically(path, i % 2 ? bytes_a : bytes_b);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 3000));
    for (pid_t child : children) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
    }

    std::string error;
    auto content = ReadWholeFile(path);
    ASSERT_TRUE(content) << "round " << round;
    auto decoded = LoadnSAv::Decode(*content, error);
    ASSERT_TRUE(decoded) << "round " << round << ": " << error;
    EXPECT_TRUE(*decoded == a || *decoded == b) << "round " << round;
  }
  fs::remove_all(dir);
}

}  // namespace
