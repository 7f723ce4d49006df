// The pause and next boosters of a Classic game.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "game/BtnBottom.h"
#include "game/GamePlay.h"
#include "game/TimeBar.h"
#include "platform/Random.h"
#include "platform/headless/Headless.h"
#include "state/GameData.h"

using namespace plk;

namespace {

struct BtnBottomTest : ::testing::Test {
  headless::Headless host{headless::Options::WithGameAssets()};
  Settings settings;
  GameData* data = nullptr;
  GamePlay* game = nullptr;

  void Open(int sub_mode, int pauses, int nexts, bool tutorial_done = true, bool wait_for_level = true) {
    RegisterTemplates(host.GetEngine().GetTemplates(), settings);
    PrepareWithoutScreens(host.GetEngine(), settings);
    data = GameData::instance;
    data->SubMode = sub_mode;
    data->Level[0] = 4;
    data->Tuto[0] = tutorial_done;
    data->ItemPause = pauses;
    data->ItemNext = nexts;
    Random::Seed(5);
    game = host.GetScene().Instantiate("GamePlay")->GetComponent<GamePlay>();
    host.Frame();
    if (wait_for_level) WaitForLevel();
  }
  void WaitForLevel() {
    for (int i = 0; i < 600 && !game->PicturesTouchable(); ++i) host.Frame();
  }
  float BarEdge() { return game->TimeBarSCript->GetNode().rect.OffsetMax().x; }
};

TEST_F(BtnBottomTest, APauseCostsABoosterFreezesTheGameAndLocksThePictures) {
  Open(GameData::CLASSIC, 1, 0);
  ASSERT_TRUE(host.IsVisible("GamePlay/Bottom/BtnPause"));
  EXPECT_EQ(host.TextOf("GamePlay/Bottom/BtnPause/Badge/Text"), "Pause: X1");
  host.Frames(30);
  ASSERT_TRUE(host.Tap("GamePlay/Bottom/BtnPause"));
  EXPECT_EQ(data->ItemPause, 0);
  EXPECT_EQ(host.GetClock().TimeScale(), 0);
  EXPECT_EQ(host.SpriteOf("GamePlay/Bottom/BtnPause/Icon"), "ui/play");
  EXPECT_FALSE(host.IsInteractable("GamePlay/FourPics/0"));
  EXPECT_TRUE(host.IsInteractable("GamePlay/Bottom/BtnPause")) << "the pause can end although none is left";
  const float edge = BarEdge();
  host.Advance(2);
  EXPECT_EQ(BarEdge(), edge);
  host.Tap("GamePlay/Bottom/BtnPause");
  EXPECT_EQ(host.GetClock().TimeScale(), 1);
  EXPECT_EQ(data->ItemPause, 0) << "resuming is free";
  EXPECT_TRUE(host.IsInteractable("GamePlay/FourPics/0"));
  host.Frames(5);
  EXPECT_LT(BarEdge(), edge);
}

TEST_F(BtnBottomTest, NextSkipsTheLevelWithoutCountingItAndStartsAFullClock) {
  Open(GameData::CLASSIC, 0, 2);
  ASSERT_TRUE(host.IsVisible("GamePlay/Bottom/BtnPause")) << "after the tutorial both show in Classic";
  host.Tap("GamePlay/Bottom/BtnPause");
  EXPECT_EQ(host.GetClock().TimeScale(), 1) << "without a pause booster a pause does nothing";
  host.Frames(60);
  const auto before = game->TmpImageName;
  ASSERT_TRUE(host.Tap("GamePlay/Bottom/BtnNext"));
  EXPECT_EQ(data->ItemNext, 1);
  EXPECT_EQ(game->LevelDoneInaRow, 0);
  EXPECT_FALSE(game->PicturesTouchable()) << "the new level turns in";
  host.Tap("GamePlay/Bottom/BtnNext");
  EXPECT_EQ(data->ItemNext, 1) << "no skip while the pictures turn";
  WaitForLevel();
  EXPECT_NE(game->TmpImageName, before);
  EXPECT_NEAR(BarEdge(), 20, 1.0) << "a full new clock";
}

TEST_F(BtnBottomTest, APauseWhileTheFirstLevelTurnsInIsRefusedAndTheLevelStillOpens) {
  // Resuming makes the pictures touchable. A pause and a resume while the first level was still
  // turning in made them touchable too early; a skip then turned a second level over the first
  // and neither turn ever ended: a game with nothing left to touch and no way out.
  Open(GameData::CLASSIC, 1, 1, true, false);
  ASSERT_FALSE(game->PicturesTouchable());
  ASSERT_TRUE(host.Tap("GamePlay/Bottom/BtnPause"));
  EXPECT_EQ(host.GetClock().TimeScale(), 1);
  EXPECT_EQ(data->ItemPause, 1) << "the booster is kept";
  host.Tap("GamePlay/Bottom/BtnPause");
  host.Tap("GamePlay/Bottom/BtnNext");
  EXPECT_EQ(data->ItemNext, 1) << "no skip while the pictures turn";
  WaitForLevel();
  ASSERT_TRUE(game->PicturesTouchable());
  ASSERT_TRUE(host.Tap("GamePlay/Bottom/BtnPause"));
  EXPECT_EQ(host.GetClock().TimeScale(), 0) << "once the pictures can be touched, a pause works";
}

TEST_F(BtnBottomTest, OnlyAClassicGameAfterTheTutorialShowsTheBoosters) {
  struct Case {
    int sub_mode;
    bool tutorial_done;
    bool shown;
  } cases[] = {{GameData::CLASSIC, true, true},
               {GameData::TIME_ATTACK, true, false},
               {GameData::SUPREME, true, false},
               {GameData::CLASSIC, false, false}};
  for (auto c : cases) {
    host.GetScene().DestroyScreens();
    host.Frame();
    Open(c.sub_mode, 1, 1, c.tutorial_done);
    EXPECT_EQ(host.IsVisible("GamePlay/Bottom/BtnPause"), c.shown) << c.sub_mode << c.tutorial_done;
    EXPECT_EQ(host.IsVisible("GamePlay/Bottom/BtnNext"), c.shown) << c.sub_mode << c.tutorial_done;
  }
}

}  // namespace
