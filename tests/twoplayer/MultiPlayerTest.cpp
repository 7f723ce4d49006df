// The two-player match: tries and levels per player, a race for the odd picture, goals, the levels
// it builds, and its result and pause panel.
#include <gtest/gtest.h>

#include <set>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "engine/Random.h"
#include "state/GameData.h"
#include "twoplayer/MultiPlayer.h"

using namespace plk;

namespace {

// Plays two-player matches on a headless host with the game's assets, mostly by tapping pictures
// as a finger would and reading the labels that result. SetUp prepares the game without opening a
// screen; Open then writes tries and goals into the game data and creates the match. The answers
// also come from that shared data: Place looks up where the odd or a common picture lies, and
// Touch taps it for one player. A new level needs time to appear, so WaitForLevel has to come
// between a right touch and the next one.
struct MultiPlayerTest : ::testing::Test {
  headless::Headless host{headless::Options::WithGameAssets()};
  Settings settings;
  GameData* data = nullptr;
  MultiPlayer* match = nullptr;

  void SetUp() override {
    RegisterTemplates(host.GetEngine().GetTemplates(), settings);
    PrepareWithoutScreens(host.GetEngine(), settings);
    data = GameData::instance;
    // A fixed seed makes each run draw the same levels.
    Random::Seed(11);
    host.Frame();
  }
  void Open(std::array<int, 2> tries = {2, 2}, std::array<int, 2> goals = {10, 10}) {
    // Tries and goals are set before the match is created, so that it starts with them.
    data->MultiPLayerLife = tries;
    data->MultiLevelToWin = goals;
    match = host.GetScene().Instantiate("MultiPlayer")->GetComponent<MultiPlayer>();
    host.Frame();
    WaitForLevel();
  }
  void WaitForLevel() {
    // Waits at most 600 frames, so a level that never becomes touchable fails the test instead of
    // hanging it.
    for (int i = 0; i < 600 && !match->PicturesTouchable(); ++i) host.Frame();
    ASSERT_TRUE(match->PicturesTouchable());
  }
  // Returns the first place, 0 to 2, whose answer equals `odd`. With false this is the first of
  // the two common pictures; -1 means no place fits.
  int Place(bool odd) const {
    for (int i = 0; i < 3; ++i)
      if (data->Answer[static_cast<size_t>(i)] == odd) return i;
    return -1;
  }
  std::string Picture(int player, int place) const {
    return "MultiPlayer/Player" + std::to_string(player) + "/Pic" + std::to_string(place);
  }
  // A touch and the time its mark takes.
  void Touch(int player, bool odd) {
    ASSERT_TRUE(host.Tap(Picture(player, Place(odd))));
    host.Advance(1.2);
  }
  std::string Shown(const std::string& label) { return host.TextOf("MultiPlayer/" + label); }
  void WaitForResult() {
    for (int i = 0; i < 600 && !host.Get("MultiLoose"); ++i) host.Frame();
    host.Frame();
    ASSERT_TRUE(host.IsVisible("MultiLoose"));
  }
};

TEST_F(MultiPlayerTest, TwoWrongTouchesLoseTheMatchWhateverTheLevels) {
  Open();
  Touch(1, true);  // player 1 wins a level first
  WaitForLevel();
  EXPECT_EQ(Shown("Player1/Levels/Text"), "1/10");
  Touch(1, false);
  EXPECT_EQ(Shown("Player1/Tries/Text"), "X1");
  EXPECT_EQ(match->LevelDoneInaRowP1, 1) << "a wrong touch keeps the levels won";
  EXPECT_TRUE(match->PicturesTouchable()) << "both players go on";
  // Tapped directly rather than through Touch, which would let the mark's time pass before the
  // counter could be read.
  ASSERT_TRUE(host.Tap(Picture(1, Place(false))));
  host.Frame();
  EXPECT_EQ(Shown("Player1/Tries/Text"), "X1") << "the counters follow the mark";
  host.Advance(1.2);
  EXPECT_EQ(Shown("Player1/Tries/Text"), "X0");
  // Player 2 made no wrong touch, yet the end of the match shows X0 on both sides.
  EXPECT_EQ(Shown("Player2/Tries/Text"), "X0");
  EXPECT_TRUE(match->Player2Win);
  EXPECT_FALSE(match->Player1Win);
  WaitForResult();
  EXPECT_EQ(host.TextOf("MultiLoose/Player1/Card/Result"), "You Loose");
  EXPECT_EQ(host.TextOf("MultiLoose/Player2/Card/Result"), "You win");
  EXPECT_EQ(host.TextOf("MultiLoose/Player1/Card/PlayAgain/Text"), "Play again");
  EXPECT_EQ(host.SpriteOf(Picture(1, 0) + "/Image"), "ui/card_back");
}

TEST_F(MultiPlayerTest, TwoFingersOnTheOddPictureInOneFrameScoreOnce) {
  Open();
  const int odd = Place(true);
  // Both points are worked out before any touch is sent, so the two fingers aim at the same level.
  const Vec2 p1 = host.ScreenPointOf(*host.Get(Picture(1, odd)));
  const Vec2 p2 = host.ScreenPointOf(*host.Get(Picture(2, odd)));
  host.PointerAt(PointerEvent::Type::Down, p2, 1);
  host.PointerAt(PointerEvent::Type::Down, p1, 0);
  host.Frame();
  // Both lifts arrive within one frame, player 2's first. The first must close the level at once,
  // or the second would score too.
  host.PointerAt(PointerEvent::Type::Up, p2, 1);
  host.PointerAt(PointerEvent::Type::Up, p1, 0);
  host.Frame();
  EXPECT_EQ(match->LevelDoneInaRowP1 + match->LevelDoneInaRowP2, 1);
  EXPECT_EQ(match->LevelDoneInaRowP2, 1) << "the first finger lifted wins";
  EXPECT_FALSE(match->PicturesTouchable());
}

TEST_F(MultiPlayerTest, EachPlayerPlaysToTheirOwnGoal) {
  Open({5, 5}, {5, 20});
  for (int level = 0; level < 5; ++level) {
    WaitForLevel();
    // Player 2 takes only the third level, so after five levels player 1 has 4 of 5 and no one has
    // won. The next right touch reaches player 1's goal, while player 2's is 20.
    Touch(level == 2 ? 2 : 1, true);
  }
  EXPECT_EQ(match->LevelDoneInaRowP1, 4);
  WaitForLevel();
  Touch(1, true);
  EXPECT_TRUE(match->Player1Win);
  EXPECT_FALSE(match->Player2Win);
  WaitForResult();
  EXPECT_EQ(host.TextOf("MultiLoose/Player1/Card/Result"), "You win");
}

TEST_F(MultiPlayerTest, LevelsUseOnlyTheFirstFourItemsAndThreePhotographs) {
  Open();
  // The levels are random, so the rules are checked over many builds. They are built by direct
  // calls, with no frames or touches between them.
  for (int build = 0; build < 400; ++build) {
    match->ResetGame();
    match->ChooseImages();
    const ItemGrid& grid = data->ImageList;
    std::set<std::string> allowed[4];
    // Collects the photographs allowed for each item, so that a picture's name can be traced back
    // to its item below.
    for (size_t item = 0; item < 4; ++item)
      for (size_t photo = 0; photo < 3; ++photo) allowed[item].insert(grid[item][photo]);
    int odd_places = 0;
    std::vector<std::string> common;
    int odd_item = -1;
    std::set<int> common_items;
    for (size_t place = 0; place < 3; ++place) {
      const std::string& name = match->TmpImageName[place];
      int item = -1;
      for (int i = 0; i < 4; ++i)
        if (allowed[i].count(name)) item = i;
      ASSERT_GE(item, 0) << name << " is not among the first four items' first three photographs";
      if (data->Answer[place]) {
        ++odd_places;
        odd_item = item;
      } else {
        common.push_back(name);
        common_items.insert(item);
      }
    }
    ASSERT_EQ(odd_places, 1);
    // A set keeps equal items once, so a size of 1 means that both common pictures show the same
    // item.
    ASSERT_EQ(common_items.size(), 1u);
    EXPECT_NE(*common_items.begin(), odd_item);
    EXPECT_NE(common[0], common[1]) << "two different photographs of the common item";
  }
}

TEST_F(MultiPlayerTest, PauseAndContinueLeaveTheMatchAsItWas) {
  Open();
  Touch(2, true);
  WaitForLevel();
  Touch(1, false);
  // Copies taken before the pause, with a level won and a try lost, so that a reset of pictures,
  // answers or counters would show.
  const auto names = match->TmpImageName;
  const auto answer = data->Answer;
  ASSERT_TRUE(host.Tap("MultiPlayer/Pause"));
  host.Frame();
  EXPECT_EQ(host.TextOf("MultiLoose/Player1/Card/Result"), "Pause");
  EXPECT_EQ(host.TextOf("MultiLoose/Player2/Card/PlayAgain/Text"), "Continue");
  // Time passes while the panel is open; the match must not move on meanwhile.
  host.Advance(5);
  ASSERT_TRUE(host.Tap("MultiLoose/Player1/Card/PlayAgain"));
  host.Frame();
  EXPECT_FALSE(host.Get("MultiLoose"));
  EXPECT_EQ(match->TmpImageName, names);
  EXPECT_EQ(data->Answer, answer);
  EXPECT_EQ(Shown("Player2/Levels/Text"), "1/10");
  EXPECT_EQ(Shown("Player1/Tries/Text"), "X1");
  EXPECT_TRUE(match->PicturesTouchable());
}

TEST_F(MultiPlayerTest, PlayAgainStartsAFreshMatchAndQuitEndsItForBoth) {
  Open({1, 3});
  Touch(2, true);
  WaitForLevel();
  Touch(1, false);  // player 1's only try
  WaitForResult();
  // Either player's button restarts the match for both: player 2 taps here, and both counters
  // return to the tries chosen in Open, 1 and 3.
  ASSERT_TRUE(host.Tap("MultiLoose/Player2/Card/PlayAgain"));
  host.Frame();
  EXPECT_FALSE(host.Get("MultiLoose"));
  WaitForLevel();
  EXPECT_EQ(Shown("Player1/Tries/Text"), "X1");
  EXPECT_EQ(Shown("Player2/Tries/Text"), "X3");
  EXPECT_EQ(Shown("Player1/Levels/Text"), "0/10");
  EXPECT_EQ(Shown("Player2/Levels/Text"), "0/10");

  for (int player : {1, 2}) {
    ASSERT_TRUE(host.Tap("MultiPlayer/Pause"));
    host.Frame();
    ASSERT_TRUE(host.Tap("MultiLoose/Player" + std::to_string(player) + "/Card/Quit"));
    host.Frame();
    EXPECT_FALSE(host.Get("MultiPlayer")) << player;
    EXPECT_FALSE(host.Get("MultiLoose")) << player;
    EXPECT_TRUE(host.IsVisible("MainMenu")) << player;
    // Clears the main menu that Quit opened, so the next round starts with the match as the only
    // screen.
    host.GetScene().DestroyScreens();
    host.Frame();
    // Quit destroyed the old match, so the pointer must be taken anew before WaitForLevel uses it.
    // The tries and goals are still in the game data.
    match = host.GetScene().Instantiate("MultiPlayer")->GetComponent<MultiPlayer>();
    host.Frame();
    WaitForLevel();
  }
}

}  // namespace
