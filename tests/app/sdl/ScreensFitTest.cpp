// Every text of the screens built so far fits its box, measured with the real fonts, in every
// language on a phone, a tablet and a desktop window.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "platform/headless/Headless.h"
#include "platform/sdl/TtfFontMetrics.h"
#include "state/GameData.h"

using namespace plk;

namespace {

TEST(ScreensFitTest, NoTextOverflowsInAnyLanguageOrSize) {
  sdl::TtfFontMetrics fonts;
  const std::pair<int, int> sizes[] = {{1080, 2340}, {1536, 2048}, {1280, 720}};
  for (const char* language : {"en", "fr", "de", "es", "it", "pt", "nl"}) {
    for (auto [w, h] : sizes) {
      headless::Options o = headless::Options::WithGameAssets();
      o.width = w;
      o.height = h;
      o.language = language;
      o.fonts = &fonts;
      headless::Headless host(o);
      Settings settings;
      RegisterTemplates(host.GetEngine().GetTemplates(), settings);
      PrepareWithoutScreens(host.GetEngine(), settings);
      for (const char* screen : {"StartGame", "RGPD", "BonusStrip", "MainMenu", "GamePlay"}) {
        GameData::instance->BonusToGive = 3;
        Node* node = host.GetScene().Instantiate(screen);
        host.Frames(2);
        EXPECT_TRUE(host.OverflowingTexts().empty())
            << screen << " in " << language << " at " << w << "x" << h << ": " << host.OverflowingTexts().front();
        host.GetScene().Destroy(node);
        host.GetScene().DestroyScreens();
        host.Frame();
      }
    }
  }
}

}  // namespace
