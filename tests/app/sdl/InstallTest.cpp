// `cmake --install`: the launcher entry, the AppStream metadata and the installed game started from a moved prefix.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "backends/sdl/SdlTestSupport.h"
#include "backends/shared/DiskFiles.h"
#include "state/GameData.h"
#include "state/LoadnSAv.h"
#include "state/SaveRecord.h"

using namespace plk;
using plk::sdl::testing::ScratchDir;
namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

bool HasCommand(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a shell command with its standard output in `out` and its errors in `err` (or with the output); its exit status.
int Shell(const std::string& command, const fs::path& out, const fs::path& err = {}) {
  const std::string errors = err.empty() ? "2>&1" : "2>'" + err.string() + "'";
  const int status = std::system((command + " >'" + out.string() + "' " + errors).c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class InstallTest : public ::testing::Test {
 protected:
  // One installation for the whole suite: it copies about a thousand photographs.
  static void SetUpTestSuite() {
    scratch_ = std::make_unique<ScratchDir>();
    prefix_ = fs::path(scratch_->Path()) / "prefix";
    install_log_ = fs::path(scratch_->Path()) / "install.log";
    install_status_ = Shell(std::string("'") + PLINKETO_CMAKE + "' --install '" + PLINKETO_BUILD_DIR + "' --prefix '" +
                                prefix_.string() + "'",
                            install_log_);
  }
  static void TearDownTestSuite() { scratch_.reset(); }
  void SetUp() override { ASSERT_EQ(install_status_, 0) << ReadText(install_log_); }

  static fs::path Log(const std::string& name) { return fs::path(scratch_->Path()) / name; }

  static inline std::unique_ptr<ScratchDir> scratch_;
  static inline fs::path prefix_, install_log_;
  static inline int install_status_ = -1;
};

TEST_F(InstallTest, TheLauncherEntryIsValidAndItsIconIsInstalled) {
  const fs::path entry = prefix_ / "share/applications/com.vornholt.plinketo.desktop";
  std::istringstream lines(ReadText(entry));
  std::string icon;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("Icon=", 0) == 0) icon = line.substr(5);
  ASSERT_FALSE(icon.empty()) << "no Icon= in " << entry;
  // Desktops look the name up in the hicolor theme, in a folder named after the picture's size.
  const std::string png = ReadText(prefix_ / "share/icons/hicolor/256x256/apps" / (icon + ".png"));
  ASSERT_GE(png.size(), 24u) << "no 256x256 icon named " << icon;
  EXPECT_EQ(png.substr(1, 3), "PNG");
  auto be32 = [&](size_t at) {
    return (static_cast<uint8_t>(png[at]) << 24) | (static_cast<uint8_t>(png[at + 1]) << 16) |
           (static_cast<uint8_t>(png[at + 2]) << 8) | static_cast<uint8_t>(png[at + 3]);
  };
  EXPECT_EQ(be32(16), 256u);
  EXPECT_EQ(be32(20), 256u);

  if (!HasCommand("desktop-file-validate"))
    GTEST_SKIP() << "desktop-file-validate is not installed (Debian package desktop-file-utils): entry not validated";
  const fs::path log = Log("desktop-file-validate.log");
  EXPECT_EQ(Shell("desktop-file-validate '" + entry.string() + "'", log), 0) << ReadText(log);
  EXPECT_EQ(ReadText(log), "") << "hints or warnings";
}

TEST_F(InstallTest, TheAppStreamMetadataIsValidAndLaunchesTheInstalledEntry) {
  if (!HasCommand("appstreamcli"))
    GTEST_SKIP() << "appstreamcli is not installed (Debian package appstream): metadata not validated";
  // The tree check also finds the desktop entry the metadata names; --strict fails on warnings too.
  const fs::path log = Log("appstreamcli.log");
  EXPECT_EQ(Shell("appstreamcli validate-tree --no-net --strict '" + prefix_.string() + "'", log), 0) << ReadText(log);
}

TEST_F(InstallTest, TheInstalledGameFindsItsOwnAssetsAfterItsFolderIsMoved) {
  // A moved prefix proves the assets are found from the binary, not from a path fixed at build time.
  const fs::path moved = fs::path(scratch_->Path()) / "moved";
  fs::rename(prefix_, moved);
  struct MoveBack {
    fs::path from, to;
    ~MoveBack() {
      std::error_code ec;
      fs::rename(from, to, ec);
    }
  } move_back{moved, prefix_};

  // A returning player: consent given and the tutorial done, so the start ends on the main menu.
  const fs::path data = fs::path(scratch_->Path()) / "data";
  fs::create_directories(data);
  LoadnSAv::DataGame saved = LoadnSAv::Capture(GameData{});
  saved.RGPD = saved.AskForRGPD = true;
  saved.TutoDone = {true, true};
  ASSERT_TRUE(WriteFileAtomically((data / "Plinketo.dat").string(), save_record::Encode(saved)));

  // --debug adds the game's start-up check of every photograph, which names each one it cannot find.
  const fs::path out = Log("game.out"), err = Log("game.err");
  const std::string command = "cd / && env -u PLINKETO_ASSETS SDL_VIDEODRIVER=dummy '" +
                              (moved / "bin/plinketo").string() + "' --data-dir '" + data.string() +
                              "' --debug --time-start";
  EXPECT_EQ(Shell(command, out, err), 0) << ReadText(out) << ReadText(err);
  const std::string printed = ReadText(out);
  EXPECT_NE(printed.find("assets: " + (moved / "share/plinketo").string() + "\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("first-frame: "), std::string::npos) << printed;
  EXPECT_NE(printed.find("menu-ready: "), std::string::npos) << printed;
  EXPECT_EQ(printed.find("menu-ready: none"), std::string::npos) << printed;
  // A missing font stops the game; a missing interface picture is a warning; a missing photograph a line of dots.
  const std::string logged = ReadText(err);
  EXPECT_EQ(logged.find("error"), std::string::npos) << logged;
  EXPECT_EQ(logged.find("warning"), std::string::npos) << logged;
  EXPECT_EQ(logged.find("....."), std::string::npos) << logged;
}

}  // namespace
