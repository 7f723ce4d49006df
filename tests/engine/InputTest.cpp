// Touch: taps on buttons, blocking panels, several fingers, interactable state, drags in scroll areas.
#include <gtest/gtest.h>

#include "backends/headless/Headless.h"

using namespace plk;
using plk::headless::Headless;

namespace {

// Half of the 1080 x 1920 reference in both directions, so one canvas unit is half a pixel.
headless::Options HalfSize() {
  headless::Options o;
  o.width = 540;
  o.height = 960;
  return o;
}

// Each test gets a fresh host with two buttons side by side. The scene owns the nodes, and root
// only points into it.
struct InputTest : ::testing::Test {
  Headless host{HalfSize()};  // a window at half the reference size: canvas scale 0.5
  int taps_a = 0, taps_b = 0;
  Node* root = nullptr;

  // The position is in canvas units from the middle of the screen. The click action keeps the
  // counter's address, so the counter has to live as long as the button can be tapped.
  Node& AddButton(const std::string& name, Vec2 at, int* counter) {
    Node& n = root->AddChild(name);
    n.rect.Place({0.5f, 0.5f}, at, {200, 200});
    n.AddImage();
    n.AddButton().on_click = [counter] { ++*counter; };
    return n;
  }
  void SetUp() override {
    root = &host.GetScene().CreateRoot("Screen");
    root->rect.Stretch();
    // A spans -400 to -200 and B 200 to 400 across, so they never overlap and a touch at the
    // centre of one cannot reach the other.
    AddButton("A", {-300, 0}, &taps_a);
    AddButton("B", {300, 0}, &taps_b);
  }
};

TEST_F(InputTest, TapRunsTheBoundActionOnceOnRelease) {
  ASSERT_TRUE(host.Press("Screen/A"));
  EXPECT_EQ(taps_a, 0);
  EXPECT_TRUE(host.Get("Screen/A")->button()->IsPressed());
  host.Release();
  EXPECT_EQ(taps_a, 1);
  EXPECT_EQ(taps_b, 0);
  EXPECT_FALSE(host.Get("Screen/A")->button()->IsPressed());
}

TEST_F(InputTest, APanelLaidOverAButtonSwallowsTheTap) {
  // Added after the buttons, so it lies on top of them. It has no button of its own, yet its image
  // takes the touch.
  Node& panel = root->AddChild("Panel");
  panel.rect.Stretch();
  panel.AddImage().color = {0, 0, 0, 0.5f};
  // Tap answers true although no action runs, so only the counter tells whether the button was
  // reached.
  ASSERT_TRUE(host.Tap("Screen/A"));
  EXPECT_EQ(taps_a, 0);
  panel.image()->raycast_target = false;  // a decoration lets touches through
  host.Tap("Screen/A");
  EXPECT_EQ(taps_a, 1);
}

TEST_F(InputTest, ATextOnAButtonPassesTheTouchToIt) {
  Node& caption = host.Get("Screen/A")->AddChild("Text");
  caption.rect.Stretch();
  // The text itself is made to take touches, so the tap gets to the button only by going up from
  // the hit node to its parent.
  caption.AddText().raycast_target = true;
  host.Tap("Screen/A/Text");
  EXPECT_EQ(taps_a, 1);
}

TEST_F(InputTest, NonInteractableOrHiddenButtonsTakeNoTap) {
  host.Get("Screen/A")->button()->interactable = false;
  host.Tap("Screen/A");
  EXPECT_EQ(taps_a, 0);

  // Made untouchable between press and release: no tap either.
  host.Press("Screen/B");
  // The release has to check the state again; a check at the press alone would still run the
  // action.
  host.Get("Screen/B")->button()->interactable = false;
  host.Release();
  EXPECT_EQ(taps_b, 0);

  // Made touchable again, so that being hidden is the only reason left for the tap to fail.
  host.Get("Screen/B")->button()->interactable = true;
  host.Get("Screen/B")->SetActive(false);
  EXPECT_FALSE(host.Tap("Screen/B"));
  EXPECT_EQ(taps_b, 0);
}

TEST_F(InputTest, ReleasingOverAnotherButtonTapsNeither) {
  host.Press("Screen/A");
  // No move comes before the release, so the position of the release itself has to decide what the
  // finger is over.
  host.PointerAt(PointerEvent::Type::Up, host.ScreenPointOf(*host.Get("Screen/B")));
  host.Frame();
  EXPECT_EQ(taps_a + taps_b, 0);
}

TEST_F(InputTest, TwoFingersTapTwoButtonsAtOnce) {
  host.PointerAt(PointerEvent::Type::Down, host.ScreenPointOf(*host.Get("Screen/A")), 1);
  host.PointerAt(PointerEvent::Type::Down, host.ScreenPointOf(*host.Get("Screen/B")), 2);
  host.Frame();
  EXPECT_EQ(host.GetEngine().GetInput().PointersDown(), 2);
  // The fingers lift in the opposite order to the one they came down in, so each release must be
  // matched to its press by pointer id.
  host.PointerAt(PointerEvent::Type::Up, host.ScreenPointOf(*host.Get("Screen/B")), 2);
  host.PointerAt(PointerEvent::Type::Up, host.ScreenPointOf(*host.Get("Screen/A")), 1);
  host.Frame();
  EXPECT_EQ(taps_a, 1);
  EXPECT_EQ(taps_b, 1);
}

TEST_F(InputTest, TwoFingersOnOneButtonTapItOnceWhenTheLastLifts) {
  Vec2 a = host.ScreenPointOf(*host.Get("Screen/A"));
  host.PointerAt(PointerEvent::Type::Down, a, 1);
  host.PointerAt(PointerEvent::Type::Down, a, 2);
  // Both presses and the first release fall into one frame and are handled in order. Finger 2
  // still holds the button, so nothing is tapped yet.
  host.PointerAt(PointerEvent::Type::Up, a, 1);
  host.Frame();
  EXPECT_EQ(taps_a, 0);
  host.PointerAt(PointerEvent::Type::Up, a, 2);
  host.Frame();
  EXPECT_EQ(taps_a, 1);
}

TEST_F(InputTest, HitTestFollowsRotationAndMirroring) {
  Node& wide = root->AddChild("Wide");
  wide.rect.Place({0.5f, 0.5f}, {0, 500}, {400, 100});
  int taps = 0;
  wide.AddButton().on_click = [&] { ++taps; };
  const Canvas& canvas = host.GetEngine().GetCanvas();
  // The bar spans 450 to 550 in height, so a point at 650 misses it. Turned by 90 degrees it spans
  // 300 to 700 and the same point hits.
  Vec2 above = canvas.CanvasToScreen({0, 500 + 150});  // outside the flat bar, inside it turned upright
  host.PointerAt(PointerEvent::Type::Down, above);
  host.PointerAt(PointerEvent::Type::Up, above);
  host.Frame();
  EXPECT_EQ(taps, 0);
  wide.rotation = 90;
  wide.scale = {-1, 1};
  host.PointerAt(PointerEvent::Type::Down, above);
  host.PointerAt(PointerEvent::Type::Up, above);
  host.Frame();
  EXPECT_EQ(taps, 1);
  // A scale of zero cannot be inverted to bring the touch into the node's own space, so even its
  // exact centre has to count as a miss.
  wide.scale = {0, 1};  // edge-on: nothing to touch
  host.PointerAt(PointerEvent::Type::Down, canvas.CanvasToScreen({0, 500}));
  host.PointerAt(PointerEvent::Type::Up, canvas.CanvasToScreen({0, 500}));
  host.Frame();
  EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, InAScrollAreaAMoveBeyondTheDragThresholdScrollsInsteadOfTapping) {
  Node& area = root->AddChild("Scroll");
  area.rect.Place({0.5f, 0.5f}, {0, -600}, {600, 400});
  area.AddScrollView();
  Node& content = area.AddChild("Content");
  content.rect.anchor_min = {0, 1};
  content.rect.anchor_max = {1, 1};
  content.rect.pivot = {0.5f, 1};
  // As wide as the area and 1200 high against its 400, which leaves 800 units to scroll.
  content.rect.size_delta = {0, 1200};
  Node& item = content.AddChild("Item");
  item.rect.Place({0.5f, 1}, {0, -100}, {500, 160});
  int taps = 0;
  item.AddButton().on_click = [&] { ++taps; };

  // The threshold is in screen pixels: 5 canvas units at scale 0.5 make 2.5.
  host.GetEngine().GetInput().SetDragThreshold(5 * host.GetEngine().GetCanvas().ScaleFactor());
  EXPECT_FLOAT_EQ(host.GetEngine().GetInput().DragThreshold(), 2.5f);

  Vec2 p = host.ScreenPointOf(item);
  // 2 pixels stay below the threshold of 2.5 and 40 go beyond it. The count runs on over both
  // cases, so a 1 after the second means that the drag added no tap.
  struct Case {
    float move_px;
    int taps_after;
  } cases[] = {{2, 1}, {40, 1}};  // a small slip still taps; a real drag does not
  for (auto c : cases) {
    host.PointerAt(PointerEvent::Type::Down, p);
    host.PointerAt(PointerEvent::Type::Move, {p.x, p.y - c.move_px});
    host.PointerAt(PointerEvent::Type::Up, {p.x, p.y - c.move_px});
    host.Frame();
    EXPECT_EQ(taps, c.taps_after) << "move " << c.move_px;
  }
  // 40 pixels at scale 0.5 are 80 units. The 2 pixel slip before it must have left the position at
  // 0, or the sum would be larger.
  EXPECT_FLOAT_EQ(area.scroll_view()->position, 40 / 0.5f) << "the content follows the finger, in canvas units";
}

}  // namespace
