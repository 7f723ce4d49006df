// The save file against a real .NET BinaryFormatter (Mono): it reads what we write, we read what it
// writes, and for the same values both write the same bytes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <optional>
#include <sstream>

#include "backends/headless/TemporaryFolder.h"
#include "backends/shared/DiskFiles.h"
#include "engine/Nrbf.h"
#include "state/LoadnSAv.h"
#include "state/SaveRecord.h"

using namespace plk;

namespace {

// Runs a program without a shell and returns what it printed, or nothing if it failed.
std::optional<std::string> RunProgram(std::vector<std::string> argv) {
  // The pipe carries the child's standard output to this process. What the child writes to
  // standard error is not collected and goes where the test's own goes.
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return std::nullopt;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipe_fds[1], STDOUT_FILENO);
    close(pipe_fds[0]);
    // execvp wants an array of pointers closed by a null. The pointers lead into the strings of
    // `argv`, which stay alive until the program is replaced.
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when execvp fails. _exit ends the child at once, without running the exit
    // handlers and buffered output it inherited from the test, and the code 127 makes a missing
    // program count as a failure.
    _exit(127);
  }
  // The parent must give up its own writing end, or the read loop would wait for an end of file
  // that does not come.
  close(pipe_fds[1]);
  std::string out;
  char buf[4096];
  // Reads to the end before waiting for the child. In the other order a program that fills the
  // pipe would block on writing while this process blocked on waitpid.
  for (ssize_t n; (n = read(pipe_fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  close(pipe_fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

// Runs true, false, true and repeats every 3. Rows hold 4 values, so neighbouring rows differ:
// indices 0 to 3 give 1,0,1,1 and 4 to 7 give 0,1,1,0. A swapped or shifted row therefore shows.
bool Pattern(int i) { return i % 3 != 1; }

// The same values as the peer's Full().
LoadnSAv::DataGame Full() {
  LoadnSAv::DataGame d;
  d.RGPD = d.AskForRGPD = d.GoFirstShop = d.Rated = d.PlayMultiSTatut = d.UseContinue = true;
  d.TutoDone = {true, true};
  d.UsedBonus = {true, false, true, true};
  d.PlayerLevel = {17, 16};
  d.ReserveLife = INT_MAX;
  d.ReserveTime = INT_MIN;
  d.ReservePause = 123456789;
  d.ReserveNext = -1;
  for (int m = 0; m < 2; ++m)
    for (int s = 0; s < 4; ++s) {
      // Each cell gets its own number, such as 1207 for mode 1 and sub-mode 2, so a value in the
      // wrong place shows. The two far corners are then overwritten with the limits of int.
      d.Records[m][s] = 1000 * m + 100 * s + 7;
      d.PlayNumber[m][s] = -(m * 4 + s) - 1;
      d.Trophy[m][s] = Pattern(m * 4 + s);
      d.PlayStatus[m][s] = !Pattern(m * 4 + s);
      for (int k = 0; k < 4; ++k) d.PalierStatus[m][s][k] = Pattern(m * 16 + s * 4 + k);
    }
  d.Records[0][0] = INT_MAX;
  d.Records[1][3] = INT_MIN;
  d.Options = {true, true, false, true};
  d.MultiplayerLife = {99, 1};
  d.MultiLevelToWin = {5, 99};
  d.PlayMultiNumber = 2147483000;
  d.PalierMultiStatus = {false, true, true, true};
  d.UseContinueNumber = 42;
  d.ContinuePalier = {true, true, true, false};
  return d;
}

// "Name=v1,v2,..." per member, as the peer prints a record.
std::string Show(const Bytes& file) {
  auto read = nrbf::Read(file);
  // An unreadable file becomes text, so the comparison in the calling test fails with the reason
  // in its message.
  if (!read.record) return "unreadable: " + read.error;
  std::ostringstream out;
  // Handles the two kinds of value this record holds: Boolean is printed as 1 or 0, and anything
  // else is read as Int32.
  auto show = [](const nrbf::Value& v) {
    return v.type == nrbf::PrimitiveType::Boolean ? std::to_string(v.AsBool() ? 1 : 0) : std::to_string(v.AsInt32());
  };
  for (auto& m : read.record->members) {
    out << m.name << "=";
    if (auto* v = std::get_if<nrbf::Value>(&m.value)) {
      out << show(*v);
    } else {
      auto& items = std::get<nrbf::Array>(m.value).items;
      for (size_t i = 0; i < items.size(); ++i) out << (i ? "," : "") << show(items[i]);
    }
    out << "\n";
  }
  return out.str();
}

class DotNetPeerTest : public ::testing::Test {
 protected:
  // The peer is compiled once for the whole suite. The outcome is kept in `built_` and checked by
  // SetUp, so each test reports a failed build instead of running without a peer.
  static void SetUpTestSuite() {
    dir_.emplace("plinketo-peer");
    // The assembly must be named "Assembly-CSharp" for the formatter to find "LoadnSAv+DataGame".
    built_ = RunProgram({"mcs", "-nologo", "-out:" + dir_->Path() + "/Assembly-CSharp.exe",
                         std::string(PLINKETO_SOURCE_DIR) + "/tests/interop/SavePeer.cs"})
                 .has_value();
  }
  static void TearDownTestSuite() { dir_.reset(); }
  void SetUp() override { ASSERT_TRUE(built_) << "the C# peer did not build: is mono-devel installed (mcs, mono)?"; }

  static std::optional<std::string> Peer(std::vector<std::string> args) {
    args.insert(args.begin(), {"mono", dir_->Path() + "/Assembly-CSharp.exe"});
    return RunProgram(args);
  }
  static std::string Path(const std::string& name) { return dir_->Path() + "/" + name; }

  static inline std::optional<headless::TemporaryFolder> dir_;
  static inline bool built_ = false;
};

TEST_F(DotNetPeerTest, DotNetReadsEveryMemberWeWrite) {
  // The two records complement each other: the captured defaults of a new GameData, and one with
  // its fields filled by distinct and extreme values.
  for (const auto& values : {LoadnSAv::Capture(GameData{}), Full()}) {
    Bytes ours = save_record::Encode(values);
    ASSERT_TRUE(WriteFileAtomically(Path("ours.dat"), ours));
    auto printed = Peer({"read", Path("ours.dat")});
    ASSERT_TRUE(printed) << "the formatter refused our file";
    EXPECT_EQ(*printed, Show(ours));
  }
}

TEST_F(DotNetPeerTest, WeReadExactlyWhatDotNetWrites) {
  ASSERT_TRUE(Peer({"write", Path("theirs.dat"), "full"}));
  std::string error;
  auto decoded = save_record::Decode(*ReadWholeFile(Path("theirs.dat")), error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_TRUE(*decoded == Full());
  // The decoded records are already known to be equal. Comparing the printed forms also covers the
  // names and order of the members as they stand in the files.
  EXPECT_EQ(Show(*ReadWholeFile(Path("theirs.dat"))), Show(save_record::Encode(Full())));
}

TEST_F(DotNetPeerTest, OurFilesAreByteForByteTheFormattersOwn) {
  for (const char* variant : {"defaults", "full"}) {
    ASSERT_TRUE(Peer({"write", Path("golden.dat"), variant}));
    Bytes theirs = *ReadWholeFile(Path("golden.dat"));
    // The same two variants as the peer's, chosen by name. "defaults" is compared with a capture
    // of an untouched GameData.
    Bytes ours = save_record::Encode(std::string(variant) == "full" ? Full() : LoadnSAv::Capture(GameData{}));
    EXPECT_EQ(ours, theirs) << variant;
  }
}

}  // namespace
