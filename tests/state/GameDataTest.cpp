// The game-state record: defaults of a new player, registration rule, goal lookup, configuration.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "state/GameData.h"

using namespace plk;
using plk::headless::Headless;

namespace {

// Checks what a GameData record holds when it is created and which record GameData::instance
// points to. SetUp only registers the templates, so each test creates its record itself and no
// save is loaded over the defaults. The goal test at the end needs no scene and works on a plain
// record.
struct GameDataTest : ::testing::Test {
  Headless host;
  Settings settings;
  void SetUp() override { RegisterTemplates(host.GetEngine().GetTemplates(), settings); }
};

TEST_F(GameDataTest, NewPlayerStartsWithEveryDefault) {
  host.GetScene().Instantiate("GameData");
  ASSERT_NE(GameData::instance, nullptr);
  const GameData& d = *GameData::instance;
  EXPECT_EQ(d.Level, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(d.ReserveLife + d.ReserveTime + d.ReservePause + d.ReserveNext, 0);
  EXPECT_EQ(d.Options, (std::array<bool, 4>{}));
  EXPECT_EQ(d.MultiPLayerLife, (std::array<int, 2>{2, 2}));
  EXPECT_EQ(d.MultiLevelToWin, (std::array<int, 2>{10, 10}));
  EXPECT_FALSE(d.RGPD || d.AskForRGPD || d.Tuto[0] || d.Tuto[1] || d.Rate);
  EXPECT_EQ(d.UnlockTrophy[0], (std::array<int, 4>{750, 150, 450, 250}));
  EXPECT_EQ(d.UnlockTrophy[1], (std::array<int, 4>{500, 120, 400, 200}));
  // StartGroup is an index into CategorieList, so this checks the two together.
  EXPECT_EQ(d.CategorieList[d.StartGroup], "Fruits");
  EXPECT_EQ(d.CategorieList[10], "CouleursBis");
  EXPECT_EQ(d.TimerState[8], 2.0f);
  EXPECT_EQ(d.LevelSTate[6], 35);
}

TEST_F(GameDataTest, ConfigurationComesFromTheSettings) {
  host.GetScene().Instantiate("GameData");
  const GameData& d = *GameData::instance;
  EXPECT_EQ(d.MalusFalseImage, -1);
  // Compared with the settings rather than with fixed values, so the test holds when a setting
  // changes.
  EXPECT_EQ(d.DebugMode, settings.DebugMode);
  EXPECT_EQ(d.EnableAnalytics, settings.EnableAnalytics);
  EXPECT_EQ(d.RGPDURL, settings.RGPDURL);
  EXPECT_FALSE(d.AndroidRateURL.empty());
}

TEST_F(GameDataTest, ASecondRecordRemovesItselfAndLeavesTheFirstUntouched) {
  host.GetScene().Instantiate("GameData");
  GameData* first = GameData::instance;
  // Values unlike the defaults, so a record that was reset or replaced would show 0 here.
  first->Level[0] = 7;
  first->ReserveNext = 3;
  host.Frame();

  // Loading the first screens again, as a scene reload would.
  host.GetScene().DestroyScreens();
  Node* second = host.GetScene().Instantiate("GameData");
  // True as soon as Instantiate returns: a second record gives way at its creation, not a frame
  // later.
  EXPECT_TRUE(second->IsDestroyed());
  host.Frame();
  EXPECT_EQ(GameData::instance, first);
  EXPECT_EQ(first->Level[0], 7);
  EXPECT_EQ(first->ReserveNext, 3);
  EXPECT_FALSE(first->GetNode().IsDestroyed());
  // Read after a frame, once the second node has left the scene. It also shows that DestroyScreens
  // spares the first record.
  EXPECT_EQ(host.GetScene().Roots().size(), 1u) << "only the first record is left";
}

TEST_F(GameDataTest, InstanceIsClearedWhenTheRunEnds) {
  {
    // Lives in its own block so that it is destroyed before the last check. The fixture's host is
    // still alive then, but has created no record.
    Headless other;
    RegisterTemplates(other.GetEngine().GetTemplates(), settings);
    other.GetScene().Instantiate("GameData");
    EXPECT_NE(GameData::instance, nullptr);
  }
  EXPECT_EQ(GameData::instance, nullptr);
}

TEST(GameDataGoal, PlayerLevelSeventeenKeepsTheLastGoal) {
  GameData d;
  struct Case {
    int level, goal;
  } cases[] = {{0, 1}, {3, 8}, {16, 300}, {17, 300}};
  // Levels 16 and 17 share the goal 300. Level 17 is also the highest that loading a save lets
  // through.
  for (auto c : cases) EXPECT_EQ(d.GoalOf(c.level), c.goal) << "level " << c.level;
}

}  // namespace
