// The save file against a real .NET BinaryFormatter (Mono): it reads what we write, we read what it
// writes, and for the same values both write the same bytes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <sstream>

#include "backends/shared/DiskFiles.h"
#include "engine/Nrbf.h"
#include "state/LoadnSAv.h"

using namespace plk;
namespace fs = std::filesystem;

namespace {

// Runs a program without a shell and returns what it printed, or nothing if it failed.
std::optional<std::string> RunProgram(std::vector<std::string> argv) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return std::nullopt;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipe_fds[1], STDOUT_FILENO);
    close(pipe_fds[0]);
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  close(pipe_fds[1]);
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = read(pipe_fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  close(pipe_fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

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
  if (!read.record) return "unreadable: " + read.error;
  std::ostringstream out;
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
  static void SetUpTestSuite() {
    dir_ = new std::string(fs::temp_directory_path() / ("plinketo-peer-" + std::to_string(getpid())));
    fs::create_directories(*dir_);
    // The assembly must be named "Assembly-CSharp" for the formatter to find "LoadnSAv+DataGame".
    built_ = RunProgram({"mcs", "-nologo", "-out:" + *dir_ + "/Assembly-CSharp.exe",
                  std::string(PLINKETO_SOURCE_DIR) + "/tests/interop/SavePeer.cs"})
                 .has_value();
  }
  static void TearDownTestSuite() {
    fs::remove_all(*dir_);
    delete dir_;
  }
  void SetUp() override { ASSERT_TRUE(built_) << "the C# peer did not build: is mono-devel installed (mcs, mono)?"; }

  static std::optional<std::string> Peer(std::vector<std::string> args) {
    args.insert(args.begin(), {"mono", *dir_ + "/Assembly-CSharp.exe"});
    return RunProgram(args);
  }
  static std::string Path(const std::string& name) { return *dir_ + "/" + name; }

  static inline std::string* dir_ = nullptr;
  static inline bool built_ = false;
};

TEST_F(DotNetPeerTest, DotNetReadsEveryMemberWeWrite) {
  for (const auto& values : {LoadnSAv::Capture(GameData{}), Full()}) {
    Bytes ours = LoadnSAv::Encode(values);
    ASSERT_TRUE(WriteFileAtomically(Path("ours.dat"), ours));
    auto printed = Peer({"read", Path("ours.dat")});
    ASSERT_TRUE(printed) << "the formatter refused our file";
    EXPECT_EQ(*printed, Show(ours));
  }
}

TEST_F(DotNetPeerTest, WeReadExactlyWhatDotNetWrites) {
  ASSERT_TRUE(Peer({"write", Path("theirs.dat"), "full"}));
  std::string error;
  auto decoded = LoadnSAv::Decode(*ReadWholeFile(Path("theirs.dat")), error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_TRUE(*decoded == Full());
  EXPECT_EQ(Show(*ReadWholeFile(Path("theirs.dat"))), Show(LoadnSAv::Encode(Full())));
}

TEST_F(DotNetPeerTest, OurFilesAreByteForByteTheFormattersOwn) {
  for (const char* variant : {"defaults", "full"}) {
    ASSERT_TRUE(Peer({"write", Path("golden.dat"), variant}));
    Bytes theirs = *ReadWholeFile(Path("golden.dat"));
    Bytes ours = LoadnSAv::Encode(std::string(variant) == "full" ? Full() : LoadnSAv::Capture(GameData{}));
    EXPECT_EQ(ours, theirs) << variant;
  }
}

}  // namespace
