// Two-player result panel template: a card on each player's side, player 1's turned to face them,
// each with the result line and its own two buttons.
#include <string>

#include "MultiLoose.h"
#include "PlayerSide.h"
#include "engine/Node.h"
#include "ui/Look.h"
#include "ui/Names.h"
#include "ui/Widgets.h"

namespace plk {
namespace {

// Builds the panel as one MultiLoose component and two alike cards, one per player. Captions start
// empty: BuildSide returns a card's three texts in a Side, BuildMultiLoose stores them in the
// component, and its Start writes the words. Both cards' buttons call the same component, so
// either player replays or quits for both.
struct Side {
  Text* result = nullptr;
  Text* again = nullptr;
  Text* quit = nullptr;
};

Side BuildSide(Node& root, MultiLoose& panel, bool player_one) {
  Node& half = PlayerSide(root, player_one);
  Node& card = widgets::Card(half, "Card", look::CARD_RADIUS);
  card.rect.Place({0.5f, 0.5f}, {0, -40}, {940, 600});
  Side side;
  Node& result = card.AddChild("Result");
  result.rect.Place({0.5f, 1}, {0, -110}, {840, 150});
  side.result = &widgets::Label(result, "", 96, player_one ? look::NORMAL : look::TWO_PLAYER, true);
  Node& again = widgets::PillButton(card, "PlayAgain", "", look::GOOD, [&panel] { panel.ButtonRetry(); });
  again.rect.Place({0.5f, 0}, {0, 270}, {780, 160});
  // PillButton names its caption node "Text"; the lookup is dereferenced unchecked, so that name
  // must not change.
  side.again = again.Find("Text")->text();
  Node& quit = widgets::PillButton(card, "Quit", "", look::NEUTRAL, [&panel] { panel.ButtonQuit(); });
  quit.rect.Place({0.5f, 0}, {0, 100}, {780, 140});
  side.quit = quit.Find("Text")->text();
  return side;
}

}  // namespace

void BuildMultiLoose(Node& root) {
  root.rect.Stretch();
  // Added before the sides, whose button callbacks capture this component by reference.
  auto& panel = root.AddComponent<MultiLoose>();
  panel.MenuMain = {tmpl::MAIN_MENU};
  widgets::Veil(root, 0.45f);
  const Side one = BuildSide(root, panel, true);
  const Side two = BuildSide(root, panel, false);
  panel.P1Result = one.result;
  panel.PlayAgain1 = one.again;
  panel.Quit1 = one.quit;
  panel.P2Result = two.result;
  panel.PlayAgain2 = two.again;
  panel.Quit2 = two.quit;
}

}  // namespace plk
