// Rating prompt template: the invitation, five stars to touch, "Rate", "Later" and "No thanks".
#include <string>

#include "RateMe.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "ui/Look.h"
#include "ui/Names.h"
#include "ui/Widgets.h"

namespace plk {

// Builds the rating prompt under the given root and wires it to a single RateMe component. The
// component is added before the buttons, so that each handler can capture a reference to it and
// pass the tap straight on. The stars begin with the unlit sprite, and the captions are created
// empty, with pointers to them left in the component.
void BuildRateMe(Node& root) {
  root.rect.Stretch();
  SpriteLibrary& sprites = root.GetScene().GetEngine().GetSprites();
  auto& rate = root.AddComponent<RateMe>();
  rate.Bonus = {tmpl::BONUS_STRIP};
  rate.StarOn = sprites.Get("star_on");
  rate.StarOff = sprites.Get("star_off");
  widgets::Veil(root, 0.45f);

  Node& card = widgets::Card(root, "Card", look::CARD_RADIUS);
  card.rect.Place({0.5f, 0.5f}, {0, 0}, {1000, 1180});
  Node& message = card.AddChild("RateText");
  message.rect.Place({0.5f, 1}, {0, -230}, {880, 340});
  rate.RateText = &widgets::Label(message, "", 50, look::INK);
  rate.RateTextNode = &message;

  for (int i = 0; i < 5; ++i) {
    Node& star = card.AddChild("Star" + std::to_string(i));
    // The middle star (i = 2) lands on the card's centre line, as -360 + 180 * 2 = 0; the outer
    // ones sit at -360 and 360.
    star.rect.Place({0.5f, 1}, {-360 + 180.0f * static_cast<float>(i), -530}, {164, 164});
    Image& image = star.AddImage();
    image.sprite = rate.StarOff;
    image.preserve_aspect = true;
    // The index is captured by value, so the stars report 0 to 4, not 1 to 5.
    star.AddButton().on_click = [&rate, i] { rate.UpdateStars(i); };
    rate.ButtonStar[static_cast<size_t>(i)] = &star;
  }

  Node& confirm = widgets::PillButton(card, "RateUs", "", look::GOOD, [&rate] { rate.ValidRate(); });
  confirm.rect.Place({0.5f, 0}, {0, 330}, {800, 160});
  rate.RateUs = confirm.Find("Text")->text();
  Node& later = widgets::PillButton(card, "Later", "", look::NEUTRAL, [&rate] { rate.RateLater(); });
  later.rect.Place({0.5f, 0}, {-205, 140}, {390, 140});
  rate.Later = later.Find("Text")->text();
  Node& no = widgets::PillButton(card, "NoThanks", "", look::NEUTRAL, [&rate] { rate.IDontWantToRateThisApp(); });
  no.rect.Place({0.5f, 0}, {205, 140}, {390, 140});
  rate.NoThanks = no.Find("Text")->text();
}

}  // namespace plk
