// Two players touching at the same moment on the desktop, through real SDL finger events.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/common/Game.h"
#include "backends/sdl/SdlTestSupport.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "state/GameData.h"
#include "twoplayer/MultiPlayer.h"

using namespace plk;
using namespace plk::sdl::testing;

namespace {

// Queues one finger event without delivering it; the app sees it at the next PumpEvents. Positions
// are fractions of the window, and both fingers share one touch device, so only the finger id
// tells them apart.
void Finger(Uint32 type, SDL_FingerID finger, Vec2 window_fraction) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 3;
  e.tfinger.fingerId = finger;
  e.tfinger.x = window_fraction.x;
  e.tfinger.y = window_fraction.y;
  SDL_PushEvent(&e);
}

TEST(TwoFingersTest, BothPlayersOnTheOddPictureInOneFrameScoreOnce) {
  OffscreenApp shot(540, 960);
  Engine& engine = shot.GetEngine();
  Settings settings;
  RegisterTemplates(engine.GetTemplates(), settings);
  PrepareWithoutScreens(engine, settings);
  Random::Seed(4);
  auto& match = *engine.GetScene().Instantiate("MultiPlayer")->GetComponent<MultiPlayer>();
  shot.FrameAndDraw();  // the match starts and begins its reveal
  // The cap of 600 frames turns a reveal that never ends into a failed assertion instead of a
  // hang.
  for (int i = 0; i < 600 && !match.PicturesTouchable(); ++i) shot.FrameAndDraw();
  ASSERT_TRUE(match.PicturesTouchable());

  // Index 2 is taken without a check once 0 and 1 are ruled out; an Answer of false, true, false
  // gives 1.
  int odd = 0;
  while (odd < 2 && !GameData::instance->Answer[static_cast<size_t>(odd)]) ++odd;
  // Takes the node's centre through canvas to window pixels, then divides by the window size:
  // pixel (270, 240) becomes (0.5, 0.25).
  const auto fraction_of = [&](const Node& node) {
    const Rect r = node.LocalRect();
    const Vec2 px =
        engine.GetCanvas().CanvasToScreen(node.LocalToCanvas().Apply({r.x + r.width / 2, r.y + r.height / 2}));
    return Vec2{px.x / 540, px.y / 960};
  };
  const Vec2 one = fraction_of(*match.FourPicsP1[static_cast<size_t>(odd)]);
  const Vec2 two = fraction_of(*match.FourPicsP2[static_cast<size_t>(odd)]);
  Finger(SDL_FINGERDOWN, 21, one);
  Finger(SDL_FINGERDOWN, 22, two);
  shot.app->PumpEvents();
  shot.FrameAndDraw();
  EXPECT_EQ(engine.GetInput().PointersDown(), 2);
  // Queue order decides the winner, so player one's finger must lift first.
  Finger(SDL_FINGERUP, 21, one);
  Finger(SDL_FINGERUP, 22, two);
  shot.app->PumpEvents();
  shot.FrameAndDraw();
  EXPECT_EQ(match.LevelDoneInaRowP1, 1) << "the first finger up wins the level";
  EXPECT_EQ(match.LevelDoneInaRowP2, 0) << "the other finger finds the pictures untouchable";
}

}  // namespace
