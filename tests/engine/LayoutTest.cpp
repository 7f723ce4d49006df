// Geometry and drawing: rect transforms, the canvas fit, nine-slice, text layout, the draw list.
#include <gtest/gtest.h>

#include "backends/headless/Headless.h"
#include "engine/TextLayout.h"
#include "engine/UiSprites.h"

using namespace plk;
using plk::headless::Headless;

namespace {

headless::Options Window(int w, int h) {
  headless::Options o;
  o.width = w;
  o.height = h;
  return o;
}

TEST(RectTransformTest, MovingOneCornerKeepsTheOther) {
  // The offsets are distances of the corners from their anchors. With the anchors at the parent's
  // left and right edges, 30 and 20 mean starting 30 inside on the left and ending 20 beyond the
  // right; -200 then ends 200 inside.
  RectTransform r;
  r.anchor_min = {0, 0.5f};
  r.anchor_max = {1, 0.5f};
  r.pivot = {0, 0.5f};
  r.SetOffsetMin({30, -20});
  r.SetOffsetMax({20, 20});
  EXPECT_EQ(r.OffsetMin(), Vec2(30, -20));
  EXPECT_EQ(r.OffsetMax(), Vec2(20, 20));
  r.SetOffsetMax({-200, 20});  // a shrinking bar: only the right edge moves
  EXPECT_EQ(r.OffsetMin(), Vec2(30, -20));
  EXPECT_EQ(r.OffsetMax(), Vec2(-200, 20));
}

// The scale is the smaller of width / 1080 and height / 1920, so the reference area always fits
// and the other direction gains room. For 1536 x 2048 these are 1.42 and 1.07: the height decides,
// and 1536 / 1.07 gives a width of 1440.
TEST(CanvasTest, TheReferenceLayoutFitsPhonesTabletsAndDesktopWindows) {
  struct Case {
    int w, h;
    float scale;
    Vec2 size;
  } cases[] = {
      {1080, 1920, 1.0f, {1080, 1920}},            // reference
      {1080, 2340, 1.0f, {1080, 2340}},            // tall phone: more height
      {1536, 2048, 2048 / 1920.0f, {1440, 1920}},  // tablet 3:4: more width
      {1280, 720, 0.375f, {1280 / 0.375f, 1920}},  // landscape desktop window
  };
  for (auto c : cases) {
    Canvas canvas;
    canvas.SetScreenSize(c.w, c.h);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.scale) << c.w << "x" << c.h;
    EXPECT_NEAR(canvas.Size().x, c.size.x, 0.01) << c.w << "x" << c.h;
    EXPECT_NEAR(canvas.Size().y, c.size.y, 0.01) << c.w << "x" << c.h;
    // The hundredth allows for rounding when the size is divided by the scale.
    EXPECT_GE(canvas.Size().x + 0.01f, Canvas::REFERENCE.x);
    EXPECT_GE(canvas.Size().y + 0.01f, Canvas::REFERENCE.y);
  }
}

TEST(GeometryTest, StretchedChildrenFollowTheParentScaleAndPivot) {
  Headless host;
  Node& root = host.GetScene().CreateRoot("Root");
  root.rect.Place({0.5f, 0.5f}, {100, 0}, {400, 200});
  Node& child = root.AddChild("Child");
  // The parent spans -200 to 200 and -100 to 100 around its pivot. An inset of 10 on each side
  // leaves -190 to 190 and -90 to 90.
  child.rect.Stretch(10, 10, 10, 10);
  EXPECT_EQ(child.LocalRect(), (Rect{-190, -90, 380, 180}));
  root.scale = {-1, 2};  // mirrored and stretched: the child's right edge lands on the left
  // The parent's scale applies before its position: 190 * -1 + 100 = -90 across, and 90 * 2 + 0 =
  // 180 up.
  Vec2 right_edge = child.LocalToCanvas().Apply({190, 0});
  EXPECT_FLOAT_EQ(right_edge.x, 100 - 190);
  Vec2 top_edge = child.LocalToCanvas().Apply({0, 90});
  EXPECT_FLOAT_EQ(top_edge.y, 180);
}

TEST(DrawListTest, SlicedImagesKeepTheirCornersAndPlainOnesAreOneQuad) {
  Headless host;
  Node& root = host.GetScene().CreateRoot("Root");
  root.rect.Place({0.5f, 0.5f}, {0, 0}, {600, 300});
  Image& image = root.AddImage();
  image.sprite = ui::RoundedRect(40);
  image.sliced = true;
  host.Frame();
  // Three columns by three rows: four corners, four edges and the middle. The lower-left corner
  // comes first.
  ASSERT_EQ(host.GetEngine().Drawn().size(), 9u);
  // This refers to an entry of the current draw list, so it is read before the next frame builds
  // another.
  const DrawCommand& lower_left = host.GetEngine().Drawn()[0];
  EXPECT_NEAR(lower_left.rect.width, 40, 1.0);
  EXPECT_NEAR(lower_left.rect.height, 40, 1.0);
  // u0 = 0 is the left edge of the bitmap and v1 = 1 its bottom row, as v grows downwards while
  // the canvas y grows upwards.
  EXPECT_FLOAT_EQ(lower_left.uv.u0, 0);
  EXPECT_FLOAT_EQ(lower_left.uv.v1, 1) << "the lower-left quad shows the bottom rows of the bitmap";

  image.sliced = false;
  host.Frame();
  EXPECT_EQ(host.GetEngine().Drawn().size(), 1u);
}

TEST(DrawListTest, HiddenRemovedAndTransparentNodesAreNotDrawnAndOrderIsTreeOrder) {
  Headless host;
  Node& a = host.GetScene().CreateRoot("A");
  a.AddImage();
  Node& a_child = a.AddChild("AChild");
  a_child.AddImage();
  Node& b = host.GetScene().CreateRoot("B");
  b.AddImage();
  host.Frame();
  // Reads the name through the command's node pointer, so after a node is destroyed a frame has to
  // run before this is called again.
  auto drawn = [&] {
    std::vector<std::string> names;
    for (auto& cmd : host.GetEngine().Drawn()) names.push_back(cmd.node->name);
    return names;
  };
  EXPECT_EQ(drawn(), (std::vector<std::string>{"A", "AChild", "B"}));
  // Switching off A takes AChild with it, while B stays active and drops out only because its
  // alpha is 0.
  a.SetActive(false);
  b.image()->color.a = 0;
  host.Frame();
  EXPECT_TRUE(drawn().empty());
  a.SetActive(true);
  host.GetScene().Destroy(&a_child);
  host.Frame();
  EXPECT_EQ(drawn(), std::vector<std::string>{"A"});
}

TEST(DrawListTest, AHeldButtonLooksPressedAndADisabledOneFaded) {
  Headless host;
  Node& root = host.GetScene().CreateRoot("Screen");
  root.rect.Stretch();
  Node& button = root.AddChild("Button");
  button.rect.Place({0.5f, 0.5f}, {0, 0}, {300, 150});
  button.AddImage();
  button.AddButton();
  host.Press("Screen/Button");
  // The button is the last node in the tree, so its quad is at the back of the list. The checks on
  // it come before Release, which changes the list.
  const DrawCommand& held = host.GetEngine().Drawn().back();
  EXPECT_LT(held.color.r, 1.0f);
  // The a entry of the transform is the horizontal scale, which is 1 for a button at rest.
  EXPECT_LT(held.transform.a, 1.0f) << "slightly smaller while held";
  host.Release();
  EXPECT_EQ(host.GetEngine().Drawn().back().color, WHITE);
  button.button()->interactable = false;
  host.Frame();
  EXPECT_LT(host.GetEngine().Drawn().back().color.a, 1.0f);
}

// The box and switches of one layout, then what must come out: lines after wrapping, the size
// after shrinking, and whether the text still sticks out.
struct TextCase {
  const char* name;
  std::string text;
  float width, height;
  bool wrap, shrink;
  size_t lines;
  float font_size;
  bool overflows;
};

TEST(TextLayoutTest, WrapsShrinksAndReportsOverflow) {
  // Fixed metrics: a character is half the size wide, a line 1.2 × the size high.
  headless::ApproxFontMetrics metrics;
  // "Try the Reverse mode" has 20 characters, 400 wide at size 40. In 260 it wraps to "Try the"
  // and "Reverse mode", 240 at most. In a box 50 high two lines would need size 20 or so, but one
  // line fits at 26: 20 * 13 = 260. In the last case size 20 allows 10 characters a line, so four
  // lines need 96 of height where there are 30.
  const TextCase cases[] = {
      {"fits on one line", "Play", 400, 100, true, false, 1, 40, false},
      {"wraps at spaces", "Try the Reverse mode", 260, 200, true, false, 2, 40, false},
      {"line feed breaks", "one\ntwo", 400, 200, true, false, 2, 40, false},
      {"too long without wrap", "Try the Reverse mode", 260, 200, false, false, 1, 40, true},
      {"shrinks into its box", "Try the Reverse mode", 260, 50, true, true, 1, 26, false},
      {"stops at the minimum", "Try the Reverse mode again and again", 100, 30, true, true, 4, 20, true},
  };
  for (const auto& c : cases) {
    Text t;
    t.text = c.text;
    t.font_size = 40;
    // Shrinking stops here even if the text still does not fit, and then the layout reports the
    // overflow.
    t.min_font_size = 20;
    t.wrap = c.wrap;
    t.shrink_to_fit = c.shrink;
    TextLayout layout = LayoutText(t, {0, 0, c.width, c.height}, metrics);
    EXPECT_EQ(layout.lines.size(), c.lines) << c.name;
    EXPECT_FLOAT_EQ(layout.font_size, c.font_size) << c.name;
    EXPECT_EQ(layout.overflows, c.overflows) << c.name;
  }
}

TEST(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
  headless::ApproxFontMetrics metrics;
  Text t;
  t.text = "ab";  // 40 wide, 48 high at size 40
  t.font_size = 40;
  // x and y are the lower-left corner of the line's box, with y growing upwards. In a 200 square
  // the 40 x 48 line lies at 200 - 48 = 152 for the top, (200 - 40) / 2 = 80 and (200 - 48) / 2 =
  // 76 for the middle, and 200 - 40 = 160 for the right.
  struct Case {
    TextAnchor anchor;
    float x, y;
  } cases[] = {{TextAnchor::UpperLeft, 0, 152}, {TextAnchor::MiddleCenter, 80, 76}, {TextAnchor::LowerRight, 160, 0}};
  for (auto c : cases) {
    t.alignment = c.anchor;
    TextLayout layout = LayoutText(t, {0, 0, 200, 200}, metrics);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.lines[0].box.x, c.x);
    EXPECT_FLOAT_EQ(layout.lines[0].box.y, c.y);
  }
}

// Widths that are not round numbers, so that placing a kept layout in another way than LayoutText
// would show in the last bits; counts what it is asked.
struct UnevenMetrics : FontMetrics {
  int calls = 0;
  float Width(std::string_view utf8, float size, bool bold) override {
    ++calls;
    // Bold is wider than regular, so a layout kept for one would be wrong for the other.
    return static_cast<float>(utf8.size()) * size * (bold ? 0.5713f : 0.5317f);
  }
  float LineHeight(float size, bool) override {
    ++calls;
    return size * 1.1731f;
  }
};

// Compares floats exactly and without tolerance, since a kept layout has to match a new one to the
// last bit. The line counts are compared first, so the loop never reads past the end of b.
bool SameLayout(const TextLayout& a, const TextLayout& b) {
  if (a.font_size != b.font_size || a.overflows != b.overflows || a.lines.size() != b.lines.size()) return false;
  for (size_t i = 0; i < a.lines.size(); ++i) {
    const Rect &p = a.lines[i].box, &q = b.lines[i].box;
    if (a.lines[i].text != b.lines[i].text || p.x != q.x || p.y != q.y || p.width != q.width || p.height != q.height)
      return false;
  }
  return true;
}

TEST(TextLayoutTest, KeptLayoutsAreExactlyWhatLayingOutAnewGives) {
  UnevenMetrics metrics;
  TextLayouts kept(metrics);
  // The first two boxes are both 260.6 x 49.4. The third is narrower and higher, so it cannot use
  // their measures.
  const Rect boxes[] = {{-130.3f, -24.7f, 260.6f, 49.4f}, {17.1f, 1033.9f, 260.6f, 49.4f}, {0, 0, 91.3f, 300}};
  for (const char* words : {"Play", "Try the Reverse mode", "one\ntwo three four", "Try the Reverse mode again"})
    for (bool shrink : {false, true})
      for (int anchor = 0; anchor < 9; ++anchor) {
        Text t;
        t.text = words;
        t.font_size = 40.5f;
        t.min_font_size = 12;
        t.line_spacing = 1.13f;
        // Odd anchors are bold and even ones regular, which covers both weights without another
        // loop.
        t.bold = anchor % 2 == 1;
        t.shrink_to_fit = shrink;
        // Relies on the nine anchors having the values 0 to 8.
        t.alignment = static_cast<TextAnchor>(anchor);
        // The first two boxes differ only in where they lie: the second is placed from what the first measured.
        for (const Rect& box : boxes)
          EXPECT_TRUE(SameLayout(kept.Layout(t, box), LayoutText(t, box, metrics)))
              << words << " shrink " << shrink << " anchor " << anchor << " at " << box.x << "," << box.y;
      }
}

TEST(TextLayoutTest, AKeptLayoutIsMeasuredOnceAndGoesWhenNoLongerAskedFor) {
  UnevenMetrics metrics;
  // Works on this very metrics object, so its counter shows when the kept layouts measure, and it
  // has to outlive them.
  TextLayouts kept(metrics);
  Text t;
  t.text = "Try the Reverse mode again";
  t.shrink_to_fit = true;
  const Rect box{0, 0, 260, 50};
  // The first request has nothing to go by and must measure. The counter is reset after it, so the
  // loop below starts from zero.
  kept.Layout(t, box);
  EXPECT_GT(metrics.calls, 0);
  metrics.calls = 0;
  for (int frame = 0; frame < 10; ++frame) {
    kept.Layout(t, box);
    kept.Layout(t, {300, -200, 260, 50});  // moved, not resized
    // EndFrame marks the passing of a frame, by which layouts that nobody asks for grow old.
    kept.EndFrame();
  }
  EXPECT_EQ(metrics.calls, 0) << "measured again though nothing about it changed";

  // Whatever changes the measuring measures anew, once.
  struct Change {
    const char* name;
    void (*apply)(Text&, Rect&);
  } changes[] = {
      {"words", [](Text& x, Rect&) { x.text = "Try the Normal mode"; }},
      {"size", [](Text& x, Rect&) { x.font_size = 36; }},
      {"minimum", [](Text& x, Rect&) { x.min_font_size = 30; }},
      {"bold", [](Text& x, Rect&) { x.bold = true; }},
      {"wrap", [](Text& x, Rect&) { x.wrap = false; }},
      {"shrink", [](Text& x, Rect&) { x.shrink_to_fit = false; }},
      {"spacing", [](Text& x, Rect&) { x.line_spacing = 1.5f; }},
      {"width", [](Text&, Rect& r) { r.width = 200; }},
      {"height", [](Text&, Rect& r) { r.height = 80; }},
  };
  for (const Change& change : changes) {
    // Each change starts from the original text and box, so the changes do not add up and each is
    // tested alone.
    Text changed = t;
    Rect changed_box = box;
    change.apply(changed, changed_box);
    metrics.calls = 0;
    // The new layout is the yardstick: a kept one given back in spite of the change would show
    // here wherever the two differ.
    EXPECT_TRUE(SameLayout(kept.Layout(changed, changed_box), LayoutText(changed, changed_box, metrics)))
        << change.name;
    const int anew = metrics.calls;
    metrics.calls = 0;
    // Asked again with the same text and box, it has to answer from what it kept, without a call
    // to the metrics.
    kept.Layout(changed, changed_box);
    EXPECT_GT(anew, 0) << change.name;
    EXPECT_EQ(metrics.calls, 0) << change.name;
  }

  // Unasked for a while, the layouts go; the one still asked for stays.
  for (long long frame = 0; frame <= TextLayouts::KEEP_UNUSED; ++frame) {
    kept.Layout(t, box);
    kept.EndFrame();
  }
  // One and not two, although t was also laid out at a second place: the position is no part of
  // what tells kept layouts apart.
  EXPECT_EQ(kept.Size(), 1u);
}

TEST(HeadlessDriverTest, ReadsWhatAScreenShowsAndReportsOverflowingTexts) {
  Headless host(Window(540, 960));
  Node& root = host.GetScene().CreateRoot("Screen");
  root.rect.Stretch();
  Node& label = root.AddChild("Label");
  label.rect.Place({0.5f, 0.5f}, {0, 0}, {200, 60});
  label.AddText().text = "A caption much too long for its box";
  // Without wrapping the caption stays on one line, far wider than the box of 200.
  label.text()->wrap = false;
  Node& picture = root.AddChild("Picture");
  picture.AddImage().sprite = ui::Circle();
  picture.scale = {0.5f, 1};
  host.Frame();
  EXPECT_EQ(host.TextOf("Screen/Label"), "A caption much too long for its box");
  EXPECT_EQ(host.SpriteOf("Screen/Picture"), "ui/circle");
  EXPECT_EQ(host.ScaleOf("Screen/Picture"), Vec2(0.5f, 1));
  EXPECT_TRUE(host.IsVisible("Screen/Picture"));
  // A path that leads to no node counts as not visible and does not fail.
  EXPECT_FALSE(host.IsVisible("Screen/Nothing"));
  EXPECT_EQ(host.OverflowingTexts(), std::vector<std::string>{"Screen/Label"});
  label.text()->shrink_to_fit = true;
  // The caption has 35 characters, each half the size wide. At size 8 that is 140, so a size that
  // fits into 200 lies above the minimum and the overflow goes away.
  label.text()->min_font_size = 8;
  host.Frame();
  EXPECT_TRUE(host.OverflowingTexts().empty());
}

}  // namespace
