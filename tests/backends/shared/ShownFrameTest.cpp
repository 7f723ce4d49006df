// When a window may keep the frame it shows: only when nothing that shows has changed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "backends/shared/ShownFrame.h"

using namespace plk;

namespace {

TEST(ShownFrameTest, AFrameIsKeptOnlyWhenItWouldLookTheSame) {
  const PictureHandle photo_a = 7, photo_b = 8;
  auto sprite = std::make_shared<Sprite>();
  struct Case {
    const char* name;
    std::function<void(DrawList&)> change;
    bool kept;
  };
  const std::vector<Case> cases = {
      {"nothing changed", [](DrawList&) {}, true},
      {"drawn by another node", [](DrawList& l) { l[0].node = reinterpret_cast<const Node*>(&l); }, true},
      {"moved", [](DrawList& l) { l[0].transform.tx += 1; }, false},
      {"faded", [](DrawList& l) { l[0].color.a = 0.5f; }, false},
      {"another text", [](DrawList& l) { l[1].text = "2 touches"; }, false},
      {"clipped", [](DrawList& l) { l[1].clipped = true; }, false},
      {"one more quad", [](DrawList& l) { l.push_back(l[0]); }, false},
      // The same sprite showing the next photograph: another picture.
      {"new picture of the same sprite", [&](DrawList& l) { l[0].picture = photo_b; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list(2);
    list[0].sprite = sprite;
    list[0].picture = photo_a;
    list[0].rect = {0, 0, 100, 100};
    list[1].kind = DrawCommand::Kind::Text;
    list[1].text = "1 touch";
    sdl::ShownFrame shown;
    EXPECT_FALSE(shown.LooksLike(list));  // a new window has nothing on it yet
    shown.Remember(list);
    c.change(list);
    EXPECT_EQ(shown.LooksLike(list), c.kept);
    shown.Forget();
    EXPECT_FALSE(shown.LooksLike(list));
  }
}

}  // namespace
