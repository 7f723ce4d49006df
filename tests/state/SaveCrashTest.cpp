// A save killed at any moment leaves the old file or the new one, whole: child processes save in a
// loop, two at once, and are killed at random points; the file must always decode.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "backends/headless/TemporaryFolder.h"
#include "backends/shared/DiskFiles.h"
#include "state/LoadnSAv.h"
#include "state/SaveRecord.h"

using namespace plk;

namespace {

TEST(SaveCrashTest, KillingASaveMidwayNeverLeavesADamagedFile) {
  const headless::TemporaryFolder dir("plinketo-crash");
  const std::string path = dir.Path() + "/Plinketo.dat";
  LoadnSAv::DataGame a, b;
  a.PlayerLevel = {1, 1};
  b.PlayerLevel = {2, 2};
  b.Records[1][3] = 99999;
  const Bytes bytes_a = save_record::Encode(a), bytes_b = save_record::Encode(b);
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
    auto decoded = save_record::Decode(*content, error);
    ASSERT_TRUE(decoded) << "round " << round << ": " << error;
    EXPECT_TRUE(*decoded == a || *decoded == b) << "round " << round;
  }
}

}  // namespace
