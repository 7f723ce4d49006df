// The driver over a backend's own frames: taps, presses and time go through the frame it is given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/headless/Driver.h"
#include "backends/headless/Headless.h"
#include "engine/Node.h"

using namespace plk;
using headless::Driver;

namespace {

// Checks the driver against a real engine whose frames run through a callback supplied by the
// test. The callback notes each frame's length and then passes it to the engine, so a test sees
// both how many frames the driver ran and what the button made of them. The host is declared
// before the driver, because the driver is built from the host's engine.
struct DriverTest : ::testing::Test {
  headless::Headless host;
  std::vector<double> frames;  // [s] the length of each frame the backend ran
  Driver driver{host.GetEngine(), [this](double real_dt) {
                  frames.push_back(real_dt);
                  host.GetEngine().Frame(real_dt);
                }};
  int taps = 0;
  Node* screen = nullptr;

  Node& AddButton(Node& parent, const std::string& name) {
    Node& n = parent.AddChild(name);
    n.rect.Place({0.5f, 0.5f}, {200, -300}, {200, 200});
    n.AddImage();
    // Buttons made here share one counter, so a count of zero also proves that none of the hidden
    // or removed ones was clicked.
    n.AddButton().on_click = [this] { ++taps; };
    return n;
  }
  void SetUp() override {
    screen = &host.GetScene().CreateRoot("Screen");
    screen->rect.Stretch();
    AddButton(*screen, "Button");
  }
};

TEST_F(DriverTest, ATapIsAFrameWithTheFingerDownThenAFrameWithItUp) {
  ASSERT_TRUE(driver.Press("Screen/Button"));
  // Press runs one frame and leaves the finger down. The click comes only with Release, which runs
  // the second frame itself: the count is 1 without the test running another.
  EXPECT_EQ(frames, std::vector<double>{Driver::FRAME});
  EXPECT_TRUE(host.Get("Screen/Button")->button()->IsPressed());
  EXPECT_EQ(taps, 0);
  driver.Release();
  EXPECT_EQ(taps, 1);

  frames.clear();
  ASSERT_TRUE(driver.Tap("Screen/Button"));
  EXPECT_EQ(frames, (std::vector<double>{Driver::FRAME, Driver::FRAME}));
  EXPECT_EQ(taps, 2);
}

TEST_F(DriverTest, ANodeThatIsNotThereIsNeitherTouchedNorWaitedFor) {
  AddButton(*screen, "Hidden").SetActive(false);
  Node& shut = screen->AddChild("Shut");
  shut.rect.Stretch();
  AddButton(shut, "Button");
  shut.SetActive(false);
  host.GetScene().Destroy(&AddButton(*screen, "Going"));  // gone at the end of the next frame
  for (const char* path : {"Screen/Missing", "Screen/Hidden", "Screen/Shut/Button", "Screen/Going"}) {
    EXPECT_FALSE(driver.IsVisible(path)) << path;
    EXPECT_FALSE(driver.Tap(path)) << path;
    EXPECT_FALSE(driver.Press(path)) << path;
  }
  // A refused path costs no frame. That also keeps "Going" waiting for its destruction throughout
  // the loop, so it is refused while still pending.
  EXPECT_TRUE(frames.empty());
  EXPECT_EQ(taps, 0);
}

TEST_F(DriverTest, AdvanceRunsWholeFramesOfTheGivenLengthUntilTheTimeHasPassed) {
  struct Case {
    double seconds, frame;  // [s]
    // The count is the time divided by the frame length, rounded up: 0.1 / 0.03 is 3.33, so 4
    // frames, while 0.5 / 0.25 is exactly 2. Rounding errors must not add a frame, so 1.2 s gives
    // 72 and not 73. A zero or negative time or length gives none, as such a length would never
    // use up the time.
    size_t frames;
  } cases[] = {
      {1.0, Driver::FRAME, 60}, {1.2, Driver::FRAME, 72}, {0.1, 0.03, 4}, {0.5, 0.25, 2},
      {0.0, Driver::FRAME, 0},  {-1.0, Driver::FRAME, 0}, {1.0, 0.0, 0},  {1.0, -0.1, 0},
  };
  for (const Case& c : cases) {
    frames.clear();
    driver.Advance(c.seconds, c.frame);
    EXPECT_EQ(frames, std::vector<double>(c.frames, c.frame)) << c.seconds << " s in frames of " << c.frame << " s";
  }
}

}  // namespace
