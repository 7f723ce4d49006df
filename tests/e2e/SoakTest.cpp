// The soak: seeded random touches over every screen, on changing devices and across restarts, with
// the game's own rules checked after every step: one odd picture, two photographs of one item,
// nothing negative, no progress lost, a save that always reads back as what was saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Node.h"
#include "game/GamePlay.h"
#include "state/GameData.h"
#include "state/LoadnSAv.h"
#include "state/SaveRecord.h"
#include "support/RandomPlayer.h"
#include "twoplayer/MultiPlayer.h"

using namespace plk;
using plk::test::RandomPlayer;

namespace {

using plk::test::FromEnvironment;

// A few seconds in the normal build; the sanitizer build still walks every screen in its share.
constexpr long SHORT_SOAK = plk::test::UNDER_SANITIZER ? 200 : 4500;

// As in the crawler: while nothing can be touched, something must bring a button within this.
constexpr double WAY_ON_WAIT = 20;  // [s]

// The row of the category's grid that holds `photo`, or -1.
int RowOf(const ItemGrid& grid, const std::string& photo) {
  for (size_t r = 0; r < grid.size(); ++r)
    for (const std::string& p : grid[r])
      if (p == photo) return static_cast<int>(r);
  return -1;
}

// A level as the player can touch it: one odd place, the other two different photographs of one
// item, the odd one of another item of the same category, and each card showing its photograph.
std::string LevelProblem(const GameData& data, const std::array<std::string, 3>& names,
                         const std::vector<std::array<Image*, 3>>& rows) {
  int odd = -1, odd_places = 0;
  for (int i = 0; i < 3; ++i)
    if (data.Answer[static_cast<size_t>(i)]) odd = i, ++odd_places;
  if (odd_places != 1) return std::to_string(odd_places) + " odd places in a level that can be touched";
  std::string commons[2];
  int k = 0;
  for (int i = 0; i < 3; ++i)
    if (i != odd) commons[k++] = names[static_cast<size_t>(i)];
  const std::string level =
      " (" + names[0] + ", " + names[1] + ", " + names[2] + "; odd place " + std::to_string(odd) + ")";
  if (commons[0] == commons[1]) return "the two common pictures are one photograph" + level;
  const int common_row = RowOf(data.ImageList, commons[0]);
  if (common_row < 0 || RowOf(data.ImageList, commons[1]) != common_row)
    return "the two common pictures are not of one item" + level;
  const int odd_row = RowOf(data.ImageList, names[static_cast<size_t>(odd)]);
  if (odd_row < 0 || odd_row == common_row) return "the odd picture is not another item of the category" + level;
  for (const auto& images : rows)
    for (size_t i = 0; i < 3; ++i)
      if (images[i]->SpriteName() != names[i])
        return "place " + std::to_string(i) + " shows " + images[i]->SpriteName() + level;
  return {};
}

class Soundness {
 public:
  std::string After(RandomPlayer& player) {
    if (!player.LoggedProblems().empty()) return player.LoggedProblems().front();
    if (std::string p = player.ScreenProblem(); !p.empty()) return p;
    if (player.SecondsWithoutButton() >= WAY_ON_WAIT) return "nothing to touch and nothing coming";
    const GameData& data = player.Data();
    if (std::string p = GameProblem(player, data); !p.empty()) return p;
    for (auto [name, value] : {std::pair{"lives", data.LifeNumber},
                               {"life reserve", data.ReserveLife},
                               {"time reserve", data.ReserveTime},
                               {"pause reserve", data.ReservePause},
                               {"next reserve", data.ReserveNext},
                               {"pause boosters", data.ItemPause},
                               {"next boosters", data.ItemNext}})
      if (value < 0) return std::string(name) + " at " + std::to_string(value);
    if (player.Runs() != run_) {
      run_ = player.Runs();
      if (std::string p = StartProblem(player); !p.empty()) return p;
    }
    if (std::string p = ProgressProblem(data); !p.empty()) return p;
    return SaveProblem(player);
  }

 private:
  static std::string GameProblem(RandomPlayer& player, const GameData& data) {
    Node* node = player.Host().GetScene().FindWithTag("GamePlay");
    if (!node) {
      // A pause belongs to its game.
      const float scale = player.Host().GetClock().TimeScale();
      return scale == 1 ? std::string() : "time scale " + std::to_string(scale) + " with no game";
    }
    if (auto* game = node->GetComponent<GamePlay>(); game && game->PicturesTouchable())
      return LevelProblem(data, game->TmpImageName, {game->TreeImages});
    if (auto* match = node->GetComponent<MultiPlayer>()) {
      if (match->ExtraLifeP1 < 0 || match->ExtraLifeP2 < 0)
        return "tries at " + std::to_string(match->ExtraLifeP1) + " and " + std::to_string(match->ExtraLifeP2);
      if (match->PicturesTouchable())
        return LevelProblem(data, match->TmpImageName, {match->TreeImagesP1, match->TreeImagesP2});
    }
    return {};
  }

  // Records, trophies, tutorials and player levels only ever go up, within a run and from one run
  // to the next.
  std::string ProgressProblem(const GameData& data) {
    if (!best_) {
      best_ = Progress{data.Level, data.Tuto, data.Record, data.TrophyWon};
      return {};
    }
    for (size_t m = 0; m < 2; ++m) {
      if (data.Level[m] < best_->Level[m]) return "player level " + std::to_string(m) + " went down";
      if (best_->Tuto[m] && !data.Tuto[m]) return "tutorial " + std::to_string(m) + " undone";
      for (size_t s = 0; s < 4; ++s) {
        if (data.Record[m][s] < best_->Record[m][s])
          return "record " + std::to_string(m) + "/" + std::to_string(s) + " went down from " +
                 std::to_string(best_->Record[m][s]) + " to " + std::to_string(data.Record[m][s]);
        if (best_->TrophyWon[m][s] && !data.TrophyWon[m][s]) return "a trophy was lost";
      }
    }
    *best_ = Progress{data.Level, data.Tuto, data.Record, data.TrophyWon};
    return {};
  }

  // A new start reads back exactly what the last run saved.
  static std::string StartProblem(RandomPlayer& player) {
    if (player.SaveAtLastQuit().empty()) return {};
    std::string error;
    const std::optional<LoadnSAv::DataGame> saved = save_record::Decode(player.SaveAtLastQuit(), error);
    if (!saved) return "the save left at the quit does not decode: " + error;
    if (LoadnSAv::Capture(player.Data()) != *saved) return "a new start does not read back what the last run saved";
    return {};
  }

  static std::string SaveProblem(RandomPlayer& player) {
    if (std::filesystem::exists(player.SavePath() + ".bad")) return "the save was once unreadable";
    const std::optional<Bytes> bytes = player.Host().GetFiles().ReadAll(player.SavePath());
    if (!bytes) return "no save file";
    std::string error;
    if (!save_record::Decode(*bytes, error)) return "the save does not decode: " + error;
    return {};
  }

  struct Progress {
    std::array<int, 2> Level;
    std::array<bool, 2> Tuto;
    ModeGrid<int> Record;
    ModeGrid<bool> TrophyWon;
  };
  int run_ = 1;
  std::optional<Progress> best_;
};

TEST(Soak, RandomTouchesOnEveryScreenKeepTheGameAndItsSaveSound) {
  const auto seed = static_cast<uint64_t>(FromEnvironment("PLINKETO_SOAK_SEED", 11));
  const long steps = FromEnvironment("PLINKETO_SOAK_STEPS", SHORT_SOAK);
  RandomPlayer player({.seed = seed, .stray_touches = true, .vary_device = true, .skilled = true});
  Soundness soundness;
  for (long step = 0; step < steps; ++step) {
    player.Step();
    const std::string problem = soundness.After(player);
    ASSERT_TRUE(problem.empty()) << problem << "\n" << player.Trail();
  }
  const GameData& data = player.Data();
  std::string records;
  int trophies = 0;
  for (size_t m = 0; m < 2; ++m)
    for (size_t s = 0; s < 4; ++s) {
      records += " " + std::to_string(data.Record[m][s]);
      trophies += data.TrophyWon[m][s];
    }
  std::string seen;
  for (const std::string& screen : player.ScreensSeen()) seen += " " + screen;
  std::printf("soaked %ld steps over %d runs; player levels %d and %d; records%s; %d trophies; screens seen:%s\n",
              player.StepsTaken(), player.Runs(), data.Level[0], data.Level[1], records.c_str(), trophies,
              seen.c_str());
}

}  // namespace
