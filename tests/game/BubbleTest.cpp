// The bubble: glides from where it appears to its start point, fades, goes; stands still in a pause.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "game/Bubble.h"

using namespace plk;

namespace {

// Sets a bubble's two ends by hand and checks it at four moments: near EndPoint after one frame,
// unmoved while the time scale is 0, at StartPoint after 2.6 s more, and gone 2 s after that.
TEST(BubbleTest, GlidesFadesAndGoesInGameTime) {
  headless::Headless host(headless::Options::WithGameAssets());
  Settings settings;
  RegisterTemplates(host.GetEngine().GetTemplates(), settings);
  Node* node = host.GetScene().Instantiate("Bubble");
  Bubble& bubble = *node->GetComponent<Bubble>();
  bubble.EndPoint = {300, -400};
  bubble.StartPoint = {-200, 500};
  host.Frame();
  const Vec2 early = node->LocalPosition();
  EXPECT_NEAR(early.x, 300, 30) << "it appears at its end point";
  host.GetClock().SetTimeScale(0);
  host.Advance(1);
  EXPECT_EQ(node->LocalPosition(), early) << "a pause holds it";
  EXPECT_GT(bubble.Bulle->color.a, 0.9f);
  host.GetClock().SetTimeScale(1);
  host.Advance(2.6);
  EXPECT_NEAR(node->LocalPosition().x, -200, 1);
  EXPECT_NEAR(node->LocalPosition().y, 500, 1);
  host.Advance(2);
  // By now `node` and `bubble` may point at a destroyed object, so the scene is searched by name.
  EXPECT_EQ(host.GetScene().Find("Bubble"), nullptr) << "faded away";
}

}  // namespace
