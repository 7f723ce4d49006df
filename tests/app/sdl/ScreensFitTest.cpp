// Every text of every screen and of the menu's states fits its box, measured with the real fonts, in
// every language on a phone, a tablet and a desktop window.
#include <gtest/gtest.h>

#include <functional>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "backends/sdl/TtfFontMetrics.h"
#include "menus/HowToPlay.h"
#include "menus/Info.h"
#include "menus/Tuto.h"
#include "rewards/Retry.h"
#include "state/GameData.h"
#include "twoplayer/MultiLoose.h"

using namespace plk;

namespace {

// Puts each listed screen state into a headless host that measures with the SDL font metrics, then
// asks the host for texts that overflow. Each pair of language and size gets a fresh host and game
// state, and the table's rows run one after another inside it. A row is instantiated, adjusted
// before its first frame if it has a setup function, driven through its taps, checked and
// destroyed. The rows share the GameData singleton, so some of its fields are set again before
// each one.
struct Shown {
  const char* name;
  const char* screen;
  std::function<void(Node&)> before_start = {};  // sets fields an opener would set
  std::vector<std::string> taps = {};
};

TEST(ScreensFitTest, NoTextOverflowsInAnyLanguageOrSize) {
  // One font object serves all 28 hosts (7 languages × 4 sizes); they hold only a pointer to it,
  // so it has to outlive the loops.
  sdl::TtfFontMetrics fonts;
  const std::pair<int, int> sizes[] = {{1080, 2340}, {1536, 2048}, {540, 960}, {1280, 720}};
  const std::vector<Shown> shown = {
      {"StartGame", "StartGame"},
      {"RGPD", "RGPD"},
      {"BonusStrip", "BonusStrip"},
      {"MainMenu", "MainMenu"},
      {"MainMenu sub-modes", "MainMenu", {}, {"MainMenu/Modes/NormalBtn"}},
      {"MainMenu records", "MainMenu", {}, {"MainMenu/RightMenu/Records"}},
      {"MainMenu two players", "MainMenu", {}, {"MainMenu/Modes/MultiBtn"}},
      {"GamePlay", "GamePlay"},
      {"Options", "Options"},
      {"TrophyPage", "TrophyPage"},
      {"HowToPlay", "HowToPlay"},
      {"Info credits", "Info", [](Node& n) { n.GetComponent<Info>()->TxtTopic = Info::CREDITS; }},
      {"Info notice", "Info", [](Node& n) { n.GetComponent<Info>()->TxtTopic = Info::VIDEO_NOT_READY; }},
      {"Tuto rules", "Tuto", [](Node& n) { n.GetComponent<Tuto>()->Tutostep = Tuto::RULES; }},
      {"Tuto boosters", "Tuto", [](Node& n) { n.GetComponent<Tuto>()->Tutostep = Tuto::BOOSTERS; }},
      {"ContinuewVids", "ContinuewVids"},
      {"Shop", "Shop"},
      {"RateMe", "RateMe"},
      {"RateMe warning", "RateMe", {}, {"RateMe/Card/RateUs"}},
      {"MultiPlayer", "MultiPlayer"},
      {"MultiLoose result", "MultiLoose", [](Node& n) { n.GetComponent<MultiLoose>()->P2win = true; }},
      {"MultiLoose pause", "MultiLoose", [](Node& n) { n.GetComponent<MultiLoose>()->Pause = true; }},
      {"Retry pre-game", "Retry", [](Node& n) { n.GetComponent<Retry>()->FromStart = true; }},
      {"Retry after a game", "Retry"},
      {"Retry rating", "Retry", [](Node&) { GameData::instance->Level[0] = 8; }},
      {"Retry score", "Retry", [](Node&) { GameData::instance->SubMode = GameData::SUPREME; }},
  };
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
      GameData::instance->Tuto = {true, true};
      GameData::instance->Level = {17, 3};
      GameData::instance->ReserveLife = 12;
      GameData::instance->ItemPause = 99;
      GameData::instance->Record[0] = {120, 99, 450, 1000};
      for (const Shown& s : shown) {
        // A row's change to GameData would otherwise reach the next row: the rating row sets
        // Level[0] to 8, and the score row after it needs 17 again.
        GameData::instance->BonusToGive = 3;
        GameData::instance->SubMode = GameData::CLASSIC;
        GameData::instance->Level[0] = 17;
        Node* node = host.GetScene().Instantiate(s.screen);
        ASSERT_NE(node, nullptr) << s.screen;
        // Rows without a setup hold an empty std::function, and calling that would throw
        // std::bad_function_call.
        if (s.before_start) s.before_start(*node);
        host.Frames(2);
        for (const std::string& tap : s.taps) {
          // A missed tap would leave the wrong state on screen to be measured, so it ends the
          // whole test, with the remaining rows, sizes and languages.
          ASSERT_TRUE(host.Tap(tap)) << tap;
          host.Frames(2);
        }
        // The message below calls front(), which is valid only on a non-empty list; gtest
        // evaluates the streamed part only when the expectation fails, and then there is at least
        // one entry.
        const std::vector<std::string> overflowing = host.OverflowingTexts();
        EXPECT_TRUE(overflowing.empty()) << s.name << " in " << language << " at " << w << "x" << h << ": "
                                         << overflowing.front();
        // Destruction is completed by a frame, so one runs here before the next row is
        // instantiated; otherwise this screen's texts could still be there to be measured.
        host.GetScene().DestroyScreens();
        host.Frame();
      }
    }
  }
}

}  // namespace
