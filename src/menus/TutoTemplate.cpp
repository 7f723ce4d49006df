// Rules and boosters pages template: a tall card with the title, two pages of picture rows, a back button.
#include <string>

#include "ScrollGesture.h"
#include "Tuto.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/UiSprites.h"
#include "ui/Look.h"
#include "ui/Names.h"
#include "ui/Widgets.h"

namespace plk {
namespace {

constexpr Color ROW = Color::Hex(0xF1F6FC);       // the soft band behind each row of a page
constexpr float PAGE_TEXT = look::TEXT_BODY + 4;  // [canvas units]

// A page filling the card between the title and the back button, hidden until asked for.
Node& Page(Node& card, const std::string& name) {
  Node& page = card.AddChild(name);
  page.rect.Stretch(50, 250, 50, 220);
  page.SetActive(false);
  return page;
}

Text& PageText(Node& node, TextAnchor alignment) {
  Text& text = widgets::Label(node, "", PAGE_TEXT, look::INK);
  text.min_font_size = look::TEXT_SMALL;
  text.alignment = alignment;
  return text;
}

// A row of a page: a soft band `height` tall, `top` below the page's top edge, with `icon` at its
// left and a text beside it.
Text& Row(Node& page, const std::string& name, const std::string& icon, float top, float height, float icon_side) {
  Node& row = page.AddChild(name);
  row.rect.anchor_min = {0, 1};
  row.rect.anchor_max = {1, 1};
  row.rect.pivot = {0.5f, 1};
  row.rect.anchored_position = {0, -top};
  row.rect.size_delta = {0, height};
  Image& band = row.AddImage();
  band.sprite = ui::RoundedRect(30);
  band.sliced = true;
  band.color = ROW;
  band.raycast_target = false;

  const float icon_area = icon_side + 40;
  Node& picture = row.AddChild("Picture");
  picture.rect.Place({0, 0.5f}, {icon_area / 2, 0}, {icon_side, icon_side});
  widgets::Picture(picture, page.GetScene().GetEngine().GetSprites().Get(icon));

  Node& label = row.AddChild("Text");
  label.rect.Stretch(icon_area, 18, 30, 18);
  return PageText(label, TextAnchor::MiddleLeft);
}

}  // namespace

void BuildTuto(Node& root) {
  root.rect.Stretch();
  auto& tuto = root.AddComponent<Tuto>();
  root.AddComponent<ScrollGesture>();
  tuto.MenuHowTo = {tmpl::HOW_TO_PLAY};
  widgets::Veil(root, 0.45f);

  Node& card = widgets::Card(root, "Card", look::CARD_RADIUS);
  card.rect.Place({0.5f, 0.5f}, {0, 0}, {1000, 1800});
  Node& title = card.AddChild("How");
  title.rect.Place({0.5f, 1}, {0, -115}, {880, 140});
  tuto.How = &widgets::Label(title, "", 84, look::NORMAL, true);
  tuto.How->min_font_size = 56;

  // The page area is 900 × 1330; rows leave a little air between them.
  Node& rules = Page(card, "Tuto0");
  tuto.GameRulz = &Row(rules, "GameRulz", "mode_normal", 0, 490, 140);
  // The heart is what the game screen shows beside the number of tries left.
  tuto.TryNumber = &Row(rules, "TryNumber", "heart", 530, 380, 140);
  tuto.TimeLeft = &Row(rules, "TimeLeft", "clock", 950, 380, 140);
  tuto.Tuto0 = &rules;

  Node& boosters = Page(card, "Tuto1");
  Node& gift = boosters.AddChild("BoosterGive");
  gift.rect.anchor_min = {0, 1};
  gift.rect.anchor_max = {1, 1};
  gift.rect.pivot = {0.5f, 1};
  gift.rect.anchored_position = {0, 0};
  gift.rect.size_delta = {-20, 300};
  tuto.BoosterGive = &PageText(gift, TextAnchor::MiddleCenter);
  const char* pictures[4] = {"booster_life", "booster_time", "booster_pause", "booster_next"};
  Text** texts[4] = {&tuto.Boosters0, &tuto.Boosters1, &tuto.Boosters2, &tuto.Boosters3};
  for (int i = 0; i < 4; ++i)
    *texts[i] = &Row(boosters, "Boosters" + std::to_string(i), pictures[i], 330 + 255.0f * i, 235, 130);
  tuto.Tuto1 = &boosters;

  // Only a picture on this button: the pages have no caption of their own for it.
  Node& back = widgets::IconPill(
      card, "Back", "icon_back", look::NEUTRAL, {300, 150}, [&tuto] { tuto.LaunchGamePlay(); }, false);
  back.rect.Place({0.5f, 0}, {0, 125}, {300, 150});
}

}  // namespace plk
