// Screens from templates: placement, lifecycle order, find by tag, deferred removal, long-lived rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/headless/Headless.h"
#include "engine/Behaviour.h"
#include "support/ExpectLog.h"

using namespace plk;
using plk::headless::Headless;

namespace {

// Probes are made by templates and cannot be handed a log, so they write through this pointer. It
// is set for the length of one test.
std::vector<std::string>* g_events = nullptr;
void Note(const std::string& event) {
  // Notes made after TearDown are dropped. The events vector is declared after the host and so is
  // destroyed before it.
  if (g_events) g_events->push_back(event);
}

struct Probe : Behaviour {
  std::string label;
  // Set by a test after Instantiate has returned. Start notes whether it saw the change, which
  // shows that it runs later than the opener's own code.
  bool set_by_opener = false;
  void Awake() override { Note(label + ".Awake"); }
  void Start() override { Note(label + (set_by_opener ? ".Start(set)" : ".Start")); }
  void Update() override {
    // Just the first update is noted, so the expected lists don't depend on how many frames a test
    // runs.
    if (updates++ == 0) Note(label + ".Update");
  }
  void OnDestroy() override { Note(label + ".OnDestroy"); }
  int updates = 0;
};

struct SceneTest : ::testing::Test {
  Headless host;
  std::vector<std::string> events;
  void SetUp() override {
    g_events = &events;
    auto& t = host.GetEngine().GetTemplates();
    t.Register("Screen", [](Node& root) {
      root.rect.Stretch();
      root.tag = "Screen";
      // The label is set after AddComponent, yet the tests expect it in the Awake note. Components
      // built by a template must therefore wake after the builder has filled them in.
      root.AddComponent<Probe>().label = "screen";
      Node& panel = root.AddChild("Panel");
      // Hidden while it is being built, so the panel's probe gets no Awake until a test shows it.
      panel.SetActive(false);
      panel.AddComponent<Probe>().label = "panel";
      Node& close = root.AddChild("Close");
      close.rect.Place({0.5f, 0.5f}, {0, 0}, {200, 200});
      // The handler destroys the tree that holds the button it runs from, so removal cannot free
      // the nodes on the spot.
      close.AddButton().on_click = [&root] { root.GetScene().Destroy(&root); };
    });
  }
  void TearDown() override { g_events = nullptr; }
};

TEST_F(SceneTest, AwakeBeforeInstantiateReturnsStartBeforeFirstUpdateInactiveWaits) {
  Node* screen = host.GetScene().Instantiate("Screen");
  ASSERT_NE(screen, nullptr);
  // No frame has run yet: Awake happens inside Instantiate, Start does not.
  EXPECT_EQ(events, std::vector<std::string>{"screen.Awake"});
  screen->GetComponent<Probe>()->set_by_opener = true;  // openers set fields before the start
  host.Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"screen.Awake", "screen.Start(set)", "screen.Update"}));

  events.clear();
  screen->Find("Panel")->SetActive(true);
  // Showing the panel wakes it within the SetActive call; Start and Update wait for the next
  // frame.
  EXPECT_EQ(events, std::vector<std::string>{"panel.Awake"});
  host.Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"panel.Awake", "panel.Start", "panel.Update"}));
}

struct Filler : Behaviour {
  // Needs a text on its own node, which the Label template adds before this component.
  void Start() override { GetNode().text()->text = "filled"; }
};

// Drawing the new screen before its Start would show "template" for one frame. The loop stops in
// the frame in which the label first exists, so the drawn texts are those of that frame.
TEST_F(SceneTest, AScreenOpenedByADelayedCallIsStartedBeforeItIsFirstDrawn) {
  host.GetEngine().GetTemplates().Register("Label", [](Node& root) {
    root.AddText().text = "template";
    root.AddComponent<Filler>();
  });
  auto& opener = host.GetScene().CreateRoot("Opener").AddComponent<Probe>();
  host.Frame();
  opener.Invoke(
      "Open", [&] { host.GetScene().Instantiate("Label"); }, 0.1);
  while (!host.GetScene().Find("Label")) host.Frame();
  EXPECT_EQ(host.DrawnTexts(), std::vector<std::string>{"filled"}) << "in the very frame it opened";
}

TEST_F(SceneTest, NewScreenTakesTheOpenersPositionAndRotation) {
  Node& opener = host.GetScene().CreateRoot("Opener");
  opener.rect.Place({0.5f, 0.5f}, {120, -40}, {100, 100});
  opener.rotation = 90;
  Node* screen = host.GetScene().Instantiate("Screen", &opener);
  EXPECT_NEAR(screen->CanvasPosition().x, 120, 1e-3);
  EXPECT_NEAR(screen->CanvasPosition().y, -40, 1e-3);
  EXPECT_FLOAT_EQ(screen->CanvasRotation(), 90);
}

TEST_F(SceneTest, FindWithTagSkipsHiddenAndRemovedScreens) {
  EXPECT_EQ(host.GetScene().FindWithTag("Screen"), nullptr);
  Node* a = host.GetScene().Instantiate("Screen");
  Node* b = host.GetScene().Instantiate("Screen");
  // Both screens match; the one created first is found.
  EXPECT_EQ(host.GetScene().FindWithTag("Screen"), a);
  a->SetActive(false);
  EXPECT_EQ(host.GetScene().FindWithTag("Screen"), b);
  host.GetScene().Destroy(b);
  // No frame has run since Destroy, so a node marked for removal must drop out of the search at
  // once, even if it still exists.
  EXPECT_EQ(host.GetScene().FindWithTag("Screen"), nullptr);
}

TEST_F(SceneTest, FindComponentGivesTheTaggedScreensComponentOrSaysWhatIsMissing) {
  Scene& scene = host.GetScene();
  {
    // Each expectation has a block of its own, so it ends before the next lookup.
    test::ExpectLog no_node(log::Level::Warning, "no active node tagged \"Screen\"");
    EXPECT_EQ(scene.FindComponent<Probe>("Screen"), nullptr);
  }
  Node* screen = scene.Instantiate("Screen");
  EXPECT_EQ(scene.FindComponent<Probe>("Screen"), screen->GetComponent<Probe>());  // and nothing is logged
  {
    test::ExpectLog no_component(log::Level::Warning, "the node tagged \"Screen\" has no component");
    EXPECT_EQ(scene.FindComponent<Filler>("Screen"), nullptr);
  }
  // A hidden screen gives the same warning as a missing one, since the tag search skips inactive
  // nodes.
  screen->SetActive(false);
  {
    test::ExpectLog hidden(log::Level::Warning, "no active node tagged \"Screen\"");
    EXPECT_EQ(scene.FindComponent<Probe>("Screen"), nullptr);
  }
}

TEST_F(SceneTest, AButtonMayRemoveItsOwnScreenWhichGoesAtTheEndOfTheFrame) {
  host.GetScene().Instantiate("Screen");
  host.Frame();
  events.clear();
  ASSERT_TRUE(host.Tap("Screen/Close"));
  // No Frame() call follows the tap, so the removal must be complete by the time Tap returns.
  EXPECT_EQ(events, std::vector<std::string>{"screen.OnDestroy"});
  EXPECT_EQ(host.GetScene().Find("Screen"), nullptr);
  EXPECT_TRUE(host.GetScene().Roots().empty());
}

TEST_F(SceneTest, UnknownTemplateGivesNothing) {
  test::ExpectLog named(log::Level::Error, "no screen template named \"NoSuchScreen\"");
  EXPECT_EQ(host.GetScene().Instantiate("NoSuchScreen"), nullptr);
  // A failed Instantiate must not leave an empty root behind.
  EXPECT_TRUE(host.GetScene().Roots().empty());
}

TEST_F(SceneTest, NodePathsNameChildrenOrTheirIndex) {
  Node* screen = host.GetScene().Instantiate("Screen");
  EXPECT_EQ(host.GetScene().Find("Screen/Close"), screen->Find("Close"));
  // Indices count from 0 in the order children were added: Panel is 0, Close is 1.
  EXPECT_EQ(host.GetScene().Find("Screen/1"), screen->Find("Close"));
  EXPECT_EQ(screen->Find("Close")->Path(), "Screen/Close");
  EXPECT_EQ(host.GetScene().Find("Screen/Missing"), nullptr);
}

// Both pointers must be set before the node is removed, because OnDestroy dereferences them
// unchecked.
struct Watcher : Behaviour {
  Node* other = nullptr;
  bool* saw_other_going = nullptr;
  void OnDestroy() override {
    *saw_other_going = other->IsDestroyed();         // the other screen still exists while both go
    GetNode().AddComponent<Probe>().label = "late";  // added while going: goes too
  }
};

TEST_F(SceneTest, ScreensRemovedTogetherMayLookAtEachOtherWhileTheyGo) {
  Node& opener = host.GetScene().CreateRoot("Opener");
  Node& popup = host.GetScene().CreateRoot("Popup");
  bool saw = false;
  auto& watcher = popup.AddComponent<Watcher>();
  watcher.other = &opener;
  watcher.saw_other_going = &saw;
  host.Frame();
  // The opener is marked first, so when the popup's OnDestroy looks at it, it must already report
  // itself destroyed and still be in memory.
  host.GetScene().Destroy(&opener);
  host.GetScene().Destroy(&popup);
  host.Frame();
  EXPECT_TRUE(saw);
  EXPECT_TRUE(host.GetScene().Roots().empty());
  host.Frames(2);  // nothing left behind to start or update
}

TEST_F(SceneTest, AScreenOpenedWhileAnotherIsBuiltWakesAndStarts) {
  host.GetEngine().GetTemplates().Register("Outer", [](Node& root) {
    root.AddComponent<Probe>().label = "outer";
    // Instantiating inside a builder nests one build in another. The inner screen must not be lost
    // from the list of components to wake and start.
    root.GetScene().Instantiate("Screen");
  });
  host.GetScene().Instantiate("Outer");
  host.Frame();
  // The notes are searched for one by one because the order between the two screens is not part of
  // this test.
  EXPECT_NE(std::find(events.begin(), events.end(), "screen.Start"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "outer.Start"), events.end());
}

struct Keeper : LongLived<Keeper> {
  int value = 0;
  int registrations = 0;
  void Registered() override { ++registrations; }
};

TEST_F(SceneTest, ASecondLongLivedInstanceRemovesItselfAndTheFirstSurvivesScreenChanges) {
  Keeper& first = host.GetScene().CreateRoot("Keeper").AddComponent<Keeper>();
  first.value = 42;
  host.GetScene().Instantiate("Screen");
  Keeper& second = host.GetScene().CreateRoot("Keeper2").AddComponent<Keeper>();
  // The second instance marks its node while it is being added, but the reference stays usable
  // because the node itself goes later.
  EXPECT_TRUE(second.GetNode().IsDestroyed());
  EXPECT_EQ(Keeper::instance, &first);

  // Removes the ordinary screen while the keeper stays. The value 42 and the single registration
  // below show that it is the same object and was not registered again.
  host.GetScene().DestroyScreens();
  host.Frame();
  ASSERT_EQ(host.GetScene().Roots().size(), 1u);
  EXPECT_EQ(host.GetScene().Roots()[0]->name, "Keeper");
  EXPECT_EQ(Keeper::instance->value, 42);
  EXPECT_EQ(Keeper::instance->registrations, 1);
}

}  // namespace
