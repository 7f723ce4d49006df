// The shared animation loops, frame by frame on the headless backend.
#include "ui/Animation.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "backends/headless/Headless.h"
#include "engine/Behaviour.h"
#include "engine/Scene.h"

using namespace plk;
using plk::headless::Headless;

namespace {

struct Runner : Behaviour {};

struct AnimationTest : ::testing::Test {
  Headless host;
  Runner* runner = nullptr;
  Node* panel = nullptr;
  void SetUp() override {
    Node& root = host.GetScene().CreateRoot("Runner");
    runner = &root.AddComponent<Runner>();
    panel = &root.AddChild("Panel");
    panel->AddImage();
    host.Frame();
  }

  // Runs `step` to its end; returns the frames it took and the horizontal scales seen after each.
  int FramesOf(Sequence step, std::vector<float>* scales = nullptr) {
    bool done = false;
    auto waiting = [](Sequence s, bool& flag) -> Sequence {
      co_await std::move(s);
      flag = true;
    };
    runner->StartSequence(waiting(std::move(step), done));
    int frames = 0;
    while (!done && frames < 100) {
      host.Frame();
      ++frames;
      if (scales) scales->push_back(panel->scale.x);
    }
    return frames;
  }
};

TEST_F(AnimationTest, PanelsWidenAndNarrowByTheSameStepOnceAFrame) {
  struct Case {
    bool grow;
    float from;
    int frames;
    float last;
  };
  // From 0, nine steps of 0.12 pass 1; the frame after, a grown panel is set to exactly 1 and a
  // vanished one keeps its last step below 0.
  for (const Case& c : {Case{true, 0, 9, 1}, Case{true, 0.5f, 5, 1}, Case{true, 1, 0, 1}, Case{false, 1, 9, -0.08f},
                        Case{false, 0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << (c.grow ? "Grow from " : "Disappear from ") << c.from);
    panel->scale = {c.from, 0.5f};
    std::vector<float> scales;
    const int frames = FramesOf(c.grow ? animation::Grow(*panel) : animation::Disappear(*panel), &scales);
    EXPECT_EQ(frames, c.frames);
    EXPECT_NEAR(panel->scale.x, c.last, 1e-5);
    if (frames > 0) {
      EXPECT_EQ(panel->scale.y, 1);
      EXPECT_NEAR(scales.front(), c.from + (c.grow ? 2 : -2) * animation::PANEL_STEP, 1e-5);
    }
  }
}

TEST_F(AnimationTest, PingPongFadesByTenthsUntilToldToStopThenGivesBackTheColour) {
  Image& image = *panel->image();
  const Color original{0.2f, 0.4f, 0.6f, 1};
  struct Case {
    int turns_allowed;  // it goes on while it has reached no more ends than this
    int steps;
  };
  // From opaque: down 10 tenths, up 10, down 10, and the step that leaves the fourth end.
  for (const Case& c : {Case{3, 31}, Case{1, 11}, Case{-1, 0}}) {
    SCOPED_TRACE(c.turns_allowed);
    image.color = original;
    std::vector<float> alphas;
    bool done = false;
    auto watching = [](Image& img, int allowed, bool& flag) -> Sequence {
      co_await animation::PingPong(img, 0, [allowed](int turns) { return turns <= allowed; });
      flag = true;
    };
    runner->StartSequence(watching(image, c.turns_allowed, done));
    if (!done) alphas.push_back(image.color.a);
    while (!done && alphas.size() < 100) {
      host.Frame();
      if (!done) alphas.push_back(image.color.a);
    }
    EXPECT_EQ(static_cast<int>(alphas.size()), c.steps);
    for (int i = 0; i < static_cast<int>(alphas.size()); ++i) {
      const int tenths = i < 10 ? 9 - i : i < 20 ? i - 9 : i < 30 ? 29 - i : 1;
      EXPECT_NEAR(alphas[static_cast<size_t>(i)], tenths / 10.0f, 1e-6) << "step " << i;
    }
    EXPECT_EQ(image.color, original);
  }
}

}  // namespace
