// The bonus strip: what it shows for a booster, a trophy and the rating reward, and its closing.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "game/BonusStrip.h"
#include "menus/TutoSTep.h"
#include "state/GameData.h"
#include "texts/Trad.h"

using namespace plk;

namespace {

// Opens the strip on a headless host, checks its picture, amount and headline, then taps Thx to
// see what closing does. SetUp starts the game without its screens. Open then fills in the strip's
// fields and the amount in GameData, and runs the frame after which the texts are read. Closing
// takes the strip away and, when DisplayTuto is set, can leave a TutoSTep in the scene.
struct BonusStripTest : ::testing::Test {
  headless::Headless host{headless::Options::WithGameAssets()};
  Settings settings;
  void SetUp() override {
    RegisterTemplates(host.GetEngine().GetTemplates(), settings);
    PrepareWithoutScreens(host.GetEngine(), settings);
    host.Frame();
  }
  BonusStrip& Open(int bonus_type, bool trophy, int trophy_type, bool rate, int amount) {
    BonusStrip& strip = *host.GetScene().Instantiate("BonusStrip")->GetComponent<BonusStrip>();
    strip.bonusType = bonus_type;
    strip.Trophy = trophy;
    strip.TrophyType = trophy_type;
    strip.RateBonus = rate;
    // The amount travels through GameData and not through the strip, as it does after a video.
    GameData::instance->BonusToGive = amount;
    host.Frame();
    return strip;
  }
};

TEST_F(BonusStripTest, ShowsTheBoosterTheTrophyOrTheRatingReward) {
  struct Case {
    const char* what;
    int mode, bonus_type;
    bool trophy;
    int trophy_type;
    bool rate;
    const char* picture;
    const char* amount;
    const char* headline;
  } cases[] = {
      {"pause booster", 0, 2, false, 0, false, "ui/booster_pause", "X2", "You have won a new bonus!"},
      {"Normal trophy", 0, 0, true, 3, false, "ui/trophy_normal_3", "", "You won a new trophy :"},
      {"Reverse trophy", 1, 0, true, 1, false, "ui/trophy_reverse_1", "", "You won a new trophy :"},
      {"rating reward", 1, 5, true, 2, true, "ui/booster_video", "X2", "You have won a new bonus!"},
  };
  // The last row sets Trophy and RateBonus together: the rating reward must win, with its own
  // picture and X2. A trophy shows no amount, although 2 is passed for every row.
  for (auto& c : cases) {
    // The mode picks the set of trophy pictures: mode 0 with type 3 gives ui/trophy_normal_3, mode
    // 1 with type 1 gives ui/trophy_reverse_1.
    GameData::instance->GameMode = c.mode;
    Open(c.bonus_type, c.trophy, c.trophy_type, c.rate, 2);
    EXPECT_EQ(host.SpriteOf("BonusStrip/Card/BonusImg"), c.picture) << c.what;
    EXPECT_EQ(host.TextOf("BonusStrip/Card/BonusNumber"), c.amount) << c.what;
    EXPECT_EQ(host.TextOf("BonusStrip/Card/YouWinBonus"), c.headline) << c.what;
    EXPECT_EQ(host.TextOf("BonusStrip/Card/Thx/Text"), "Thanks") << c.what;
    EXPECT_TRUE(host.OverflowingTexts().empty()) << c.what;
    ASSERT_TRUE(host.Tap("BonusStrip/Card/Thx"));
    EXPECT_FALSE(host.IsVisible("BonusStrip")) << c.what;
  }
}

TEST_F(BonusStripTest, ClosingExplainsABoosterNotYetSeenWhenAsked) {
  BonusStrip& strip = Open(1, false, 0, false, 1);
  // Setting it after the strip's first frame is soon enough, since it matters when the strip
  // closes.
  strip.DisplayTuto = true;
  host.Tap("BonusStrip/Card/Thx");
  host.Frame();
  Node* step = host.GetScene().Find("TutoSTep");
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->GetComponent<TutoSTep>()->TutoType, 1);
  EXPECT_TRUE(host.IsVisible("TutoSTep/TutoClick"));
  EXPECT_EQ(host.TextOf("TutoSTep/TutoClick/MsgClick"), Trad::instance->TutoTrad()[3]) << "the time booster's hint";
  // Removed so that the search at the end can find only a step opened by the second closing.
  host.GetScene().Destroy(step);

  // Indexed by the booster's type: entry 1 belongs to the strip opened with bonus type 1.
  GameData::instance->UsedBonus[1] = true;  // already explained
  Open(1, false, 0, false, 1).DisplayTuto = true;
  host.Tap("BonusStrip/Card/Thx");
  EXPECT_EQ(host.GetScene().Find("TutoSTep"), nullptr);
}

}  // namespace
