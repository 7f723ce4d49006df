// Shop template: one row per offer, the booster's picture with the reserve it fills, and the offer's
// button with what it gives; the back button below.
#include <string>

#include "Shop.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/UiSprites.h"
#include "ui/Look.h"
#include "ui/Names.h"
#include "ui/Widgets.h"

namespace plk {
namespace {

constexpr float ROW_TOP = 235;   // [canvas units] first row's centre, from the top of the card
constexpr float ROW_STEP = 196;  // [canvas units]

// A round badge with a short count ("X3") on it.
Text& Badge(Node& parent, const std::string& name, Vec2 anchor, Vec2 at, float size, Color color) {
  Node& badge = parent.AddChild(name);
  badge.rect.Place(anchor, at, {size, size});
  Image& disc = badge.AddImage();
  disc.sprite = ui::Circle();
  disc.color = color;
  disc.raycast_target = false;
  Node& text = badge.AddChild("Text");
  text.rect.Stretch(size * 0.12f, size * 0.2f, size * 0.12f, size * 0.2f);
  Text& label = widgets::Label(text, "", size * 0.42f, WHITE, true);
  label.min_font_size = 20;
  return label;
}

struct Offer {
  Text* caption = nullptr;
  Text* amount = nullptr;
  Text* reserve = nullptr;  // none for the free life: it goes to the coming game
  Button* button = nullptr;
};

Offer Row(Node& card, const std::string& name, int index, const std::string& icon, Color color, bool with_reserve,
          std::function<void()> on_click) {
  Offer offer;
  Node& band = card.AddChild(name);
  band.rect.Place({0.5f, 1}, {0, -(ROW_TOP + ROW_STEP * static_cast<float>(index))}, {920, 176});
  Image& face = band.AddImage();
  face.sprite = ui::RoundedRect(40);
  face.sliced = true;
  face.color = look::GAME_TOP;
  face.raycast_target = false;
  Node& picture = band.AddChild("Picture");
  picture.rect.Place({0, 0.5f}, {100, 0}, {120, 120});
  widgets::Picture(picture, card.GetScene().GetEngine().GetSprites().Get(icon));
  if (with_reserve) offer.reserve = &Badge(picture, "Reserve", {1, 0}, {-6, 10}, 66, look::BAD);

  Node& button =
      widgets::IconPill(band, "Button", with_reserve ? "booster_video" : icon, color, {660, 148}, std::move(on_click));
  button.rect.Place({1, 0.5f}, {-350, 0}, {660, 148});
  button.Find("Text")->rect.Stretch(130, 10, 124, 10);  // clear of the amount badge
  offer.caption = button.Find("Text")->text();
  offer.caption->font_size = look::TEXT_BODY;
  offer.caption->min_font_size = look::TEXT_SMALL * 0.6f;
  offer.amount = &Badge(button, "Amount", {1, 0.5f}, {-60, 0}, 92, WHITE);
  offer.amount->color = color;
  offer.button = button.button();
  return offer;
}

}  // namespace

void BuildShop(Node& root) {
  root.rect.Stretch();
  auto& shop = root.AddComponent<Shop>();
  shop.Message = {tmpl::BONUS_STRIP};
  shop.Info = {tmpl::INFO};
  widgets::Veil(root, 0.45f);

  Node& card = widgets::Card(root, "Card", look::CARD_RADIUS);
  card.rect.Place({0.5f, 0.5f}, {0, 0}, {1000, 1380});
  Node& title = card.AddChild("TitleShop");
  title.rect.Place({0.5f, 1}, {0, -80}, {800, 120});
  shop.TitleShop = &widgets::Label(title, "", 84, look::NORMAL, true);

  // Each booster's row holds the button whose video gives that booster and the counter of that
  // booster's reserve: "Get a Pause booster" plays for a pause (RewardNext) beside the pause reserve
  // (NextNum), "Get a Next Booster" for a next (RewardPause) beside the next reserve (PauseNum).
  const Offer free = Row(card, "Free", 0, "booster_life", look::GOOD, false, [&shop] { shop.GetFreeLife(); });
  const Offer life = Row(card, "Life", 1, "booster_life", look::TWO_PLAYER, true, [&shop] { shop.RewardExtraLife(); });
  const Offer time = Row(card, "Time", 2, "booster_time", look::TWO_PLAYER, true, [&shop] { shop.RewardTime(); });
  const Offer pause = Row(card, "Pause", 3, "booster_pause", look::TWO_PLAYER, true, [&shop] { shop.RewardNext(); });
  const Offer next = Row(card, "Next", 4, "booster_next", look::TWO_PLAYER, true, [&shop] { shop.RewardPause(); });
  shop.FreeLife = free.caption;
  shop.ExtraLifeNum = free.amount;
  shop.ExtraLife = free.button;
  shop.RewardLife = life.caption;
  shop.RewardLifeNum = life.amount;
  shop.LifeNum = life.reserve;
  shop.TimeReward = time.caption;
  shop.TimeRewardNum = time.amount;
  shop.TimeNum = time.reserve;
  shop.PauseReward = pause.caption;
  shop.PauseRewardNum = pause.amount;
  shop.NextNum = pause.reserve;
  shop.NextReward = next.caption;
  shop.NextRewardNum = next.amount;
  shop.PauseNum = next.reserve;

  Node& back =
      widgets::IconPill(card, "Back", "icon_back", look::NEUTRAL, {520, 140}, [&shop] { shop.BackFromHere(); });
  back.rect.Place({0.5f, 0}, {0, 110}, {520, 140});
  back.Find("Text")->rect.Stretch(130, 10, 50, 10);
  shop.Back = back.Find("Text")->text();
}

}  // namespace plk
