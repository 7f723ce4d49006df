// When a window may keep the frame it shows: only when nothing that shows has changed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "backends/shared/ShownFrame.h"

using namespace plk;

namespace {

TEST(ShownFrameTest, AFrameIsKeptOnlyWhenItWouldLookTheSame) {
  auto photo_a = std::make_shared<Bitmap>(4, 4), photo_b = std::make_shared<Bitmap>(4, 4);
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
      // A new sprite where a removed one lived: same address, another picture.
      {"new picture at the same address", [&](DrawList&) { sprite->bitmap = photo_b; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sprite->bitmap = photo_a;
    DrawList list(2);
    list[0].sprite = sprite;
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
