// The tutorial's pointers on the end-of-level screen: a booster hint for each kind, and the dots
// that appear one after the other.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "menus/MOveDots.h"
#include "menus/TutoSTep.h"
#include "rewards/Retry.h"
#include "state/GameData.h"
#include "texts/Trad.h"

using namespace plk;

namespace {

struct TutorialHintsTest : ::testing::Test {
  headless::Headless host{headless::Options::WithGameAssets()};
  Settings settings;
  void SetUp() override {
    RegisterTemplates(host.GetEngine().GetTemplates(), settings);
    PrepareWithoutScreens(host.GetEngine(), settings);
    // Both tutorial flags are set before the first frame, so the game starts as if the tutorial
    // were over and the hints below are the ones the test creates.
    GameData::instance->Tuto = {true, true};
    host.Frame();
  }
};

TEST_F(TutorialHintsTest, EachBoosterHintPointsAtItsButtonAlone) {
  const char* rows[4] = {"Line0/RowLife/Life", "Line0/RowTime/Time", "Line2/RowPause/Pause", "Line2/RowNext/Next"};
  // Runs parallel to `rows`, indexed by the kind of booster. The texts are not in the order of the
  // kinds: kind 0 (Life) uses entry 4 and kind 1 (Time) entry 3.
  const size_t entries[4] = {4, 3, 6, 5};
  for (int kind = 0; kind < 4; ++kind) {
    Retry& retry = *host.GetScene().Instantiate("Retry")->GetComponent<Retry>();
    retry.FromStart = true;
    host.Frame();
    // The end-of-level screen has already run a frame when the hint is created, so the hint finds
    // it in place and can set its `optionToBlink`.
    host.GetScene().Instantiate("TutoSTep")->GetComponent<TutoSTep>()->TutoType = kind;
    host.Frames(2);
    EXPECT_EQ(host.TextOf("TutoSTep/TutoClick/MsgClick"), Trad::instance->TutoTrad()[entries[kind]]) << kind;
    EXPECT_FALSE(host.IsVisible("TutoSTep/TutoBase")) << kind;
    EXPECT_FALSE(host.IsVisible("TutoSTep/Veil")) << kind << ": the hint leaves the screen touchable";
    EXPECT_EQ(retry.optionToBlink, kind);
    for (int other = 0; other < 4; ++other) {
      const std::string button = std::string("Retry/Block/Card/") + rows[other];
      EXPECT_EQ(host.IsInteractable(button), other == kind) << kind << " " << other;
      // The hand is a sibling of the button, so the last part of the path is exchanged:
      // "Line0/RowLife/Life" becomes "Line0/RowLife/Hand".
      const std::string hand = button.substr(0, button.rfind('/')) + "/Hand";
      EXPECT_EQ(host.IsVisible(hand), other == kind) << kind << " " << other;
    }
    // Pressing the button pointed at is what ends the hint; two frames later its node can no
    // longer be found.
    ASSERT_TRUE(host.Tap(std::string("Retry/Block/Card/") + rows[kind]));
    host.Frames(2);
    EXPECT_FALSE(host.Get("TutoSTep")) << kind;
    host.GetScene().DestroyScreens();
    host.Frame();
  }
}

TEST_F(TutorialHintsTest, DotsAppearOneAfterTheOther) {
  Node& root = host.GetScene().CreateRoot("Dots");
  auto& dots = root.AddComponent<MOveDots>();
  // With a start of 1 s and a step of 0.5 s, dot i is due at 1 + 0.5 × i, which gives the
  // `moments` below.
  dots.DotStart = 1;
  dots.DotSpeed = 0.5f;
  for (int i = 0; i < 4; ++i) {
    Node& dot = root.AddChild("Dot" + std::to_string(i));
    dot.SetActive(false);
    dots.Dots.push_back(&dot);
  }
  const auto shown = [&] {
    int n = 0;
    for (Node* d : dots.Dots) n += d->ActiveSelf();
    return n;
  };
  // Each dot appears at its moment, within the frame that reaches it.
  const double moments[4] = {1.0, 1.5, 2.0, 2.5};
  double t = 0;
  for (int expected = 0; expected < 4; ++expected) {
    // Stops at the first frame within 0.02 s of the moment. For the first dot `t` is then at least
    // 0.98 and, with frames shorter than 0.02 s, still under 1.0; adding 0.05 passes 1.0 and stays
    // far from 1.5.
    while (t + 0.02 < moments[expected]) {
      host.Frame();
      t += headless::Headless::FRAME;
    }
    EXPECT_EQ(shown(), expected) << "just before " << moments[expected] << " s";
    host.Advance(0.05);
    t += 0.05;
    EXPECT_EQ(shown(), expected + 1) << "just after " << moments[expected] << " s";
  }
  // Well after the last dot all four must still be there: the sequence neither starts over nor
  // runs past the end of the list.
  host.Advance(2);
  EXPECT_EQ(shown(), 4);
}

}  // namespace
