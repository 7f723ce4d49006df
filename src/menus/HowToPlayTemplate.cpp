// Rules screen template: a card over a veil with its two page buttons and a back button.
#include <functional>
#include <string>

#include "HowToPlay.h"
#include "ScrollGesture.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "ui/Look.h"
#include "ui/Names.h"
#include "ui/Widgets.h"

namespace plk {
namespace {

// A rounded button with a picture at its left end; returns the caption.
Text& IconPill(Node& parent, const std::string& name, const std::string& icon, Color color, Vec2 anchor, Vec2 at,
               Vec2 size, std::function<void()> on_click) {
  Node& node = widgets::IconPill(parent, name, icon, color, size, std::move(on_click));
  node.rect.Place(anchor, at, size);
  Text& caption = *node.Find("Text")->text();
  caption.wrap = false;  // one line, smaller, reads better on a button than two
  caption.min_font_size = look::TEXT_SMALL;
  return caption;
}

// The screen's title along the top of its card.
Text& CardTitle(Node& card, const std::string& name, float top) {
  Node& title = card.AddChild(name);
  title.rect.Place({0.5f, 1}, {0, -top}, {780, 140});
  Text& text = widgets::Label(title, "", 84, look::NORMAL, true);
  text.min_font_size = 56;
  return text;
}

}  // namespace

void BuildHowToPlay(Node& root) {
  root.rect.Stretch();
  auto& rules = root.AddComponent<HowToPlay>();
  root.AddComponent<ScrollGesture>();
  rules.TutoHowto = {tmpl::TUTO};
  widgets::Veil(root, 0.45f);  // the screen that opened it stays visible behind

  Node& card = widgets::Card(root, "Card", look::CARD_RADIUS);
  card.rect.Place({0.5f, 0.5f}, {0, 0}, {900, 900});
  rules.Title = &CardTitle(card, "Title", 120);
  rules.Rules = &IconPill(card, "Rules", "icon_rules", look::NORMAL, {0.5f, 1}, {0, -325}, {800, 170},
                          [&rules] { rules.LaunchRules(); });
  rules.Bonus = &IconPill(card, "Bonus", "booster_life", look::TWO_PLAYER, {0.5f, 1}, {0, -525}, {800, 170},
                          [&rules] { rules.LaunchBonusExplaination(); });
  rules.Back = &IconPill(card, "Back", "icon_back", look::NEUTRAL, {0.5f, 0}, {0, 130}, {560, 150},
                         [&rules] { rules.BtnBack(); });
}

}  // namespace plk
