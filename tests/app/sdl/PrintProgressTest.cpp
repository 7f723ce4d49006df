// `plinketo --data-dir DIR --print-progress`: the support view of a player's save.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/DiskFiles.h"
#include "state/LoadnSAv.h"

using namespace plk;
namespace fs = std::filesystem;

namespace {

std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  pclose(pipe);
  return out;
}

TEST(PrintProgressTest, PrintsTheSavedProgressAndWritesDefaultsOnAFirstRun) {
  const fs::path dir = fs::temp_directory_path() / ("plinketo-print-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const std::string command = std::string(PLINKETO_GAME_BINARY) + " --data-dir " + dir.string() + " --print-progress";

  std::string first = Output(command);
  EXPECT_NE(first.find("\"Level\": [0,0]"), std::string::npos) << first;
  EXPECT_NE(first.find("\"MultiLevelToWin\": [10,10]"), std::string::npos) << first;
  EXPECT_TRUE(fs::exists(dir / "Plinketo.dat"));

  LoadnSAv::DataGame saved = LoadnSAv::Capture(GameData{});
  saved.PlayerLevel = {3, 1};
  saved.Trophy[1][2] = true;
  ASSERT_TRUE(WriteFileAtomically((dir / "Plinketo.dat").string(), LoadnSAv::Encode(saved)));
  std::string second = Output(command);
  EXPECT_NE(second.find("\"Level\": [3,1]"), std::string::npos) << second;
  EXPECT_NE(second.find("\"TrophyWon\": [[false,false,false,false],[false,false,true,false]]"), std::string::npos)
      << second;
  fs::remove_all(dir);
}

}  // namespace
