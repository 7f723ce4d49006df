// Saving and loading progress across runs: first run, round trips, the mirror, damaged files.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "backends/headless/TemporaryFolder.h"
#include "backends/shared/DiskFiles.h"
#include "state/GameData.h"
#include "state/LoadnSAv.h"
#include "state/SaveRecord.h"
#include "support/ExpectLog.h"

using namespace plk;
namespace fs = std::filesystem;

namespace {

// One folder and one preference store that outlive each run, as a device's do.
struct LoadnSAvTest : ::testing::Test {
  // The order of these members matters. folder is read from scratch, so it comes after it; run
  // comes last and is therefore destroyed first, while the preference store it points to and the
  // folder it saves in still exist.
  headless::TemporaryFolder scratch{"plinketo-save"};
  const std::string folder = scratch.Path();
  headless::MemoryPrefs device_prefs;
  std::unique_ptr<headless::Headless> run;

  std::string SaveFile() const { return folder + "/Plinketo.dat"; }

  // Starts the game as a fresh process would: new record, load of the save.
  GameData& Start() {
    // The old run ends before the new host is built, as one process ends before the next begins.
    // Only the folder and device_prefs carry over.
    run.reset();
    headless::Options o;
    o.persistent_path = folder;
    // Passed by address, so what one run writes is what the next one reads.
    o.prefs = &device_prefs;
    run = std::make_unique<headless::Headless>(o);
    Settings settings;
    RegisterTemplates(run->GetEngine().GetTemplates(), settings);
    // Boot, unlike PrepareWithoutScreens in other tests, is used here because the start must load
    // the save.
    Boot(run->GetEngine(), settings);
    run->Frame();
    // The reference is good until the next Start, which destroys the record with its run.
    return *GameData::instance;
  }
  void Save() { LoadnSAv::instance->SaveGame(); }
  // Gives nothing both when the file cannot be read and when it does not decode; the reason is
  // dropped, so callers assert on the result before using it.
  std::optional<LoadnSAv::DataGame> FileContent() const {
    std::string error;
    auto bytes = ReadWholeFile(SaveFile());
    return bytes ? save_record::Decode(*bytes, error) : std::nullopt;
  }
};

TEST_F(LoadnSAvTest, FirstRunWritesTheDefaults) {
  GameData& d = Start();
  auto saved = FileContent();
  ASSERT_TRUE(saved);
  // No test code has called Save: the start itself writes the file. Comparing the whole record
  // covers the fields not named below.
  EXPECT_EQ(*saved, LoadnSAv::Capture(GameData{}));
  EXPECT_EQ(saved->PlayerLevel, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(saved->MultiplayerLife, (std::array<int, 2>{2, 2}));
  EXPECT_EQ(saved->MultiLevelToWin, (std::array<int, 2>{10, 10}));
  // The fallback of -1 tells a missing key from a stored value.
  EXPECT_EQ(device_prefs.GetInt("MultiLevelToWin1", -1), 10);
  EXPECT_FALSE(d.Options[0] || d.Options[1] || d.Options[2]);
}

TEST_F(LoadnSAvTest, ProgressSurvivesARestartAndTheMirrorFollowsEverySave) {
  GameData& d = Start();
  d.Level = {3, 1};
  d.Record[1][2] = 12;  // Reverse, Sudden Death
  d.TrophyWon[0][3] = true;
  d.PalierStatus[1][3][2] = true;
  d.Options = {true, false, true, true};
  d.ReserveNext = 4;
  Save();
  EXPECT_EQ(device_prefs.GetInt("PlayerLevel0"), 3);
  EXPECT_EQ(device_prefs.GetInt("PlayerLevel1"), 1);
  // The 12 in the key is the pair of indexes 1 and 2; the 12 expected is the value set above.
  EXPECT_EQ(device_prefs.GetInt("Records12"), 12);
  EXPECT_EQ(device_prefs.GetInt("Options2"), 1);
  // The fourth option and the trophies have no key in the mirror, so after the restart they can
  // come only from the file.
  EXPECT_FALSE(device_prefs.HasKey("Options3"));
  EXPECT_FALSE(device_prefs.HasKey("Trophy03"));

  // Ends the run that d belongs to; from here on the record is read through again.
  GameData& again = Start();
  EXPECT_EQ(again.Level, (std::array<int, 2>{3, 1}));
  EXPECT_EQ(again.Record[1][2], 12);
  EXPECT_TRUE(again.TrophyWon[0][3]) << "trophies come back through the file alone";
  EXPECT_TRUE(again.PalierStatus[1][3][2]);
  EXPECT_TRUE(again.Options[3]);
  EXPECT_EQ(again.ReserveNext, 4);
}

TEST_F(LoadnSAvTest, TheMirrorIsWrittenInItsOrder) {
  // A first run is enough: its save writes all the keys.
  Start();
  std::vector<std::string> keys;
  for (auto& [key, value] : device_prefs.values) keys.push_back(key);
  const std::vector<std::string> expected = {"RGPD",
                                             "AskForRGPD",
                                             "TutoDone0",
                                             "TutoDone1",
                                             "UsedBonus0",
                                             "UsedBonus1",
                                             "UsedBonus2",
                                             "UsedBonus3",
                                             "Rate",
                                             "Options0",
                                             "Options1",
                                             "Options2",
                                             "PlayerLevel0",
                                             "PlayerLevel1",
                                             "ReserveLife",
                                             "ReserveTime",
                                             "ReservePause",
                                             "ReserveNext",
                                             "Records00",
                                             "Records01",
                                             "Records02",
                                             "Records03",
                                             "Records10",
                                             "Records11",
                                             "Records12",
                                             "Records13",
                                             "MultiplayerLife0",
                                             "MultiplayerLife1",
                                             "MultiLevelToWin0",
                                             "MultiLevelToWin1"};
  // The whole list is compared, order included, so a key added to the mirror must be added here in
  // its place.
  EXPECT_EQ(keys, expected);
}

TEST_F(LoadnSAvTest, AnUnusableFileIsKeptAsideAndTheMirrorBringsProgressBack) {
  // Leaves two things behind: the bytes of a good save, from which damaged ones are made, and a
  // mirror with the same progress, which every case below recovers from.
  const Bytes good = [&] {
    GameData& d = Start();
    d.Level = {5, 2};
    d.ReserveLife = 3;
    d.Tuto = {true, false};
    d.AskForRGPD = true;
    d.MultiLevelToWin = {20, 30};
    d.TrophyWon[1][1] = true;
    Save();
    return *ReadWholeFile(SaveFile());
  }();
  const Bytes wrong_class = [&] {
    std::string s(good.begin(), good.end());
    // The new name has the same 17 characters, so nothing after it moves and the name is the one
    // thing wrong.
    s.replace(s.find("LoadnSAv+DataGame"), 17, "LoadnSAv+DataGamX");
    return Bytes(s.begin(), s.end());
  }();
  const Bytes wrong_shape = [&] {
    LoadnSAv::DataGame d;
    Bytes b = save_record::Encode(d);
    std::string s(b.begin(), b.end());
    // Declare TutoDone with 3 entries: the record's array has 2.
    size_t at = s.find(std::string("\x0F\x03\x00\x00\x00\x02\x00\x00\x00", 9));
    // The text searched for contains zero bytes, hence its explicit length of 9. Its byte at
    // offset 5 is the number of entries, changed here from 2 to 3.
    s[at + 5] = 3;
    // One more byte of data to match the new count. Without it everything after the array would be
    // read one byte off, and the file would be refused for another reason.
    s.insert(at + 10, 1, '\0');
    return Bytes(s.begin(), s.end());
  }();
  struct Case {
    const char* what;
    Bytes content;
    const char* why;  // what the log says of it
  } cases[] = {
      {"empty file", {}, "the data ends in the middle of a record"},
      {"truncated", Bytes(good.begin(), good.begin() + good.size() / 2), "a string runs past the end of the data"},
      {"flipped header",
       [&] {
         Bytes b = good;
         b[0] ^= 0xFF;
         return b;
       }(),
       "not a serialization stream"},
      {"another class", wrong_class, "the file holds a LoadnSAv+DataGamX, not a LoadnSAv+DataGame"},
      {"wrong array shape", wrong_shape, "member TutoDone does not have the shape of the record"},
  };
  for (auto& c : cases) {
    {
      // The stream has its own block so that it is closed, and the bytes are on disk, before Start
      // reads them. It replaces the good file that the previous case's start wrote.
      std::ofstream out(SaveFile(), std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(c.content.data()), static_cast<std::streamsize>(c.content.size()));
    }
    // Removes the copy of the previous case, so the one read below comes from this case. With no
    // such file this does nothing.
    fs::remove(SaveFile() + ".bad");
    // Has to exist before Start, since the message comes while the save is loading.
    test::ExpectLog refused(log::Level::Error, std::string("save file not used: ") + c.why);
    GameData& d = Start();
    EXPECT_EQ(ReadWholeFile(SaveFile() + ".bad"), c.content) << c.what << ": kept as it was";
    EXPECT_EQ(d.Level, (std::array<int, 2>{5, 2})) << c.what;
    EXPECT_EQ(d.ReserveLife, 3) << c.what;
    EXPECT_TRUE(d.Tuto[0] && d.AskForRGPD) << c.what;
    EXPECT_EQ(d.MultiLevelToWin, (std::array<int, 2>{20, 30})) << c.what;
    // The good save had this trophy, and the file with the wrong class still carries it; false
    // shows that nothing is taken from a refused file.
    EXPECT_FALSE(d.TrophyWon[1][1]) << c.what << ": trophies have no key";
    auto rewritten = FileContent();
    ASSERT_TRUE(rewritten) << c.what << ": a good file is written again";
    EXPECT_EQ(rewritten->PlayerLevel, (std::array<int, 2>{5, 2})) << c.what;
  }
}

// The mirror is the only copy left when the save is lost: it must come back, never be written over.
TEST_F(LoadnSAvTest, ALostSaveComesBackFromTheMirrorWhichKeepsIt) {
  {
    GameData& d = Start();
    d.Level = {9, 3};
    d.ReserveLife = 4;
    d.Tuto = {true, true};
    Save();
  }
  struct Case {
    const char* what;
    std::function<void(const std::string& save)> put;  // what stands under the save's name, if anything
    fs::file_type kept;                                // what is kept aside as ".bad"
    log::Level level;
    std::vector<std::string> logged;
  } cases[] = {
      {"missing",
       [](const std::string&) {},
       fs::file_type::not_found,
       log::Level::Warning,
       {"no save file; the progress comes back from the preference mirror"}},
      {"a folder",
       [](const std::string& save) { fs::create_directory(save); },
       fs::file_type::directory,
       log::Level::Error,
       {"cannot read " + SaveFile(), "save file not used: the file cannot be read"}},
      {"a dangling link",
       [](const std::string& save) { fs::create_symlink(save + ".gone", save); },
       fs::file_type::symlink,
       log::Level::Error,
       {"cannot read " + SaveFile(), "save file not used: the file cannot be read"}},
  };
  for (auto& c : cases) {
    fs::remove(SaveFile());
    // The previous case may have left a folder or a link here; remove_all takes either, and
    // removes a link without following it.
    fs::remove_all(SaveFile() + ".bad");
    c.put(SaveFile());
    // One expectation for each message the start must log, all alive until the end of the round.
    // They are held by pointer so that the vector can grow without moving them.
    std::vector<std::unique_ptr<test::ExpectLog>> expected;
    for (const std::string& words : c.logged) expected.push_back(std::make_unique<test::ExpectLog>(c.level, words));
    GameData& d = Start();
    EXPECT_EQ(d.Level, (std::array<int, 2>{9, 3})) << c.what;
    EXPECT_EQ(d.ReserveLife, 4) << c.what;
    EXPECT_TRUE(d.Tuto[0] && d.Tuto[1]) << c.what << ": no tutorial again";
    // A start that took the lost save for a first run would have written the default 0 here.
    EXPECT_EQ(device_prefs.GetInt("PlayerLevel0"), 9) << c.what << ": the mirror still holds the progress";
    auto rewritten = FileContent();
    ASSERT_TRUE(rewritten) << c.what << ": the recovered progress is saved";
    EXPECT_EQ(rewritten->PlayerLevel, (std::array<int, 2>{9, 3})) << c.what;
    // symlink_status looks at the link itself; following a dangling link would report not_found.
    // For the missing save not_found is the right answer, as there was nothing to keep aside.
    EXPECT_EQ(fs::symlink_status(SaveFile() + ".bad").type(), c.kept) << c.what;
  }
}

TEST_F(LoadnSAvTest, KeysOtherThanTheMirrorsLeaveAFirstRun) {
  // The store is not empty, yet this must not pass for a mirror: what counts is whether the
  // mirror's own keys are there.
  device_prefs.SetInt("SomeOtherKey", 7);  // written by something else, before any save
  GameData& d = Start();
  EXPECT_EQ(LoadnSAv::Capture(d), LoadnSAv::Capture(GameData{}));
  auto saved = FileContent();
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, LoadnSAv::Capture(GameData{}));
}

// The support view reads as a start does, but leaves the folder exactly as the player's game left it.
TEST_F(LoadnSAvTest, ReadingTheProgressChangesNothingOnDisk) {
  const Bytes damaged = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
  ASSERT_TRUE(WriteFileAtomically(SaveFile(), damaged));
  FilePrefs written(folder + "/prefs.txt");
  // The one key set in the mirror, with a value unlike the default, so a level of 6 can only have
  // come from here.
  written.SetInt("PlayerLevel0", 6);
  written.Save();
  // Maps each path to its last write time, so a renamed or added file changes the keys and a
  // rewritten one changes the time.
  auto listing = [&] {
    std::map<std::string, fs::file_time_type> entries;
    for (const auto& entry : fs::directory_iterator(folder)) entries[entry.path().string()] = entry.last_write_time();
    return entries;
  };
  const auto before = listing();
  struct Case {
    const char* what;
    bool save_there;
    LoadnSAv::Found found;
  } cases[] = {
      {"damaged save", true, LoadnSAv::Found::MIRROR},
      {"no save", false, LoadnSAv::Found::MIRROR},
  };
  for (auto& c : cases) {
    // The save is removed before the listing is taken, so the test's own change is not counted
    // against ReadProgress.
    if (!c.save_there) fs::remove(SaveFile());
    const auto start = listing();
    // Optional, so that a round creates just the expectation that applies to it and keeps it until
    // its end.
    std::optional<test::ExpectLog> refused, lost;
    if (c.save_there)
      refused.emplace(log::Level::Error, "save file not used: not a serialization stream");
    else
      lost.emplace(log::Level::Warning, "no save file");
    // Both this and the preferences are const, so ReadProgress gets them for reading only.
    // Together with the plain GameData below, they let it run without a host or a scene.
    const DiskFiles files(folder, PLINKETO_ASSETS_DIR, [](auto) {});
    const FilePrefs prefs(folder + "/prefs.txt");
    GameData data;
    EXPECT_EQ(LoadnSAv::ReadProgress(files, prefs, SaveFile(), data), c.found) << c.what;
    EXPECT_EQ(data.Level[0], 6) << c.what << ": from the mirror";
    EXPECT_EQ(listing(), start) << c.what << ": nothing renamed, added or written";
  }
  // Save and preference file. This shows that the listing really sees the folder, since two empty
  // listings would also compare equal.
  EXPECT_EQ(before.size(), 2u);
}

TEST_F(LoadnSAvTest, MirrorValuesOutOfRangeAreBroughtBack) {
  // A few of the mirror's keys are enough to make this a recovery and not a first run, hence the
  // warning expected below.
  device_prefs.SetInt("PlayerLevel0", 1000);
  device_prefs.SetInt("PlayerLevel1", -4);
  device_prefs.SetInt("MultiLevelToWin0", 1000);
  device_prefs.SetInt("MultiplayerLife1", -3);
  device_prefs.SetInt("ReserveLife", -1);
  device_prefs.SetInt("Records13", INT_MAX);
  test::ExpectLog lost(log::Level::Warning, "no save file");
  GameData& g = Start();
  EXPECT_EQ(g.Level, (std::array<int, 2>{17, 0}));
  EXPECT_EQ(g.MultiLevelToWin[0], g.WinMax);
  EXPECT_EQ(g.MultiPLayerLife[1], g.MinLife);
  EXPECT_EQ(g.ReserveLife, 0);
  // A record has no upper limit of its own, so the largest int comes back unchanged.
  EXPECT_EQ(g.Record[1][3], INT_MAX);
  // The start saves what it recovered, so the corrected 17 replaces the 1000 in the mirror.
  EXPECT_EQ(device_prefs.GetInt("PlayerLevel0"), 17) << "written back in range";
}

TEST_F(LoadnSAvTest, ValuesOutOfRangeAreBroughtBack) {
  // Starts from the defaults, so the fields not changed below are valid and only the chosen ones
  // need correcting.
  LoadnSAv::DataGame d = LoadnSAv::Capture(GameData{});
  d.PlayerLevel = {40, -2};
  d.ReserveTime = -5;
  d.MultiplayerLife = {0, 500};
  d.MultiLevelToWin = {1000, 1};
  d.Records[0][1] = -7;
  d.PlayNumber[1][0] = INT_MAX;
  Bytes b = save_record::Encode(d);
  // The stream is a temporary, destroyed at the end of this statement, so the file is closed
  // before Start reads it.
  std::ofstream(SaveFile(), std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
  GameData& g = Start();
  EXPECT_EQ(g.Level, (std::array<int, 2>{17, 0}));
  EXPECT_EQ(g.ReserveTime, 0);
  // Both ends of the range are tried: 0 rises to 1 and 500 falls to 99. The levels to win share
  // the top of 99 but stop at 5 below, so 1 becomes 5.
  EXPECT_EQ(g.MultiPLayerLife, (std::array<int, 2>{1, 99}));
  EXPECT_EQ(g.MultiLevelToWin, (std::array<int, 2>{99, 5}));
  EXPECT_EQ(g.Record[0][1], 0);
  EXPECT_EQ(g.PlayNumber[1][0], INT_MAX) << "the top of the type is in range";
}

TEST_F(LoadnSAvTest, ASaveThatCannotBeWrittenKeepsThePreviousFile) {
  GameData& d = Start();
  d.Level[0] = 2;
  Save();
  const Bytes before = *ReadWholeFile(SaveFile());
  // A file size limit refuses the write, even for root; the mirror here is in memory.
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit before_limit = limit;
  // Fewer bytes than a save needs. Only the soft limit is lowered, so the process may raise it
  // again afterwards.
  limit.rlim_cur = 16;  // [bytes]
  // By default this signal ends the process when a write passes the limit; ignored, it lets the
  // write fail with an error that the game can handle.
  const auto before_signal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  d.Level[0] = 9;
  {
    // The failure is on the .tmp file, which is written first, so the existing save has not been
    // touched.
    test::ExpectLog blocked(log::Level::Error, "cannot write " + SaveFile() + ".tmp");
    test::ExpectLog kept(log::Level::Error, "progress not saved; the previous save is kept");
    Save();  // logged, and the game goes on
  }
  ::setrlimit(RLIMIT_FSIZE, &before_limit);
  // Put back after the limit, so that no write can meet the small limit while the signal would end
  // the process.
  std::signal(SIGXFSZ, before_signal);
  EXPECT_EQ(*ReadWholeFile(SaveFile()), before);
  // The mirror gets level 9 although the file still holds 2: a failed file write does not stop the
  // mirror.
  EXPECT_EQ(device_prefs.GetInt("PlayerLevel0"), 9) << "the mirror is still written";
}

TEST_F(LoadnSAvTest, AnUnusableFileTheFolderWillNotLetGoIsKeptAsideBeforeAnyLaterSave) {
  // A folder that takes no writes at start-up, as a read-only one, and takes them again later.
  struct Refusing : DiskFiles {
    using DiskFiles::DiskFiles;
    // While this is true both overrides return false without calling DiskFiles, so the disk is
    // untouched; reading works as usual.
    bool refusing = true;
    bool WriteAtomically(const std::string& path, const Bytes& content) override {
      return !refusing && DiskFiles::WriteAtomically(path, content);
    }
    bool Rename(const std::string& from, const std::string& to) override {
      return !refusing && DiskFiles::Rename(from, to);
    }
  } files(folder, PLINKETO_ASSETS_DIR, [](auto) {});
  const Bytes damaged = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
  ASSERT_TRUE(WriteFileAtomically(SaveFile(), damaged));
  device_prefs.SetInt("PlayerLevel0", 4);
  {
    test::ExpectLog unusable(log::Level::Error, "save file not used: not a serialization stream");
    test::ExpectLog stays(log::Level::Error, "progress not saved; the unusable save cannot be kept aside");
    // The steps of Start are repeated here because it has no way to pass in a files object.
    headless::Options o;
    o.persistent_path = folder;
    o.prefs = &device_prefs;
    o.files = &files;
    run = std::make_unique<headless::Headless>(o);
    Settings settings;
    RegisterTemplates(run->GetEngine().GetTemplates(), settings);
    Boot(run->GetEngine(), settings);
    run->Frame();
    EXPECT_EQ(GameData::instance->Level[0], 4) << "from the mirror";
    Save();
    // The unusable file could not be moved aside, so Save must leave it in place rather than write
    // over it.
    EXPECT_EQ(ReadWholeFile(SaveFile()), damaged) << "nothing could be written";
  }

  files.refusing = false;
  // The same run goes on, with no second load: this Save itself must first move the unusable file
  // to .bad and then write the new one.
  Save();
  EXPECT_EQ(ReadWholeFile(SaveFile() + ".bad"), damaged) << "kept aside, not written over";
  auto saved = FileContent();
  ASSERT_TRUE(saved);
  // The level recovered from the mirror at the start has stayed in memory and now reaches the
  // file.
  EXPECT_EQ(saved->PlayerLevel[0], 4);
}

}  // namespace
