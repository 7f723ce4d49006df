// Every screen and state of the gallery, at the phone, tablet and desktop sizes and in every language,
// measured with the real fonts: each text fits its label and each button is large enough for a finger.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "backends/sdl/TtfFontMetrics.h"
#include "screenshot/Gallery.h"
#include "ui/Look.h"

using namespace plk;

namespace {

// Layout arithmetic may land a hair below a whole number; a finger does not notice.
constexpr float TOLERANCE = 0.05f;  // [canvas units]

std::string Size(Vec2 size) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f x %.0f", static_cast<double>(size.x), static_cast<double>(size.y));
  return text;
}

// Buttons a finger can press that are smaller than a fingertip, as "path (w x h)". A button counts
// where a touch at its centre reaches it: one beneath another screen's veil is out of reach there,
// and is measured in the states that show it uncovered.
void SmallButtons(const Node& node, const Input& input, std::vector<std::string>& found) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  if (node.button() && node.button()->interactable) {
    const Affine to_canvas = node.LocalToCanvas();
    const Rect r = node.LocalRect();
    // The canvas lengths of the rect's two sides, through every scale, mirror and turn above it.
    const Vec2 size{Vec2{to_canvas.a * r.width, to_canvas.b * r.width}.Length(),
                    Vec2{to_canvas.c * r.height, to_canvas.d * r.height}.Length()};
    const bool drawn = size.x > TOLERANCE && size.y > TOLERANCE;  // a flattened button is not there
    if (drawn && (size.x < look::MIN_TOUCH - TOLERANCE || size.y < look::MIN_TOUCH - TOLERANCE)) {
      const Node* hit = input.HitTest(to_canvas.Apply({r.x + r.width / 2, r.y + r.height / 2}));
      while (hit && !hit->button()) hit = hit->Parent();
      if (hit == &node) found.push_back(node.Path() + " (" + Size(size) + ")");
    }
  }
  for (const auto& child : node.Children()) SmallButtons(*child, input, found);
}

struct Case {
  const char* language;
  gallery::WindowSize window;
};
// How a case reads in test names and listings.
void PrintTo(const Case& c, std::ostream* out) { *out << c.language << " " << c.window.name; }

std::vector<Case> EveryCase() {
  std::vector<Case> cases;
  for (const char* language : gallery::LANGUAGES)
    for (const gallery::WindowSize& window : gallery::SIZES) cases.push_back({language, window});
  return cases;
}

class GalleryLayoutTest : public ::testing::TestWithParam<Case> {};

TEST_P(GalleryLayoutTest, TextsFitAndButtonsTakeAFinger) {
  const auto [language, window] = GetParam();
  sdl::TtfFontMetrics fonts;
  headless::Options options = headless::Options::WithGameAssets();
  options.width = window.width;
  options.height = window.height;
  options.language = language;
  options.fonts = &fonts;
  headless::Headless host(options);
  host.video.loaded = true;  // the continue offers are part of the screens
  Settings settings;
  RegisterTemplates(host.GetEngine().GetTemplates(), settings);
  gallery::Stage stage(host.GetDriver());
  gallery::Prepare(stage, settings);

  // Every fault of every state, so one run lists all there is to fix.
  std::vector<std::string> faults;
  for (const gallery::Shot& shot : gallery::Shots()) {
    const std::string where = shot.Name() + " (" + language + ", " + window.name + "): ";
    try {
      gallery::Show(stage, shot);
    } catch (const gallery::ShotError& e) {
      faults.push_back(where + "cannot be shown: " + e.what());
      continue;
    }
    for (const std::string& path : host.OverflowingTexts())
      faults.push_back(where + "text " + path + " does not fit even at its smallest size: \"" + host.TextOf(path) +
                       "\"");
    std::vector<std::string> small;
    for (const auto& root : host.GetScene().Roots()) SmallButtons(*root, host.GetEngine().GetInput(), small);
    for (const std::string& button : small)
      faults.push_back(where + "button " + button + " is smaller than " + Size({look::MIN_TOUCH, look::MIN_TOUCH}));
  }
  std::string listed;
  for (const std::string& fault : faults) listed += "\n  " + fault;
  EXPECT_TRUE(faults.empty()) << listed;
}

INSTANTIATE_TEST_SUITE_P(EverySizeAndLanguage, GalleryLayoutTest, ::testing::ValuesIn(EveryCase()),
                         [](const auto& info) {
                           return std::string(info.param.language) + "_" + info.param.window.name;
                         });

}  // namespace
