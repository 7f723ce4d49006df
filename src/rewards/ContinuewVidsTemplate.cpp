// Continue offer template: a card over the stopped game with the question and the two answers.
#include "ContinuewVids.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "ui/Look.h"
#include "ui/Names.h"
#include "ui/Widgets.h"

namespace plk {

// Builds the continue offer under the given root: a veil, then a card with a picture, a message
// and two buttons that call Continue and Quit. The message and button labels start blank; their
// pointers are handed to the ContinuewVids component, whose Start writes the translated texts
// through them.
void BuildContinuewVids(Node& root) {
  root.rect.Stretch();
  root.tag = tag::CONTINUE_VIDS;
  auto& offer = root.AddComponent<ContinuewVids>();
  offer.Retry = {tmpl::RETRY};
  offer.Info = {tmpl::INFO};
  widgets::Veil(root, 0.45f);

  Node& card = widgets::Card(root, "Card", look::CARD_RADIUS);
  card.rect.Place({0.5f, 0.5f}, {0, 0}, {960, 1100});
  Node& picture = card.AddChild("Video");
  picture.rect.Place({0.5f, 1}, {0, -150}, {180, 180});
  widgets::Picture(picture, root.GetScene().GetEngine().GetSprites().Get("booster_video"));
  Node& message = card.AddChild("GlobalTxt");
  message.rect.Place({0.5f, 1}, {0, -450}, {840, 360});
  offer.GlobalTxt = &widgets::Label(message, "", 52, look::INK);

  // The handler holds a reference to the component on the root, so the button must not outlive it.
  Node& yes = widgets::IconPill(card, "Continue", "booster_video", look::TWO_PLAYER, {800, 170},
                                [&offer] { offer.Continue(); });
  yes.rect.Place({0.5f, 0}, {0, 330}, {800, 170});
  // Relies on the button having a child named "Text"; the result is used unchecked.
  offer.continueTxt = yes.Find("Text")->text();
  Node& no = widgets::PillButton(card, "Quit", "", look::NEUTRAL, [&offer] { offer.Quit(); });
  no.rect.Place({0.5f, 0}, {0, 130}, {800, 150});
  offer.quitxt = no.Find("Text")->text();
}

}  // namespace plk
