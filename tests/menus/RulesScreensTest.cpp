// The rules screen, its two pages and the notice screen: where they lead, what they leave, how they fit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "menus/HowToPlay.h"
#include "menus/Info.h"
#include "menus/MenuMain.h"
#include "menus/Tuto.h"
#include "texts/Trad.h"

using namespace plk;

namespace {

// Takes the whole options object so that a test can choose the canvas size and the language before
// the game starts. One frame has already run when the host is returned.
std::unique_ptr<headless::Headless> Launch(headless::Options options) {
  auto host = std::make_unique<headless::Headless>(options);
  Settings settings;
  RegisterTemplates(host->GetEngine().GetTemplates(), settings);
  PrepareWithoutScreens(host->GetEngine(), settings);
  host->Frame();
  return host;
}

// Screens of this name that are still there (not being removed).
int Open(headless::Headless& host, const std::string& name) {
  int count = 0;
  // Counting, rather than looking for one, lets a test notice a screen that was opened twice. Only
  // root nodes are examined, so a node of the same name inside a screen does not count.
  for (auto& root : host.GetScene().Roots())
    if (root->name == name && !root->IsDestroyed()) ++count;
  return count;
}

struct RulesScreensTest : ::testing::Test {
  std::unique_ptr<headless::Headless> host = Launch(headless::Options::WithGameAssets());

  // `fromMain` is set between creation and the first frame, so the screen already has it when it
  // starts to run. The reference returned is good only until the screen is destroyed.
  HowToPlay& OpenRules(bool from_main) {
    HowToPlay& rules = *host->GetScene().Instantiate("HowToPlay")->GetComponent<HowToPlay>();
    rules.fromMain = from_main;
    host->Frame();
    return rules;
  }
  // Topic and origin are likewise filled in before the frame, because the text the notice shows is
  // chosen by `TxtTopic`.
  Info& OpenNotice(int topic, bool from_main) {
    Info& info = *host->GetScene().Instantiate("Info")->GetComponent<Info>();
    info.TxtTopic = topic;
    info.fromMain = from_main;
    host->Frame();
    return info;
  }
  // A main menu whose side menus are hidden, as while one of its panels is open.
  MenuMain& MenuWithoutSides() {
    MenuMain& menu = *host->GetScene().Instantiate("MainMenu")->GetComponent<MenuMain>();
    host->Frames(2);
    menu.ShowHideSideMenu(false);
    return menu;
  }
  // Whether a touch at the centre of `path` would reach that node (nothing lies over it).
  bool Touchable(const std::string& path) {
    const Node* target = host->Get(path);
    if (!target) return false;
    // The node hit may be a child of the target, such as a button's label, so the search climbs
    // the parents and accepts the target anywhere on the way up. If nothing is hit, or the hit
    // belongs to another screen lying on top, the climb ends at null and the answer is false.
    for (Node* n = host->GetEngine().GetInput().HitTest(target->CanvasPosition()); n; n = n->Parent())
      if (n == target) return true;
    return false;
  }
};

// Each page is visited twice, with `fromMain` false and true. The flag has to survive the whole
// round trip, from the rules to the page and back to a new rules screen, because that screen's own
// closing depends on it.
TEST_F(RulesScreensTest, EachPageOpensInPlaceOfTheRulesAndItsBackButtonBringsThemBack) {
  // The tests use this list by position: 0 is the text of the rules page, 3 the introduction to
  // the boosters, 4 to 7 the four boosters and 8 the heading shared by both pages.
  const std::vector<std::string> t = Trad::instance->TradTuto();
  struct Case {
    const char* button;
    int step;
    const char* shown;
    const char* hidden;
    const char* text;  // a text of the page shown
    // This is a reference to an element of `t`, not a copy, so `t` must stay alive and unchanged
    // as long as the cases are used.
    const std::string& expected;
  } cases[] = {
      {"HowToPlay/Card/Rules", Tuto::RULES, "Tuto/Card/Tuto0", "Tuto/Card/Tuto1", "Tuto/Card/Tuto0/GameRulz/Text",
       t[0]},
      {"HowToPlay/Card/Bonus", Tuto::BOOSTERS, "Tuto/Card/Tuto1", "Tuto/Card/Tuto0", "Tuto/Card/Tuto1/BoosterGive",
       t[3]},
  };
  for (const Case& c : cases) {
    for (bool from_main : {false, true}) {
      SCOPED_TRACE(std::string(c.button) + (from_main ? " from the menu" : " from elsewhere"));
      OpenRules(from_main);
      ASSERT_TRUE(host->Tap(c.button));
      host->Frame();
      // The page takes the place of the rules screen instead of lying over it: none of one is left
      // and exactly one of the other exists.
      EXPECT_EQ(Open(*host, "HowToPlay"), 0);
      ASSERT_EQ(Open(*host, "Tuto"), 1);
      Tuto& pages = *host->Get("Tuto")->GetComponent<Tuto>();
      EXPECT_EQ(pages.Tutostep, c.step);
      EXPECT_EQ(pages.fromMain, from_main);
      EXPECT_TRUE(host->IsVisible(c.shown));
      EXPECT_FALSE(host->IsVisible(c.hidden));
      EXPECT_EQ(host->TextOf("Tuto/Card/How"), t[8]);
      EXPECT_EQ(host->TextOf(c.text), c.expected);

      ASSERT_TRUE(host->Tap("Tuto/Card/Back"));
      host->Frame();
      EXPECT_EQ(Open(*host, "Tuto"), 0);
      ASSERT_EQ(Open(*host, "HowToPlay"), 1);
      EXPECT_EQ(host->Get("HowToPlay")->GetComponent<HowToPlay>()->fromMain, from_main);
      EXPECT_EQ(host->TextOf("HowToPlay/Card/Rules/Text"), "Rules");
      // The rules screen brought back by the button is removed, otherwise the next round would
      // find two and its count of zero after the tap would fail.
      host->GetScene().Destroy(host->Get("HowToPlay"));
      host->Frame();
    }
  }
}

TEST_F(RulesScreensTest, TheBoostersPageShowsEachBoosterBesideWhatItDoes) {
  OpenRules(false);
  host->Tap("HowToPlay/Card/Bonus");
  host->Frame();
  const std::vector<std::string> t = Trad::instance->TradTuto();
  const char* pictures[] = {"ui/booster_life", "ui/booster_time", "ui/booster_pause", "ui/booster_next"};
  for (size_t kind = 0; kind < 4; ++kind) {
    const std::string row = "Tuto/Card/Tuto1/Boosters" + std::to_string(kind);
    EXPECT_EQ(host->SpriteOf(row + "/Picture"), pictures[kind]) << row;
    // The booster texts begin at entry 4, so kind 0 is compared with `t[4]` and kind 3 with
    // `t[7]`.
    EXPECT_EQ(host->TextOf(row + "/Text"), t[4 + kind]) << row;
    EXPECT_TRUE(host->IsVisible(row + "/Picture")) << row;
  }
}

TEST_F(RulesScreensTest, OnlyAScreenOpenedFromTheMenuShowsItsSideMenusOnClosing) {
  struct Case {
    const char* screen;
    const char* back;
    bool from_main;
  } cases[] = {
      {"HowToPlay", "HowToPlay/Card/Back", false},
      {"HowToPlay", "HowToPlay/Card/Back", true},
      {"Info", "Info/Card/Quit", false},
      {"Info", "Info/Card/Quit", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + (c.from_main ? " from the menu" : " from elsewhere"));
    // The side menus start out hidden, so finding them active after the close shows that the close
    // itself brought them back. The menu is made anew for each case because DestroyScreens()
    // clears it at the end of the round; `menu` must not be used after that.
    MenuMain& menu = MenuWithoutSides();
    // The name is turned into a std::string because comparing two `const char*` would compare
    // addresses, not letters.
    if (std::string(c.screen) == "Info")
      OpenNotice(Info::CREDITS, c.from_main);
    else
      OpenRules(c.from_main);
    ASSERT_TRUE(host->Tap(c.back));
    host->Frame();
    EXPECT_EQ(Open(*host, c.screen), 0);
    // All three parts of the menu follow the flag. With it false they must still be hidden, as
    // MenuWithoutSides() left them.
    EXPECT_EQ(menu.LeftMenu->ActiveSelf(), c.from_main);
    EXPECT_EQ(menu.RightMenu->ActiveSelf(), c.from_main);
    EXPECT_EQ(menu.MiddleInfo->ActiveSelf(), c.from_main);
    host->GetScene().DestroyScreens();
    host->Frame();
  }
}

TEST_F(RulesScreensTest, TheNoticeShowsItsTopicAndClosesBackToAnUnchangedScreen) {
  const std::vector<std::string> t = Trad::instance->TradInfo();
  for (int topic : {Info::VIDEO_NOT_READY, Info::CREDITS}) {
    OpenNotice(topic, false);
    // The topic is itself the index into the texts; entry 2 is the caption of the button, the same
    // for both topics.
    EXPECT_EQ(host->TextOf("Info/Card/MainTxt"), t[static_cast<size_t>(topic)]) << topic;
    EXPECT_EQ(host->TextOf("Info/Card/Quit/Text"), t[2]) << topic;
    // No frame follows this tap here. The next OpenNotice() runs one, and after the last topic the
    // frames that follow the "Retry" screen do.
    host->Tap("Info/Card/Quit");
  }

  // The notice that no video is ready lies over the screen that asked for one.
  GameData::instance->Tuto[0] = true;  // past the tutorial: no reward strip over the screen
  host->GetScene().Instantiate("Retry");
  host->Frames(2);
  // Taken before the notice opens, to be compared once it has closed: the screen beneath must draw
  // the same texts in the same order.
  const std::vector<std::string> beneath = host->DrawnTexts();
  // Without this check, the button being out of reach later on could have a cause other than the
  // notice.
  ASSERT_TRUE(Touchable("Retry/Block/Card/ButtonRetry"));
  OpenNotice(Info::VIDEO_NOT_READY, false);
  host->Frame();
  EXPECT_FALSE(Touchable("Retry/Block/Card/ButtonRetry"))
      << "the notice takes the touches meant for the screen beneath";
  ASSERT_TRUE(host->Tap("Info/Card/Quit"));
  host->Frame();
  EXPECT_EQ(Open(*host, "Info"), 0);
  EXPECT_EQ(host->DrawnTexts(), beneath);
  EXPECT_TRUE(Touchable("Retry/Block/Card/ButtonRetry"));
}

// The threshold follows the size of the canvas: 540 is a quarter of 2160, and 10 / 4 = 2.5 px.
TEST(RulesScreensDragTest, TheScrollingScreensScaleTheDragThresholdWithTheCanvas) {
  struct Case {
    int width, height;
    float threshold;  // [px]
  } cases[] = {{2160, 3840, 10}, {540, 960, 2.5f}};
  for (const Case& c : cases) {
    headless::Options options = headless::Options::WithGameAssets();
    options.width = c.width;
    options.height = c.height;
    auto host = Launch(options);
    for (const char* screen : {"HowToPlay", "Tuto"}) {
      // Zeroed before each screen, so the value read afterwards must have been set by this screen
      // and cannot be left over from the one before.
      host->GetEngine().GetInput().SetDragThreshold(0);
      Node* node = host->GetScene().Instantiate(screen);
      host->Frame();
      EXPECT_FLOAT_EQ(host->GetEngine().GetInput().DragThreshold(), c.threshold)
          << screen << " at " << c.width << "x" << c.height;
      host->GetScene().Destroy(node);
      host->Frame();
    }
  }
}

TEST(RulesScreensFitTest, NoTextOverflowsOnAnyScreenOrPageInAnyLanguage) {
  struct Case {
    const char* what;
    const char* screen;
    // Holds a topic for "Info" and a step for "Tuto"; "HowToPlay" makes no use of it.
    int topic_or_step;
    const char* longest;  // a text that must be drawn
  } cases[] = {
      {"rules", "HowToPlay", 0, "HowToPlay/Card/Bonus/Text"},
      {"video notice", "Info", Info::VIDEO_NOT_READY, "Info/Card/MainTxt"},
      {"credits", "Info", Info::CREDITS, "Info/Card/MainTxt"},
      {"rules page", "Tuto", Tuto::RULES, "Tuto/Card/Tuto0/GameRulz/Text"},
      {"boosters page", "Tuto", Tuto::BOOSTERS, "Tuto/Card/Tuto1/Boosters3/Text"},
  };
  // The second size is half the first in both directions, so the layout keeps its shape and only
  // its scale changes.
  const std::pair<int, int> sizes[] = {{1080, 1920}, {540, 960}};
  for (const char* language : {"en", "fr", "de", "es", "it", "pt"}) {
    for (auto [w, h] : sizes) {
      headless::Options options = headless::Options::WithGameAssets();
      options.width = w;
      options.height = h;
      options.language = language;
      auto host = Launch(options);
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " in " + language + " at " + std::to_string(w) + "x" + std::to_string(h));
        Node* node = host->GetScene().Instantiate(c.screen);
        // GetComponent gives null when the screen lacks the component, so at most one of these two
        // lines takes effect. Both come before the frames, so the right topic or page is the one
        // measured.
        if (auto* info = node->GetComponent<Info>()) info->TxtTopic = c.topic_or_step;
        if (auto* pages = node->GetComponent<Tuto>()) pages->Tutostep = c.topic_or_step;
        host->Frames(2);
        // An empty or hidden text would pass the overflow check without proving anything, so the
        // text must first be seen and have content.
        EXPECT_TRUE(host->IsVisible(c.longest));
        EXPECT_FALSE(host->TextOf(c.longest).empty());
        const std::vector<std::string> overflowing = host->OverflowingTexts();
        EXPECT_TRUE(overflowing.empty()) << overflowing.front();
        // Each screen is removed before the next opens, so an overflow is reported under the trace
        // of the screen that caused it.
        host->GetScene().Destroy(node);
        host->Frame();
      }
    }
  }
}

}  // namespace
