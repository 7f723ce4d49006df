// Building levels: categories, the odd and common items and photographs, places, reveal orders,
// checked over many seeded builds; and the reveal that turns the three pictures.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "engine/Random.h"
#include "game/GamePlay.h"
#include "state/GameData.h"

using namespace plk;

namespace {

// Builds levels by the thousand without waiting for their animations, and checks the rules each
// one must keep. Build stops what is running, clears the game and draws a new level. The tests
// then compare Answer and TmpImageName with the rows of ImageList named by the two group numbers.
// Open seeds the random draws, so the counts come out the same on each run. The last two tests let
// frames pass instead and watch the cards turn.
struct LevelGenerationTest : ::testing::Test {
  headless::Headless host{headless::Options::WithGameAssets()};
  Settings settings;
  GameData* data = nullptr;
  GamePlay* game = nullptr;

  // The seed is set before the GamePlay node exists, so that the first level too is drawn from it.
  void Open(int mode, int level) {
    RegisterTemplates(host.GetEngine().GetTemplates(), settings);
    PrepareWithoutScreens(host.GetEngine(), settings);
    data = GameData::instance;
    data->GameMode = mode;
    data->Level[static_cast<size_t>(mode)] = level;
    Random::Seed(20261223);
    game = host.GetScene().Instantiate("GamePlay")->GetComponent<GamePlay>();
    host.Frame();  // the first level
  }
  // The sequences are stopped first, otherwise the reveal of the previous level would go on
  // turning the pictures of the new one. ResetGame comes before ChooseImages, which fills the
  // level.
  void Build() {
    game->StopAllSequences();
    game->ResetGame();
    game->ChooseImages();
  }
  // Returns -1 both when no place is odd and when several are: {true, false, true} counts two and
  // gives -1. A result of 0 or more therefore proves exactly one odd place.
  int OddPlace() const {
    int places = 0, odd = -1;
    for (int i = 0; i < 3; ++i)
      if (data->Answer[static_cast<size_t>(i)]) ++places, odd = i;
    return places == 1 ? odd : -1;
  }
};

TEST_F(LevelGenerationTest, EveryLevelHasOneOddPictureAndTwoDifferentPhotosOfTheCommonItem) {
  Open(GameData::NORMAL, 4);
  std::map<int, int> odd_column;  // how often each column of the odd row was shown
  for (int build = 0; build < 4000; ++build) {
    Build();
    const int odd = OddPlace();
    ASSERT_GE(odd, 0) << "exactly one odd place";
    const ItemGrid& grid = data->ImageList;
    // In Normal mode GoodGroup is the row of the odd item and WronGroup that of the common one. In
    // Reverse mode GoodGroup is the common row, as a later test checks.
    const auto& odd_row = grid[static_cast<size_t>(game->GoodGroup)];
    const auto& common_row = grid[static_cast<size_t>(game->WronGroup)];
    ASSERT_NE(game->GoodGroup, game->WronGroup);
    const std::string& odd_photo = game->TmpImageName[static_cast<size_t>(odd)];
    auto column = std::find(odd_row.begin(), odd_row.end(), odd_photo);
    ASSERT_NE(column, odd_row.end()) << odd_photo;
    ++odd_column[static_cast<int>(column - odd_row.begin())];
    // A set holds equal names once, so the same photograph shown twice would leave a size of 1.
    std::set<std::string> commons;
    for (int i = 0; i < 3; ++i) {
      if (i == odd) continue;
      const std::string& name = game->TmpImageName[static_cast<size_t>(i)];
      EXPECT_NE(std::find(common_row.begin(), common_row.end(), name), common_row.end()) << name;
      commons.insert(name);
    }
    ASSERT_EQ(commons.size(), 2u) << "two different photographs of the common item";
  }
  // 4000 builds over 4 columns give 1000 each on average. Chance alone spreads that by about 27,
  // so 120 leaves ample room for an even draw and still catches a favoured column.
  for (int col = 0; col < 4; ++col) EXPECT_NEAR(odd_column[col], 1000, 120) << "column " << col;
}

TEST_F(LevelGenerationTest, AtPlayerLevelZeroEveryLevelIsFruitsAndTheListStaysEmpty) {
  Open(GameData::NORMAL, 0);
  for (int build = 0; build < 50; ++build) {
    Build();
    EXPECT_EQ(data->ImageList, data->ItemList.at("Fruits"));
    EXPECT_EQ(game->OLdCat, 0);
  }
  EXPECT_TRUE(game->CatList.empty());
}

TEST_F(LevelGenerationTest, AboveLevelZeroTheCategoryListFillsThenEmpties) {
  Open(GameData::NORMAL, 3);
  // Opening the game has already built a level and may have put a category on the list, so the
  // count starts from an emptied one. Eleven builds then take it from 1 to 11, and the twelfth
  // brings it back to 1.
  game->ResetList();
  for (int build = 0; build < 11; ++build) {
    Build();
    EXPECT_EQ(game->CatList.size(), static_cast<size_t>(build + 1));
  }
  Build();
  EXPECT_EQ(game->CatList.size(), 1u) << "a full list is emptied before the draw";
  // Both colour categories name their items from table 9.
  for (int build = 0; build < 200; ++build) {
    Build();
    const int g = game->CatList.back();
    EXPECT_EQ(game->OLdCat, g == 10 ? 9 : g);
  }
}

TEST_F(LevelGenerationTest, TheOddPictureNeverStaysOnTheDrawnPlaceThreeTimesInARowOfCounts) {
  Open(GameData::NORMAL, 2);
  for (int build = 0; build < 2000; ++build) {
    Build();
    ASSERT_LT(game->OldPlaceTwice, 2) << "the counter is cleared and the picture moved when it reaches 2";
    ASSERT_GE(OddPlace(), 0);
  }
}

TEST_F(LevelGenerationTest, GoalsReverseModeAndTheRevealOrder) {
  Open(GameData::REVERSE, 17);
  EXPECT_EQ(game->GoalLevel, 300);
  // Set to something other than the cleared state, so that the check after Build proves the
  // clearing.
  game->ReverseState = {true, true, false};
  Build();
  EXPECT_EQ(game->ReverseState, (std::array<bool, 3>{})) << "a new Reverse level clears the touched commons";
  const int odd = OddPlace();
  const auto& common_row = data->ImageList[static_cast<size_t>(game->GoodGroup)];
  // The place after the odd one is a common place, wrapping round at the end: odd 2 gives (2 + 1)
  // % 3 = 0.
  const std::string& a_common = game->TmpImageName[static_cast<size_t>((odd + 1) % 3)];
  EXPECT_NE(std::find(common_row.begin(), common_row.end(), a_common), common_row.end())
      << "in Reverse mode the right answer is the common item";

  // Three places have 6 orders. In 600 draws each is expected about 100 times, so a missing one
  // means it cannot be drawn. Sorting a copy proves that an order names each place once.
  std::set<std::array<int, 3>> orders;
  for (int i = 0; i < 600; ++i) {
    auto order = game->ChooseRevealOrder();
    ASSERT_LT(game->distribtwice, 2);
    std::array<int, 3> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::array<int, 3>{0, 1, 2}));
    orders.insert(order);
  }
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(LevelGenerationTest, APictureTurnsInEighteenStepsAndChangesWhenEdgeOn) {
  Open(GameData::NORMAL, 1);
  for (int i = 0; i < 600 && !game->PicturesTouchable(); ++i) host.Frame();
  game->StopAllSequences();
  // The stopped sequences may have left a card partly turned. Full width is the state from which
  // the steps below are counted.
  for (auto* picture : game->FourPics) picture->scale = {1, 1};
  game->StartSequence(game->TurnRepLetterHorizontally(true, false));
  float last = 1;
  int steps = 0, first = -1;
  for (int frame = 0; frame < 400 && steps < 18; ++frame) {
    host.Frame();
    for (int p = 0; p < 3; ++p) {
      float x = game->FourPics[static_cast<size_t>(p)]->scale.x;
      if (x != 1 && first < 0) first = p;
    }
    // The order of turning is drawn, so `first` stays -1 until some card moves. The frame that
    // finds it goes on to the count below and supplies step 1.
    if (first < 0) continue;
    const float x = game->FourPics[static_cast<size_t>(first)]->scale.x;
    // A step can last more than one frame, so changes of the scale are counted, not frames. Nine
    // steps from 1 to -0.08 are 0.12 each.
    if (x != last) {
      ++steps;
      last = x;
    }
  }
  EXPECT_EQ(steps, 18) << "9 steps down to -0.08, 9 back to 1";
  EXPECT_EQ(game->TreeImages[static_cast<size_t>(first)]->sprite, game->BaseSprite) << "turned to the card back";
}

TEST_F(LevelGenerationTest, TheRevealTurnsEachPictureOnceAndThenThePicturesCanBeTouched) {
  Open(GameData::NORMAL, 1);
  Build();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(host.IsInteractable("GamePlay/FourPics/" + std::to_string(i)));
  std::map<int, int> changes;
  std::array<std::string, 3> shown;
  // The sprites are noted before any frame runs, so each later difference is a change made by the
  // reveal.
  for (int i = 0; i < 3; ++i)
    shown[static_cast<size_t>(i)] = host.SpriteOf("GamePlay/FourPics/" + std::to_string(i) + "/Image");
  for (int frame = 0; frame < 200; ++frame) {
    host.Frame();
    for (int i = 0; i < 3; ++i) {
      std::string now = host.SpriteOf("GamePlay/FourPics/" + std::to_string(i) + "/Image");
      if (now != shown[static_cast<size_t>(i)]) ++changes[i], shown[static_cast<size_t>(i)] = now;
    }
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(changes[i], 1) << "place " << i << ": the photograph changes once, edge-on";
    EXPECT_EQ(shown[static_cast<size_t>(i)], game->TmpImageName[static_cast<size_t>(i)]);
    EXPECT_EQ(host.ScaleOf("GamePlay/FourPics/" + std::to_string(i)), Vec2(1, 1));
    EXPECT_TRUE(host.IsInteractable("GamePlay/FourPics/" + std::to_string(i)));
  }
  EXPECT_TRUE(data->SHowHands);
}

}  // namespace
