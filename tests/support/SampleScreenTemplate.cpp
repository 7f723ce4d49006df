// Sample screen template: gradient, title, a card with the counter, one large button.
#include "SampleScreen.h"
#include "engine/Node.h"
#include "ui/Look.h"
#include "ui/Widgets.h"

namespace plk::test {

// Builds the node tree under the given root and hands the screen component the title node and
// counter label it changes later. Both start as null, so they must be set before Start writes the
// counter's first text.
void BuildSampleScreen(Node& root) {
  root.rect.Stretch();
  root.tag = "Sample";
  auto& screen = root.AddComponent<SampleScreen>();
  widgets::Background(root, look::MENU_TOP, look::MENU_BOTTOM);

  Node& title = root.AddChild("Title");
  title.rect.Place({0.5f, 1}, {0, -320}, {960, 220});
  widgets::Label(title, "Plinketo", look::TEXT_TITLE, look::TITLE, true);
  screen.TitleNode = &title;

  Node& card = widgets::Card(root, "Card", look::CARD_RADIUS);
  card.rect.Place({0.5f, 0.5f}, {0, 80}, {860, 300});
  Node& counter = card.AddChild("Counter");
  counter.rect.Stretch(40, 40, 40, 40);
  screen.Counter = &widgets::Label(counter, "", 64, look::INK);

  // The tap handler holds a reference to the component, which sits on the root above this button.
  Node& button = widgets::PillButton(root, "Touch", "Touch me", look::NORMAL, [&screen] { screen.BtnTouch(); });
  button.rect.Place({0.5f, 0.5f}, {0, -260}, {720, 170});
}

}  // namespace plk::test
