// `plinketo --data-dir DIR --print-progress`: the support view of a player's save.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "backends/headless/TemporaryFolder.h"
#include "backends/shared/DiskFiles.h"
#include "state/LoadnSAv.h"
#include "state/SaveRecord.h"

using namespace plk;
namespace fs = std::filesystem;

namespace {

// Runs the game binary through a shell and searches what it prints for exact fragments. The test
// takes one command through three states of a data folder: absent, holding an encoded save, and
// holding a damaged save beside a preferences file. The order matters: the first run needs the
// folder absent, and the later ones reuse it.
std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  // A read of 0 bytes ends the loop; pclose then waits for the command, so it has finished before
  // the folder is examined.
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  pclose(pipe);
  return out;
}

TEST(PrintProgressTest, PrintsTheSavedProgressAndWritesNothing) {
  const headless::TemporaryFolder scratch("plinketo-print");
  const fs::path dir = fs::path(scratch.Path()) / "data";  // missing at first, as before a first start
  const std::string command = std::string(PLINKETO_GAME_BINARY) + " --data-dir " + dir.string() + " --print-progress";

  std::string first = Output(command);
  EXPECT_NE(first.find("\"Level\": [0,0]"), std::string::npos) << first;
  EXPECT_NE(first.find("\"MultiLevelToWin\": [10,10]"), std::string::npos) << first;
  EXPECT_FALSE(fs::exists(dir)) << "a first run's defaults are shown, not written";
  fs::create_directories(dir);

  LoadnSAv::DataGame saved = LoadnSAv::Capture(GameData{});
  saved.PlayerLevel = {3, 1};
  // Counted from zero: the third flag of the second row, the single true in the text expected
  // below.
  saved.Trophy[1][2] = true;
  ASSERT_TRUE(WriteFileAtomically((dir / "Plinketo.dat").string(), save_record::Encode(saved)));
  std::string second = Output(command);
  EXPECT_NE(second.find("\"Level\": [3,1]"), std::string::npos) << second;
  EXPECT_NE(second.find("\"TrophyWon\": [[false,false,false,false],[false,false,true,false]]"), std::string::npos)
      << second;

  // A damaged save stays where it is, and the folder as it was: the support view changes nothing.
  ASSERT_TRUE(WriteFileAtomically((dir / "Plinketo.dat").string(), Bytes{'n', 'o', 't', ' ', 's', 'a', 'v', 'e', 'd'}));
  { std::ofstream(dir / "prefs.txt") << "PlayerLevel0=7\n"; }
  // Names with their last write times, so a file added, removed or rewritten changes the map.
  auto listing = [&] {
    std::map<std::string, fs::file_time_type> entries;
    for (const auto& entry : fs::directory_iterator(dir)) entries[entry.path().string()] = entry.last_write_time();
    return entries;
  };
  const auto before = listing();
  std::string third = Output(command + " 2>/dev/null");
  // The 7 comes from prefs.txt, which has no line for the second level: that one shows 0, not the
  // 1 saved earlier.
  EXPECT_NE(third.find("\"Level\": [7,0]"), std::string::npos) << "from the mirror: " << third;
  EXPECT_EQ(listing(), before);
}

}  // namespace
