// The desktop's data folder: where it is, how it is made, one game at a time in it, and the files the
// start needs (fonts) or appends to (analytics) when something else stands under their names.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "SdlTestSupport.h"
#include "backends/sdl/Assets.h"
#include "backends/sdl/DataFolderLock.h"
#include "backends/sdl/PrefPath.h"
#include "backends/sdl/TtfFontMetrics.h"
#include "backends/shared/DiskFiles.h"
#include "backends/shared/JsonLinesAnalytics.h"
#include "state/LoadnSAv.h"
#include "state/SaveRecord.h"
#include "support/ExpectLog.h"

using namespace plk;
using namespace plk::sdl::testing;
namespace fs = std::filesystem;

namespace {

// Tests the desktop's data folder with real files, processes and signals. The environment or a
// given path decides the folder, and a DataFolderLock then takes it, which keeps a second process
// out and clears leftover temporary files. Other tests put a link, a FIFO or junk bytes where the
// lock, the analytics or a font is expected, and check that these are refused and link targets
// stay unchanged. Each test works in its own ScratchDir, and those about two games use child
// processes.
TEST(DataFolderTest, OnlyAnAbsoluteXdgDataHomeIsUsed) {
  ScratchDir home;
  const std::string fallback = home.Path() + "/.local/share/Vornholt/Plinketo";
  struct Row {
    std::optional<std::string> xdg;
    std::string folder;
  };
  const Row rows[] = {
      {std::nullopt, fallback},
      {"", fallback},
      {"relative/data", fallback},
      {"./data", fallback},
      {home.Path() + "/xdg", home.Path() + "/xdg/Vornholt/Plinketo"},
  };
  // HOME points into the scratch folder for the whole loop, so the fallback rows never touch the
  // data of whoever runs the test.
  ScopedEnv home_env("HOME", home.Path());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.xdg.value_or("(unset)"));
    ScopedEnv xdg("XDG_DATA_HOME", row.xdg);
    EXPECT_EQ(sdl::PersistentFolder(), row.folder);
    if (row.xdg) {
      // Values that are ignored must survive the call too. The unset row is skipped because it has
      // no string to compare.
      EXPECT_STREQ(std::getenv("XDG_DATA_HOME"), row.xdg->c_str()) << "put back for other programs";
    }
  }
  // Had "relative/data" been used, it would have been resolved against the current folder and left
  // a "relative" entry there.
  EXPECT_FALSE(fs::exists(fs::current_path() / "relative")) << "nothing made below the current folder";
}

TEST(DataFolderTest, DataDirFoldersAreMadeForThePlayerAloneAndAFileInTheWayIsAClearError) {
  ScratchDir scratch;
  const std::string nested = scratch.Path() + "/a/b/c";
  const mode_t old_mask = ::umask(0);  // the mode must come from the game
  // One call makes all three missing levels, and the trailing slash is gone from the returned
  // path.
  EXPECT_EQ(sdl::PersistentFolder(nested + "/"), nested);
  ::umask(old_mask);
  // The parents are checked as well as the last folder: each level has to be exactly 0700.
  for (const std::string& folder : {scratch.Path() + "/a", scratch.Path() + "/a/b", nested})
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;

  std::ofstream(scratch.Path() + "/file") << "x";
  // A regular file stands where a parent folder is needed, so creation has to fail. The exception
  // is caught by hand because its text must name the whole requested path.
  try {
    sdl::PersistentFolder(scratch.Path() + "/file/data");
    ADD_FAILURE() << "a data folder under a file was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("cannot use " + scratch.Path() + "/file/data as the data folder"),
              std::string::npos)
        << e.what();
  }
}

TEST(DataFolderTest, ASecondProcessOnTheFolderIsToldTheGameIsRunningUntilTheFirstLetsGo) {
  ScratchDir data;
  // The child's answer as its exit status: 0 locked, 1 already running, 2 another failure.
  auto try_in_child = [&] {
    const pid_t child = fork();
    if (child == 0) {
      try {
        // The child makes its own lock object, which has to open the lock file anew; the
        // descriptor inherited through fork belongs to the parent's lock and would not conflict
        // with it.
        sdl::DataFolderLock lock(data.Path());
        // _exit skips the destructors and exit handlers copied from the parent, so the child can
        // neither delete the scratch folder nor flush the test's output a second time.
        _exit(0);
      } catch (const sdl::AlreadyRunning&) {
        _exit(1);
      } catch (...) {
        _exit(2);
      }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal gives -1, which matches none of the three answers.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  {
    sdl::DataFolderLock first(data.Path());
    EXPECT_EQ(try_in_child(), 1);
    struct stat info {};
    ASSERT_EQ(::stat((data.Path() + "/plinketo.lock").c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries, leaving read and write for the
    // owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
  }
  EXPECT_EQ(try_in_child(), 0) << "the folder is free once the first game is gone";
}

TEST(DataFolderTest, ALockNameThatIsALinkIsRefused) {
  ScratchDir data;
  std::ofstream(data.Path() + "/victim") << "keep";
  fs::create_symlink(data.Path() + "/victim", data.Path() + "/plinketo.lock");
  EXPECT_THROW(sdl::DataFolderLock lock(data.Path()), std::runtime_error);
  // Four bytes is the length of "keep": the link's target was neither truncated nor written to.
  EXPECT_EQ(fs::file_size(data.Path() + "/victim"), 4u);
}

TEST(DataFolderTest, TheGameThatTakesTheFolderClearsWhatAKilledSaveLeftHalfWritten) {
  ScratchDir data;
  const std::string folder = data.Path();
  // A leftover is a name with ".tmp." and exactly six characters after it, such as "a1B2c3".
  // "toolong1" has eight and "notes.tmp" has nothing after it, so both stay, as do the save itself
  // and its ".bad" copy.
  for (const char* name : {"Plinketo.dat", "Plinketo.dat.tmp.a1B2c3", "prefs.txt.tmp.XyZ123", "Plinketo.dat.bad",
                           "notes.tmp", "Plinketo.dat.tmp.toolong1"})
    std::ofstream(folder + "/" + name) << "x";
  std::ofstream(folder + "/victim") << "keep";
  fs::create_symlink(folder + "/victim", folder + "/Plinketo.dat.tmp.LiNk00");
  { sdl::DataFolderLock lock(folder); }
  // symlink_status looks at the name itself and not at what it leads to, so a link left behind
  // would count as present whatever its target.
  for (const char* gone : {"Plinketo.dat.tmp.a1B2c3", "prefs.txt.tmp.XyZ123", "Plinketo.dat.tmp.LiNk00"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder + "/" + gone))) << gone;
  for (const char* kept : {"Plinketo.dat", "Plinketo.dat.bad", "notes.tmp", "Plinketo.dat.tmp.toolong1", "victim"})
    EXPECT_TRUE(fs::exists(folder + "/" + kept)) << kept;
  // Clearing the planted link removes only the link, never the file behind it.
  EXPECT_EQ(fs::file_size(folder + "/victim"), 4u);
}

// The real game, started twice on one folder: the second says so and leaves, the first plays on and
// keeps its progress.
TEST(DataFolderTest, TheSecondGameOnAFolderSaysTheFirstIsRunningAndExitsCleanly) {
  ScratchDir data;
  LoadnSAv::DataGame saved;
  saved.PlayerLevel = {7, 3};
  // The save is written before either game starts, so finding {7, 3} at the end shows that it
  // survived both processes and the first one's exit.
  ASSERT_TRUE(WriteFileAtomically(data.Path() + "/Plinketo.dat", save_record::Encode(saved)));
  const std::string log = data.Path() + "/first.err";

  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    // Set after the fork, so only the child's environment changes. The dummy driver lets the game
    // open its window without a display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!std::freopen(log.c_str(), "w", stderr)) _exit(3);
    // execl is variadic, so the terminator must be a null of pointer type; a bare 0 or NULL might
    // be passed as an integer.
    execl(PLINKETO_GAME_BINARY, PLINKETO_GAME_BINARY, "--data-dir", data.Path().c_str(), static_cast<char*>(nullptr));
    // Reached only if execl failed. The status is then 3, so the check for a clean exit cannot
    // mistake this for a game that ran.
    _exit(3);
  }
  // Waits for the first game to hold the folder: the lock is free until then.
  bool held = false;
  // At most 600 tries with 50 ms between them, so about 30 seconds before the test gives up.
  for (int tries = 0; tries < 600 && !held; ++tries) {
    // Opened without O_CREAT, so the probe never makes the lock file itself; until the game has
    // made it, the try counts as not held.
    const int fd = ::open((data.Path() + "/plinketo.lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      // LOCK_NB makes the call return at once. It fails while another process has the lock; if it
      // succeeds, closing the descriptor gives the lock straight back.
      held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
      ::close(fd);
    }
    if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(held) << "the first game never took the folder";

  // popen passes on only standard output, so 2>&1 brings the error stream, where a log may go,
  // into the same pipe. The quotes keep paths with spaces whole.
  const std::string command =
      std::string("SDL_VIDEODRIVER=dummy '") + PLINKETO_GAME_BINARY + "' --data-dir '" + data.Path() + "' 2>&1";
  FILE* second = ::popen(command.c_str(), "r");
  ASSERT_TRUE(second);
  std::string printed;
  char buffer[256];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, second)) printed.append(buffer, n);
  // The output is read to its end before the pipe is closed; closing earlier could end the second
  // game with SIGPIPE and spoil its status.
  const int status = ::pclose(second);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << printed;
  EXPECT_NE(printed.find("the game is already running with the data folder " + data.Path()), std::string::npos)
      << printed;

  kill(first, SIGTERM);  // as a desktop session ends it: the window closes, the game saves
  int first_status = 0;
  waitpid(first, &first_status, 0);
  // WIFEXITED is false for a process the signal killed, so this passes only if the game turned
  // SIGTERM into an orderly exit.
  EXPECT_TRUE(WIFEXITED(first_status) && WEXITSTATUS(first_status) == 0);
  std::string error;
  // Read after waitpid, when the first game can no longer be writing.
  const auto bytes = ReadWholeFile(data.Path() + "/Plinketo.dat", OWN_FILE_LIMIT);
  ASSERT_TRUE(bytes);
  const auto kept = save_record::Decode(*bytes, error);
  ASSERT_TRUE(kept) << error;
  EXPECT_EQ(kept->PlayerLevel, (std::array<int, 2>{7, 3})) << "the first game's progress is intact";
}

TEST(DataFolderTest, AnalyticsNeverAppendThroughALinkAndMakeAPrivateFile) {
  ScratchDir data;
  const std::string path = data.Path() + "/analytics.jsonl";
  {
    const mode_t old_mask = ::umask(0);
    // The temporary object is gone at the end of this statement, so the file is closed before its
    // mode is read. With the mask at 0, the 0600 has to come from the code that creates it.
    sdl::JsonLinesAnalytics(path).CustomEvent("first");
    ::umask(old_mask);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
  // create_symlink fails if the name exists, so the file from the first half has to go.
  fs::remove(path);
  std::ofstream(data.Path() + "/victim") << "keep";
  fs::create_symlink(data.Path() + "/victim", path);
  test::ExpectLog refused(log::Level::Warning, "analytics: cannot open " + path);
  // The event is dropped with the warning expected above, and nothing is thrown: analytics that
  // cannot be written must not stop the game.
  sdl::JsonLinesAnalytics(path).CustomEvent("planted");
  EXPECT_EQ(fs::file_size(data.Path() + "/victim"), 4u) << "the victim is untouched";
}

TEST(DataFolderTest, AFontThatCannotLoadStopsTheStartWithItsName) {
  ScratchDir fonts;
  const fs::path shipped = sdl::AssetsDir() + "/fonts";
  // The regular font is a good copy, so only the bold one can be the cause, and the error has to
  // name that path.
  fs::copy_file(shipped / "DejaVuSans.ttf", fonts.Path() + "/DejaVuSans.ttf");
  struct Row {
    const char* what;
    std::function<void(const std::string&)> plant;
    const char* thrown;
  };
  // The two rows fail at different stages. Junk in a regular file is read and then rejected as a
  // font, while a FIFO has to be refused by its type, since opening one for reading normally
  // blocks until a writer appears.
  const Row rows[] = {
      {"not a font", [](const std::string& p) { std::ofstream(p) << std::string(4096, 'x'); }, "cannot load the font"},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "missing font"},
  };
  const std::string bold = fonts.Path() + "/DejaVuSans-Bold.ttf";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    fs::remove(bold);
    row.plant(bold);
    std::optional<test::ExpectLog> logged;
    // Only the FIFO is also logged as an error, and the expectation must stand before the
    // constructor runs.
    if (fs::is_fifo(bold)) logged.emplace(log::Level::Error, "cannot read " + bold + ": not a regular file");
    try {
      sdl::TtfFontMetrics metrics(fonts.Path());
      ADD_FAILURE() << "started without a usable bold font";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(row.thrown), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(bold), std::string::npos) << e.what();
    }
  }
}

}  // namespace
