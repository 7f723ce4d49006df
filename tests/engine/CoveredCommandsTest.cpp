// The draw list leaves out what a later opaque quad paints over entirely, and keeps whatever shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backends/headless/Headless.h"
#include "engine/Behaviour.h"
#include "engine/Node.h"
#include "engine/UiSprites.h"

using namespace plk;

namespace {

// A node counts as drawn if a single command points to it. A sliced image gives several quads, so
// it is missing here only when every one of them was left out.
bool Draws(const DrawList& list, const Node& node) {
  for (const DrawCommand& cmd : list)
    if (cmd.node == &node) return true;
  return false;
}

// Writes only the alpha bytes, at 3, 7, 11 and so on in the RGBA rows. The colours stay as Bitmap
// sets them up, because only opacity matters to these cases.
Bitmap Filled(int w, int h, uint8_t alpha) {
  Bitmap bmp(w, h);
  for (size_t i = 3; i < bmp.rgba.size(); i += 4) bmp.rgba[i] = alpha;
  return bmp;
}

// arrange runs once both nodes have their places and images and before the only frame, so a case
// states just its difference from the plain setup.
struct Case {
  std::string name;
  std::function<void(Node& under, Node& cover)> arrange;
  bool under_drawn;
  bool cover_drawn_first = false;
};

// A 100 x 100 picture in the middle of the screen, and a 400 x 400 white square drawn after it.
TEST(CoveredCommandsTest, OnlyWhatAnOpaqueUprightQuadCoversWhollyIsLeftOut) {
  const std::vector<Case> cases = {
      {"under a plain opaque quad", [](Node&, Node&) {}, false},
      {"a text under it", [](Node& under, Node&) { under.AddText().text = "Loading"; }, false},
      {"under a veil", [](Node&, Node& cover) { cover.image()->color.a = 0.45f; }, true},
      {"sticking out at one side",
       [](Node& under, Node&) {
         // The picture now spans 110 to 210 while the cover ends at 200, so a strip 10 wide still
         // shows.
         under.SetLocalPosition({160, 0});
       },
       true},
      {"just inside the edge, where pixels are rounded",
       [](Node& under, Node&) {
         // The right edge lies at 199.5, only half a unit inside the cover's 200. That is too
         // close to rely on after rounding, so the picture is kept.
         under.SetLocalPosition({149.5f, 0});
       },
       true},
      {"a little further in",
       [](Node& under, Node&) {
         // The right edge lies at 197, and three units of margin are enough to leave the picture
         // out.
         under.SetLocalPosition({147, 0});
       },
       false},
      {"under a turned quad", [](Node&, Node& cover) { cover.rotation = 10; }, true},
      {"under an opaque drawn picture",
       [](Node&, Node& cover) { cover.image()->sprite = MakeSprite("opaque", Filled(8, 8, 255)); }, false},
      {"under a drawn picture with a see-through pixel",
       [](Node&, Node& cover) {
         Bitmap bmp = Filled(8, 8, 255);
         // A single pixel at 254 instead of 255 already lets something through, so the whole
         // sprite no longer counts as opaque.
         bmp.Pixel(4, 4)[3] = 254;
         cover.image()->sprite = MakeSprite("holed", std::move(bmp));
       },
       true},
      {"under a disc", [](Node&, Node& cover) { cover.image()->sprite = ui::Circle(); }, true},
      {"under a rounded card's middle",
       [](Node&, Node& cover) {
         // The rounded corners take about 40 units on each side of the 400 square. The middle
         // piece then spans about -160 to 160 and covers the picture's -50 to 50 by itself.
         cover.image()->sprite = ui::RoundedRect(40);
         cover.image()->sliced = true;
       },
       false},
      {"over it instead", [](Node&, Node&) {}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    headless::Headless host;
    Node& root = host.GetScene().CreateRoot("Screen");
    root.rect.Stretch();
    // Children are painted in the order they were added, so a cover made first ends up beneath the
    // picture and hides nothing.
    Node* cover_first = c.cover_drawn_first ? &root.AddChild("Cover") : nullptr;
    Node& under = root.AddChild("Under");
    under.rect.Place({0.5f, 0.5f}, {0, 0}, {100, 100});
    under.AddImage().color = Color::Hex(0xFF0000);
    Node& cover = cover_first ? *cover_first : root.AddChild("Cover");
    cover.rect.Place({0.5f, 0.5f}, {0, 0}, {400, 400});
    cover.AddImage();
    c.arrange(under, cover);
    host.Frame();
    EXPECT_EQ(Draws(host.GetEngine().Drawn(), under), c.under_drawn);
    EXPECT_TRUE(Draws(host.GetEngine().Drawn(), cover));
  }
}

struct Spin : Behaviour {
  void Update() override { GetNode().rotation += 5; }
};

// What turns under an opaque card changes nothing drawn: the frame stays as it was, still.
TEST(CoveredCommandsTest, WhatMovesUnderAnOpaqueCardLeavesTheFrameAsItWas) {
  headless::Headless host;
  Node& root = host.GetScene().CreateRoot("Screen");
  root.rect.Stretch();
  Node& ring = root.AddChild("Ring");
  // The farthest dot reaches about 74 units from the ring's centre, far less than the distance to
  // the card's edges, so no angle of the ring brings a dot out from under the card.
  ring.rect.Place({0.5f, 0.5f}, {0, -60}, {120, 120});
  for (int i = 0; i < 4; ++i) {
    Node& dot = ring.AddChild("Dot" + std::to_string(i));
    dot.rect.Place({0.5f, 0.5f}, {40.0f * static_cast<float>(i % 2), 40.0f * static_cast<float>(i / 2)}, {24, 24});
    dot.AddImage().sprite = ui::Circle();
  }
  ring.AddComponent<Spin>();
  Node& veil = root.AddChild("Veil");
  veil.rect.Stretch();
  // At 0.45 alpha the veil hides nothing itself. It is larger than the card, so it shows around it
  // and has to stay in the list.
  veil.AddImage().color = Color::Hex(0x1F2A37).WithAlpha(0.45f);
  Node& card = root.AddChild("Card");
  card.rect.Place({0.5f, 0.5f}, {0, 0}, {980, 1360});
  Image& face = card.AddImage();
  face.sprite = ui::RoundedRect(40);
  face.sliced = true;

  host.Frames(2);
  // Copied, because the list after frame 2 is compared with the one after frame 12, when the ring
  // has turned 50 degrees further.
  const DrawList first = host.GetEngine().Drawn();
  for (const auto& dot : ring.Children()) EXPECT_FALSE(Draws(first, *dot)) << dot->name;
  EXPECT_TRUE(Draws(first, veil));
  host.Frames(10);
  const DrawList& later = host.GetEngine().Drawn();
  ASSERT_EQ(later.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(later[i].node, first[i].node);
    EXPECT_EQ(later[i].rect, first[i].rect);
  }

  // Once the card goes, the ring shows again, turned as far as it has turned meanwhile.
  card.SetActive(false);
  host.Frame();
  for (const auto& dot : ring.Children()) EXPECT_TRUE(Draws(host.GetEngine().Drawn(), *dot)) << dot->name;
}

}  // namespace
