// The screen between games: what it shows in each role, records and trophies, the booster loader,
// the tutorial's end and its hint, bonuses, and where its buttons lead.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "engine/Random.h"
#include "game/BonusStrip.h"
#include "game/GamePlay.h"
#include "rewards/Retry.h"
#include "state/GameData.h"
#include "texts/Trad.h"

using namespace plk;

namespace {

// The other paths are built from this one when the program starts, so it must stay defined above
// them in this file.
const std::string CARD = "Retry/Block/Card/";
const std::string LIFE = CARD + "Line0/RowLife/Life", TIME = CARD + "Line0/RowTime/Time";
const std::string PAUSE = CARD + "Line2/RowPause/Pause", NEXT = CARD + "Line2/RowNext/Next";

// GoogleTest builds a new fixture for each test, so host and settings start fresh every time. The
// data pointer is null until SetUp() has prepared the engine, and the helpers below all rely on it
// or on that preparation.
struct RetryTest : ::testing::Test {
  headless::Headless host{headless::Options::WithGameAssets()};
  Settings settings;
  GameData* data = nullptr;

  void SetUp() override {
    // Registering comes before any Instantiate(), which finds "GamePlay" and "Retry" by name.
    RegisterTemplates(host.GetEngine().GetTemplates(), settings);
    PrepareWithoutScreens(host.GetEngine(), settings);
    data = GameData::instance;
    // With the tutorial marked as done, its reward and hint stay out of the way. The tests of the
    // tutorial's end set Tuto[0] back to false themselves.
    data->Tuto = {true, true};
    data->Level = {2, 2};
    // A fixed seed makes the booster and rating draws the same on each run.
    Random::Seed(5);
    host.Frame();
  }
  // The screen after a game of `levels_done` levels, over that stopped game.
  Retry& After(int mode, int sub_mode, int levels_done, bool won = false) {
    // The modes are in place before the game is created. The level count and the win are written
    // after its first frame and before Open(), so the screen finds these values whatever the game
    // did on starting.
    data->GameMode = mode;
    data->SubMode = sub_mode;
    GamePlay& game = *host.GetScene().Instantiate("GamePlay")->GetComponent<GamePlay>();
    host.Frame();
    game.LevelDoneInaRow = levels_done;
    data->WinState = won;
    return Open(false);
  }
  // FromStart is set between creation and the first frame, so the screen can only act on it once
  // frames run. The reference returned is good until the screen is destroyed: do not use it after
  // Clear() or after leaving by a button.
  Retry& Open(bool from_start) {
    Retry& retry = *host.GetScene().Instantiate("Retry")->GetComponent<Retry>();
    retry.FromStart = from_start;
    host.Frames(2);
    return retry;
  }
  // A part of the card, or of the whole screen when the path starts with "/".
  bool Shown(const std::string& part) { return host.IsVisible(part[0] == '/' ? "Retry/Block" + part : CARD + part); }
  // GameData is not reset here: records, trophies, reserves and play counts carry over to the next
  // screen of the same test.
  void Clear() {
    host.GetScene().DestroyScreens();
    host.Frame();
  }
  // Removes the strips a bonus opened, leaving the screen that opened them.
  void CloseStrips() {
    // Goes through all the roots instead of stopping at the first match, as several strips may be
    // open after repeated bonuses.
    for (const auto& root : host.GetScene().Roots())
      if (root->name == "BonusStrip") host.GetScene().Destroy(root.get());
    host.Frame();
  }
};

// Each row gives the situation first and then the parts expected. The two lost Classic rows differ
// only in the video, which isolates its effect on the continue button.
TEST_F(RetryTest, EachRoleShowsItsParts) {
  struct Case {
    const char* what;
    bool from_start;
    int sub_mode;
    bool won, video;
    const char* title;
    const char* play;  // caption of the main button
    bool begin, retry, cont, loader, score;
  } cases[] = {
      {"pre-game", true, 0, false, true, "Welcome", "Play", true, false, false, true, false},
      {"won Classic", false, 0, true, true, "Congratulation", "Play", false, true, false, true, false},
      {"lost Classic, video", false, 0, false, true, "Try Again ?", "Retry ?", false, true, true, true, false},
      {"lost Classic, no video", false, 0, false, false, "Try Again ?", "Retry ?", false, true, false, true, false},
      {"Time Attack over", false, 1, false, true, "Try Again ?", "Retry ?", false, true, false, false, true},
  };
  for (const Case& c : cases) {
    // Set before the screen opens, because the continue button is shown or hidden by whether a
    // video is ready.
    host.video.loaded = c.video;
    data->SubMode = c.sub_mode;
    // The pre-game role has no stopped game beneath it, so it opens the screen directly and skips
    // After().
    if (c.from_start) {
      Open(true);
    } else {
      After(0, c.sub_mode, 0, c.won);
    }
    EXPECT_EQ(host.TextOf(CARD + "Loose"), c.title) << c.what;
    EXPECT_EQ(Shown("ButtonBegin"), c.begin) << c.what;
    EXPECT_EQ(Shown("ButtonRetry"), c.retry) << c.what;
    EXPECT_EQ(Shown("ButtonContinue"), c.cont) << c.what;
    EXPECT_EQ(Shown("Line0") && Shown("Line2"), c.loader) << c.what;
    EXPECT_EQ(Shown("ScoreLine"), c.score) << c.what;
    EXPECT_EQ(host.TextOf(CARD + (c.begin ? "ButtonBegin/Text" : "ButtonRetry/Text")), c.play) << c.what;
    EXPECT_FALSE(Shown("ButtonRate")) << c.what;
    EXPECT_FALSE(Shown("/BtnMail") && c.from_start) << c.what;
    EXPECT_FALSE(Shown("ScoreLine/NvRecord")) << c.what << ": no record with no level done";
    // A won Classic game may draw a booster, which opens a strip. This holds for the draws that
    // follow the seed in SetUp(), so new rows or extra draws ahead of that case can change the
    // result.
    EXPECT_FALSE(host.Get("BonusStrip")) << c.what;
    EXPECT_TRUE(host.OverflowingTexts().empty()) << c.what;
    Clear();
  }
}

// At level 5 the unrated player sees the rating button, the rated one the message button, and
// before a game neither shows. Level 1 shows the rules together with the message, level 3 the
// message alone.
TEST_F(RetryTest, ThePlayerLevelDecidesBetweenRatingRulesAndMessage) {
  struct Case {
    int level;
    bool rated, from_start;
    bool rate, how_to, mail;
  } cases[] = {
      {1, false, false, false, true, true},  {3, false, false, false, false, true},
      {5, false, false, true, false, false}, {5, true, false, false, false, true},
      {5, false, true, false, false, false},
  };
  for (const Case& c : cases) {
    data->Level[0] = c.level;
    data->Rate = c.rated;
    if (c.from_start) {
      // After() would set the sub mode, but this branch does not call it, so Classic is chosen
      // here.
      data->SubMode = 0;
      Open(true);
    } else {
      After(0, 0, 0);
    }
    const std::string what =
        "level " + std::to_string(c.level) + (c.rated ? " rated" : "") + (c.from_start ? " pre-game" : "");
    EXPECT_EQ(Shown("/ButtonRate"), c.rate) << what;
    EXPECT_EQ(Shown("/ButtonHowTo"), c.how_to) << what;
    EXPECT_EQ(Shown("/BtnMail"), c.mail) << what;
    Clear();
  }
  data->Level[0] = 6;
  Retry& retry = After(0, 0, 0);
  // Called directly, without going through the prompt. At level 6 and unrated, the rating button
  // is what the screen would otherwise show.
  retry.HideRate();
  EXPECT_FALSE(Shown("/ButtonRate"));
  EXPECT_TRUE(Shown("/ButtonHowTo")) << "a rating gives way to the rules";
}

// The three screens share one GameData, so their order matters: 7 against a record of 7 changes
// nothing, 150 sets the record and wins the trophy, and 180 then meets a trophy already won.
TEST_F(RetryTest, ARecordMustBeBeatenAndATrophyIsWonOnce) {
  data->Record[0][1] = 7;
  After(0, 1, 7);
  EXPECT_EQ(host.TextOf(CARD + "ScoreLine/Score"), "Your Score : 7");
  EXPECT_FALSE(Shown("ScoreLine/NvRecord")) << "an equal score is no record";
  Clear();

  After(0, 1, 150);  // Normal Time Attack's threshold
  EXPECT_TRUE(Shown("ScoreLine/NvRecord"));
  EXPECT_EQ(host.TextOf(CARD + "ScoreLine/NvRecord/Text"), "New Record!");
  EXPECT_EQ(data->Record[0][1], 150);
  EXPECT_TRUE(data->TrophyWon[0][1]);
  ASSERT_TRUE(host.Get("BonusStrip"));
  EXPECT_EQ(host.TextOf("BonusStrip/Card/YouWinBonus"), "You won a new trophy :");
  Clear();

  Retry& again = After(0, 1, 180);
  EXPECT_FALSE(again.NewTrophy) << "a threshold reached again awards nothing";
  EXPECT_FALSE(host.Get("BonusStrip"));
}

TEST_F(RetryTest, LoadedLifeAndTimeDieWithTheScreenWhilePauseAndNextWait) {
  // One unit of each booster makes the move easy to follow: a tap takes the reserve from X1 to X0
  // and loads one.
  data->ReserveLife = data->ReserveTime = data->ReservePause = data->ReserveNext = 1;
  Retry& retry = Open(true);
  for (const std::string& b : {LIFE, TIME, PAUSE, NEXT}) ASSERT_TRUE(host.Tap(b)) << b;
  host.Frame();
  EXPECT_EQ(retry.Extralife, 1);
  EXPECT_TRUE(data->ExtraTime);
  EXPECT_EQ(host.SpriteOf(CARD + "Line0/RowTime/Loaded"), "ui/mark_ok");
  EXPECT_EQ(host.TextOf(CARD + "Line2/RowPause/Loaded"), "X1");
  EXPECT_EQ(host.TextOf(CARD + "Line0/RowLife/Reserve"), "X0");
  for (const std::string& b : {LIFE, TIME, PAUSE, NEXT}) EXPECT_FALSE(host.IsInteractable(b)) << b;
  ASSERT_TRUE(host.Tap(CARD + "Back"));
  host.Frame();
  EXPECT_FALSE(host.Get("Retry"));

  // Extralife belongs to the screen and starts again at 0, while ExtraTime lives in GameData and
  // has to be cleared. Pause and next are kept in GameData as items, and the new screen reads its
  // ExtraPause from there.
  Retry& next = Open(true);
  EXPECT_EQ(next.Extralife, 0);
  EXPECT_FALSE(data->ExtraTime);
  EXPECT_EQ(data->ItemPause, 1);
  EXPECT_EQ(data->ItemNext, 1);
  EXPECT_EQ(next.ExtraPause, 1);
  // The life and the time that were loaded do not go back to the reserves when the player leaves.
  EXPECT_EQ(data->ReserveLife + data->ReserveTime + data->ReservePause + data->ReserveNext, 0);
}

// The count is 5 before the sixth press and 6 after it, so the event named 5 comes with the sixth.
// The whole event list is compared at each press, which also catches one sent early or twice.
TEST_F(RetryTest, TheSixthRetryInAFreshModeReportsTheFirstMilestone) {
  data->EnableAnalytics = true;
  std::vector<std::string> expected;
  for (int press = 1; press <= 7; ++press) {
    After(1, 2, 0);
    ASSERT_TRUE(host.Tap(CARD + "ButtonRetry"));
    host.Frame();
    if (press == 6) expected.push_back("Reverse : Sudden Death : 5");
    EXPECT_EQ(host.analytics.events, expected) << "press " << press;
    Clear();
  }
  EXPECT_EQ(data->PlayNumber[1][2], 7);
}

TEST_F(RetryTest, TheTutorialsEndGivesALifeAndItsHintLeavesOnlyThatButton) {
  data->Tuto[0] = false;
  data->Level[0] = 1;
  // One level won with the tutorial still open is what ends it, and opening the screen is enough
  // to mark it done and give the life.
  Retry& retry = After(0, 0, 1, true);
  EXPECT_TRUE(data->Tuto[0]);
  EXPECT_EQ(data->ReserveLife, 1);
  EXPECT_EQ(retry.ExtraPause, 0) << "the tutorial's end loads nothing";
  // The hint waits behind the reward's strip and appears once that is closed.
  ASSERT_TRUE(host.Tap("BonusStrip/Card/Thx"));
  host.Frames(2);
  ASSERT_TRUE(host.Get("TutoSTep"));
  EXPECT_TRUE(retry.Tuto);
  EXPECT_EQ(host.TextOf("TutoSTep/TutoClick/MsgClick"), Trad::instance->TutoTrad()[4]);
  for (const std::string& b : {TIME, PAUSE, NEXT, CARD + "ButtonRetry", CARD + "Back", std::string("Retry/Block/Shop")})
    EXPECT_FALSE(host.IsInteractable(b)) << b;

  // The hand blinks between transparent and opaque while the hint lasts.
  float lowest = 1, highest = 0;
  // The extremes start at the opposite ends, so the first sample replaces both. The limits leave a
  // margin because frames may fall just beside the blink's turning points.
  for (int i = 0; i < 150; ++i) {
    host.Frame();
    const float a = host.Get(CARD + "Line0/RowLife/Hand")->image()->color.a;
    lowest = std::min(lowest, a);
    highest = std::max(highest, a);
  }
  EXPECT_LE(lowest, 0.05f);
  EXPECT_GE(highest, 0.95f);

  // Pressed even with the reserve emptied, the life button ends the hint.
  data->ReserveLife = 0;
  ASSERT_TRUE(host.Tap(LIFE));
  host.Frames(2);
  EXPECT_FALSE(retry.Tuto);
  EXPECT_EQ(retry.Extralife, 0);
  EXPECT_FALSE(host.Get("TutoSTep"));
  EXPECT_FALSE(Shown("Line0/RowLife/Hand"));
  EXPECT_TRUE(host.IsInteractable(CARD + "ButtonRetry"));
  EXPECT_FALSE(host.IsInteractable("Retry/Block/Shop")) << "locked once the tutorial's life is taken";
  // Long enough for the hand that points onward to appear and for the blink to have stopped.
  host.Advance(3.5);
  EXPECT_TRUE(Shown("HandNext"));
  EXPECT_FLOAT_EQ(host.Get(CARD + "Line0/RowLife/Picture")->image()->color.a, 1) << "the blink ends opaque";
}

TEST_F(RetryTest, ATrophyAtTheTutorialsEndTakesThePlaceOfItsReward) {
  data->Tuto[0] = false;
  // Lowers the Normal Classic threshold to 1, so the single level won below ends the tutorial and
  // earns the trophy at once.
  data->UnlockTrophy[0][0] = 1;
  Retry& retry = After(0, 0, 1, true);
  EXPECT_TRUE(data->Tuto[0]);
  EXPECT_TRUE(retry.NewTrophy);
  EXPECT_EQ(data->ReserveLife, 0);
  ASSERT_TRUE(host.Get("BonusStrip"));
  EXPECT_TRUE(host.Get("BonusStrip")->GetComponent<BonusStrip>()->Trophy);
  ASSERT_TRUE(host.Tap("BonusStrip/Card/Thx"));
  host.Frames(2);
  EXPECT_FALSE(host.Get("TutoSTep")) << "no hint without the tutorial's life";
  EXPECT_FALSE(retry.Tuto);
}

TEST_F(RetryTest, AWonClassicGameGivesABoosterOneTimeInTen) {
  data->Rate = true;  // no rating prompt in the way
  Retry& retry = After(0, 0, 3, true);
  // Opening the screen may already have given a bonus, so its strip is removed before the counting
  // starts.
  CloseStrips();
  int bonuses = 0;
  constexpr int DRAWS = 1000;
  for (int i = 0; i < DRAWS; ++i) {
    const std::array<int, 4> before{data->ReserveLife, data->ReserveTime, data->ReservePause, data->ReserveNext};
    retry.GiveBonus();
    const std::array<int, 4> after{data->ReserveLife, data->ReserveTime, data->ReservePause, data->ReserveNext};
    int changed = 0;
    for (size_t k = 0; k < 4; ++k) {
      // The bonus is found by comparing the four reserves before and after the call. A rise from 2
      // to 5, for instance, is an amount of 3, and BonusToGive must agree.
      const int amount = after[k] - before[k];
      if (amount == 0) continue;
      ++changed;
      EXPECT_GE(amount, 1);
      EXPECT_LE(amount, 4);
      EXPECT_EQ(data->BonusToGive, amount);
    }
    EXPECT_LE(changed, 1);
    bonuses += changed;
    CloseStrips();
  }
  // With 1000 draws the mean is 100, and any count from 65 to 135 passes.
  EXPECT_NEAR(bonuses, DRAWS / 10, 35);  // four standard deviations
}

// The first three rows each break one condition: level 10 is not above ten, the player has rated,
// or the prompt was already shown in this run. Only the last row meets them all.
TEST_F(RetryTest, TheGameAsksForARatingAboveLevelTenOncePerRunWithoutBonus) {
  struct Case {
    int level;
    bool rated, asked_already, asks;
  } cases[] = {{10, false, false, false}, {11, true, false, false}, {11, false, true, false}, {11, false, false, true}};
  for (const Case& c : cases) {
    data->Level[0] = c.level;
    data->Rate = c.rated;
    data->AldreaDyLaunchRate = c.asked_already;
    Retry& retry = After(0, 0, 0, true);
    CloseStrips();
    int asked = 0;
    for (int i = 0; i < 20; ++i) {
      // Both flags are set again before each draw, so every round is an independent chance. The
      // prompt yields to a booster in some draws, which is why one call would not be enough to
      // tell.
      data->AldreaDyLaunchRate = c.asked_already;
      retry.GiveRateBonus = true;
      const int reserves = data->ReserveLife + data->ReserveTime + data->ReservePause + data->ReserveNext;
      retry.GiveBonus();
      const bool bonus = data->ReserveLife + data->ReserveTime + data->ReservePause + data->ReserveNext != reserves;
      // GiveRateBonus turning false is the sign that the prompt was opened without its bonus.
      if (!retry.GiveRateBonus) {
        ++asked;
        EXPECT_FALSE(bonus) << "the prompt comes without a booster";
        EXPECT_TRUE(data->AldreaDyLaunchRate);
      }
      CloseStrips();
    }
    EXPECT_EQ(asked > 0, c.asks) << "level " << c.level;
    Clear();
  }
  // Once asked in this run, never again.
  data->Level[0] = 11;
  data->Rate = false;
  data->AldreaDyLaunchRate = false;
  Retry& retry = After(0, 0, 0, true);
  int asked = retry.GiveRateBonus ? 0 : 1;  // the screen's own bonus may already have asked
  for (int i = 0; i < 30; ++i) {
    // Only the screen's flag is set again here. AldreaDyLaunchRate stays as the first prompt left
    // it, and that is what holds the total at one.
    retry.GiveRateBonus = true;
    retry.GiveBonus();
    asked += !retry.GiveRateBonus;
  }
  EXPECT_EQ(asked, 1);
}

TEST_F(RetryTest, TheMessageToUsIsAPercentEncodedMailAddress) {
  // The address stays as it is, while subject and body are encoded byte by byte: a space becomes
  // %20, a line break %0A, and é its two UTF-8 bytes %C3%A9. An unencoded & in the body would
  // start another mail field.
  EXPECT_EQ(FeedbackMailto("us@example.org", "Game Message: Plinketo", "a&b?c\nd é"),
            "mailto:us@example.org?subject=Game%20Message%3A%20Plinketo&body=a%26b%3Fc%0Ad%20%C3%A9");
  data->Level[0] = 2;
  After(0, 0, 0);
  ASSERT_TRUE(host.Tap("Retry/Block/BtnMail"));
  ASSERT_EQ(host.device.opened_urls.size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this tests the prefix
  // and leaves the rest of the subject and the body open.
  EXPECT_EQ(host.device.opened_urls[0].rfind("mailto:" + settings.FeedbackMail + "?subject=Game%20Message", 0), 0u);
}

}  // namespace
