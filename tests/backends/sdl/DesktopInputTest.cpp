// Mouse and touch through real SDL events: one pointer per finger, touches never counted twice.
#include <gtest/gtest.h>

#include <SDL.h>

#include "SdlTestSupport.h"
#include "engine/Node.h"

using namespace plk;
using namespace plk::sdl::testing;

namespace {

// Pushes made-up events into SDL's queue, has the application pump them and runs a frame so the
// buttons can react. Two tall buttons fill the left and right halves, each with its own counter,
// which tells where a tap landed. Events pushed before one Deliver are handled together, so a test
// that needs to see a finger held down must deliver between press and release.
struct DesktopInputTest : ::testing::Test {
  OffscreenApp shot;  // 540 × 960 pixels
  int left_taps = 0, right_taps = 0;

  void SetUp() override {
    Node& root = shot.GetEngine().GetScene().CreateRoot("Screen");
    root.rect.Stretch();
    Node& left = root.AddChild("Left");
    // One pixel is two canvas units here, so the canvas is 1080 wide with its centre at 540. This
    // button spans 20 to 520 units, pixels 10 to 260, and the right one pixels 280 to 530. A
    // finger at 0.25 is at pixel 135, the middle of the left button.
    left.rect.Place({0.5f, 0.5f}, {-270, 0}, {500, 1800});
    left.AddButton().on_click = [this] { ++left_taps; };
    Node& right = root.AddChild("Right");
    right.rect.Place({0.5f, 0.5f}, {270, 0}, {500, 1800});
    right.AddButton().on_click = [this] { ++right_taps; };
    // A frame runs before any event, so the first press meets a screen that has already been
    // through one.
    shot.FrameAndDraw();
  }

  static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;  // fractions of the window
    e.tfinger.y = y;
    // SDL copies the event into its queue, so the local variable may go.
    SDL_PushEvent(&e);
  }
  static void MouseButton(Uint32 type, Uint32 which, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;  // window points
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  // What SDL sends for a finger: the finger event, then the same touch again as a mouse.
  static void Touch(bool down, SDL_FingerID finger, float x, float y) {
    Finger(down ? SDL_FINGERDOWN : SDL_FINGERUP, finger, x, y);
    // SDL follows a single finger when it imitates the mouse, so only finger 11 gets the second
    // event. Its SDL_TOUCH_MOUSEID marks it as made from a touch, and its position is in window
    // points, not fractions.
    if (finger == 11)
      MouseButton(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, static_cast<int>(x * 540),
                  static_cast<int>(y * 960));
  }
  void Deliver() {
    shot.app->PumpEvents();
    shot.FrameAndDraw();
  }
};

TEST_F(DesktopInputTest, EachFingerIsOnePointerAndTheMouseSDLMakesOfATouchIsIgnored) {
  Touch(true, 11, 0.25f, 0.5f);
  Touch(true, 12, 0.75f, 0.5f);
  Deliver();
  // Three presses were queued, two fingers and one imitated mouse; a count of 3 would mean the
  // imitation had passed as a pointer of its own.
  EXPECT_EQ(shot.GetEngine().GetInput().PointersDown(), 2);
  Touch(false, 11, 0.25f, 0.5f);
  Touch(false, 12, 0.75f, 0.5f);
  Deliver();
  EXPECT_EQ(shot.GetEngine().GetInput().PointersDown(), 0);
  EXPECT_EQ(left_taps, 1);  // once, though SDL reported the touch twice
  EXPECT_EQ(right_taps, 1);
}

TEST_F(DesktopInputTest, TheLeftMouseButtonTapsWhereItIsAndOtherButtonsDoNothing) {
  // Pixel 400 is over the right button, so a right-button click that counted would show in
  // right_taps.
  MouseButton(SDL_MOUSEBUTTONDOWN, 0, 400, 300, SDL_BUTTON_RIGHT);
  MouseButton(SDL_MOUSEBUTTONUP, 0, 400, 300, SDL_BUTTON_RIGHT);
  Deliver();
  EXPECT_EQ(right_taps, 0);
  MouseButton(SDL_MOUSEBUTTONDOWN, 0, 400, 300);
  // The press is delivered alone, so the pointer can be counted while it is still held.
  Deliver();
  EXPECT_EQ(shot.GetEngine().GetInput().PointersDown(), 1);
  MouseButton(SDL_MOUSEBUTTONUP, 0, 400, 300);
  Deliver();
  EXPECT_EQ(right_taps, 1);
  EXPECT_EQ(left_taps, 0);
  EXPECT_EQ(shot.GetEngine().GetInput().PointersDown(), 0);
}

TEST_F(DesktopInputTest, AFingerThatSlidesToTheOtherButtonTapsNeither) {
  // The finger goes down at pixel 135 on the left button and up at 405 on the right one. A tap
  // needs both on the same button, so neither counter may move, even with all three events in one
  // delivery.
  Finger(SDL_FINGERDOWN, 3, 0.25f, 0.5f);
  Finger(SDL_FINGERMOTION, 3, 0.75f, 0.5f);
  Finger(SDL_FINGERUP, 3, 0.75f, 0.5f);
  Deliver();
  EXPECT_EQ(left_taps + right_taps, 0);
}

}  // namespace
