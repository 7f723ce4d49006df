// What the game meets under its files' names when someone else put it there: folders, FIFOs, links,
// huge files. Each is refused at once and left as it was; nothing is followed, nothing waits.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "backends/headless/Headless.h"
#include "backends/shared/DiskFiles.h"
#include "support/ExpectLog.h"

using namespace plk;
using plk::headless::Headless;
namespace fs = std::filesystem;

namespace {

// These tests plant something other than a plain file where the game keeps its save, preferences
// or photographs, then read or write through the same calls the game makes. Each unreadable thing
// must give an empty result and a log line naming the reason. Headless supplies the folders, so
// every test plants into its host's own paths. The later tests turn to writing: a shut folder, a
// planted temporary name, and the mode of a finished save.
struct Planted {
  const char* what;
  std::function<void(const std::string& path)> plant;
  const char* logged;  // the reason the reader gives
};

// Each plant expects a free path in an existing folder. The photograph test takes the first two
// rows by index, so the folder and the FIFO must stay at the front.
const Planted PLANTED[] = {
    {"a folder", [](const std::string& p) { fs::create_directory(p); }, "not a regular file"},
    {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
    {"a dangling link", [](const std::string& p) { fs::create_symlink(p + ".nowhere", p); }, "it is a symbolic link"},
    {"a link to a good file",
     [](const std::string& p) {
       // The target is readable, so the refusal can only come from the link itself, not from a
       // failed read behind it.
       std::ofstream(p + ".real") << "level=3\n";
       fs::create_symlink(p + ".real", p);
     },
     "it is a symbolic link"},
    {"a 100 GB sparse file",
     [](const std::string& p) {
       // The stream closes at the end of this statement, before truncate stretches the file to 100
       // × 2^30 bytes. Nothing more is written, so the row costs almost no disk.
       std::ofstream(p).put('x');
       ASSERT_EQ(::truncate(p.c_str(), 100LL << 30), 0);
     },
     "larger than 65536 bytes"},
};

// The same thing, seen without following it: what it is and, for a file, its size.
std::string Describe(const std::string& path) {
  // lstat, because stat would describe a link's target and fail on the dangling one.
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return "gone";
  // A regular file of 7 bytes gives "32768/7" on Linux. Other kinds report size 0, since theirs
  // says nothing about lost content.
  return std::to_string(info.st_mode & S_IFMT) + "/" + std::to_string(S_ISREG(info.st_mode) ? info.st_size : 0);
}

TEST(BadFilesTest, TheSaveNameHoldingSomethingElseIsUnusableAtOnceAndLeftAsItWas) {
  for (const Planted& row : PLANTED) {
    SCOPED_TRACE(row.what);
    Headless host;  // a fresh per-user folder for each row
    Files& files = host.GetFiles();
    const std::string save = files.PersistentDataPath() + "/Plinketo.dat";
    row.plant(save);
    const std::string before = Describe(save);
    EXPECT_TRUE(files.Exists(save)) << "seen, so the game sets it aside instead of writing over it unseen";
    {
      test::ExpectLog refused(log::Level::Error, "cannot read " + save + ": " + row.logged);
      EXPECT_FALSE(files.ReadAll(save).has_value());
    }
    {
      // The direct reader with the limit passed in must give the same reason as ReadAll, which
      // works out its limit alone.
      test::ExpectLog refused(log::Level::Error, "cannot read " + save + ": " + row.logged);
      EXPECT_FALSE(ReadWholeFile(save, OWN_FILE_LIMIT).has_value());
    }
    EXPECT_EQ(Describe(save), before) << "nothing lost";
  }
}

// ReadAll is given no limit, so it has to tell the two kinds apart by path: 65536 bytes pass in
// the player's folder, while 65537 pass among the game's data.
TEST(BadFilesTest, AFileOverItsLimitIsRefusedAndOneAtItIsRead) {
  Headless host;
  Files& files = host.GetFiles();
  const std::string own = files.PersistentDataPath() + "/prefs.txt";
  const std::string photo = files.DataPath() + "/big.jpg";
  std::ofstream(own) << std::string(OWN_FILE_LIMIT, 'a');
  std::ofstream(photo) << std::string(OWN_FILE_LIMIT + 1, 'b');
  EXPECT_EQ(files.ReadAll(own)->size(), OWN_FILE_LIMIT);
  EXPECT_EQ(files.ReadAll(photo)->size(), OWN_FILE_LIMIT + 1) << "a photograph may be larger than a save";
  // Appending brings the file to 65537 bytes, one too many. The photograph below is opened without
  // append, so it is rewritten from empty to 2097153.
  std::ofstream(own, std::ios::app) << 'a';
  std::ofstream(photo) << std::string(PHOTOGRAPH_LIMIT + 1, 'b');
  test::ExpectLog own_refused(log::Level::Error, "cannot read " + own + ": larger than 65536 bytes");
  test::ExpectLog photo_refused(log::Level::Error, "cannot read " + photo + ": larger than 2097152 bytes");
  EXPECT_FALSE(files.ReadAll(own));
  EXPECT_FALSE(files.ReadAll(photo));
}

// Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a plain
// open would hang the test.
TEST(BadFilesTest, APreferenceFileThatIsAFifoGivesEmptyPreferencesAtOnce) {
  Headless host;
  const std::string path = host.GetFiles().PersistentDataPath() + "/prefs.txt";
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  test::ExpectLog refused(log::Level::Error, "cannot read " + path + ": not a regular file");
  // The expectation is already in place, so it hears a refusal logged by the constructor as well
  // as by the lookup.
  FilePrefs prefs(path);
  EXPECT_FALSE(prefs.HasKey("PlayerLevel0"));
}

TEST(BadFilesTest, APhotographThatIsAFolderOrAFifoGivesNothingEitherWay) {
  for (const Planted& row : {PLANTED[0], PLANTED[1]}) {
    SCOPED_TRACE(row.what);
    Headless host;
    Files& files = host.GetFiles();
    const std::string photo = files.DataPath() + "/StreamingAssets/cn2.jpg";
    fs::create_directories(files.DataPath() + "/StreamingAssets");
    row.plant(photo);
    test::ExpectLog refused(log::Level::Error, "cannot read " + photo + ": " + row.logged);
    EXPECT_FALSE(files.ReadAll(photo));
    bool answered = false;
    // Turns true only if the callback runs and carries no data, so a request that is never
    // answered fails too.
    files.RequestRead(photo, [&](std::optional<Bytes> data) { answered = !data; });
    host.Frame();
    EXPECT_TRUE(answered) << "answered with nothing, which the photograph screen shows as the neutral card";
  }
}

// The folder shut to the player (here: the game runs as another user than the folder's owner): the save
// and preferences read as nothing at once, and writing them fails cleanly without touching them.
TEST(BadFilesTest, AFolderThePlayerCannotReadGivesNothingAndLosesNothing) {
  Headless host;
  const std::string folder = host.GetFiles().PersistentDataPath();
  const std::string save = folder + "/Plinketo.dat";
  ASSERT_TRUE(WriteFileAtomically(save, Bytes{4, 5, 6}));
  ::chmod(folder.c_str(), 0);
  const uid_t stranger = ::geteuid() == 0 ? 65534 : ::geteuid();  // root reads anything: become nobody
  // A child does the reading because a process that gives up root this way cannot take it back,
  // and the parent still has to reopen the folder.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // 9 cannot be confused with a count of failures, which is at most 3.
    if (::setuid(stranger) != 0) _exit(9);
    log::SetSink([](log::Level, std::string_view) {});  // this process reports by its exit status only
    // Each line adds 1 if the call wrongly succeeds, so 0 means that both reads and the write were
    // refused.
    int failures = 0;
    failures += ReadWholeFile(save, OWN_FILE_LIMIT).has_value();
    failures += FilePrefs(folder + "/prefs.txt").HasKey("PlayerLevel0");
    failures += WriteFileAtomically(save, Bytes{1});
    // _exit skips destructors and exit handlers, so the child does not tear down its copy of the
    // host or the test runner.
    _exit(failures);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ::chmod(folder.c_str(), 0700);
  EXPECT_TRUE(WIFEXITED(status)) << "no read waited or crashed";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "something was read from or written into the shut folder";
  // The folder is open again by now. An empty result also differs from these bytes, so an
  // unreadable save fails here as well.
  EXPECT_EQ(ReadWholeFile(save), (Bytes{4, 5, 6})) << "nothing lost";
}

TEST(BadFilesTest, APlantedTemporaryNameIsNeverFollowedAndTheSaveIsWritten) {
  Headless host;
  const std::string folder = host.GetFiles().PersistentDataPath();
  const std::string save = folder + "/Plinketo.dat", victim = folder + "/victim";
  std::ofstream(victim) << "keep me";
  // The link sits on the save's name plus ".tmp", so a writer that opened that name plainly would
  // overwrite the victim.
  fs::create_symlink(victim, save + ".tmp");
  ASSERT_TRUE(WriteFileAtomically(save, Bytes{1, 2, 3}));
  EXPECT_EQ(ReadWholeFile(save), (Bytes{1, 2, 3}));
  EXPECT_EQ(ReadWholeFile(victim), (Bytes{'k', 'e', 'e', 'p', ' ', 'm', 'e'})) << "the victim is untouched";
  EXPECT_TRUE(fs::is_symlink(save + ".tmp")) << "the planted link is left, not written through";
  int others = 0;
  // "Plinketo.dat.tmp" has exactly 16 characters, so the planted link, the save and the victim are
  // not counted, but a temporary name with a longer suffix is.
  for (const auto& entry : fs::directory_iterator(folder)) others += entry.path().filename().string().size() > 16;
  EXPECT_EQ(others, 0) << "no temporary file is left behind";
}

TEST(BadFilesTest, FilesTheGameWritesAreThePlayersAlone) {
  Headless host;
  const std::string save = host.GetFiles().PersistentDataPath() + "/Plinketo.dat";
  // With a mask of 077, a file created as 0666 would still end up 0600 and hide a wrong mode. The
  // mask belongs to the whole process, so it is put back right after the write.
  const mode_t old_mask = ::umask(0);  // the mode must come from the game, not from a kind umask
  ASSERT_TRUE(WriteFileAtomically(save, Bytes{7}));
  ::umask(old_mask);
  EXPECT_EQ(fs::status(save).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
