// End-of-level screen template: a card over a veil with the title, the score and two buttons.
#include "Retry.h"
#include "platform/Node.h"
#include "ui/Look.h"
#include "ui/Widgets.h"

namespace plk {

void BuildRetry(Node& root) {
  root.rect.Stretch();
  root.tag = "Retry";
  auto& retry = root.AddComponent<Retry>();
  retry.Mainmenu = {"MainMenu"};
  retry.GamePlay = {"GamePlay"};
  widgets::Veil(root, 0.45f);
  Node& card = widgets::Card(root, "Card", look::CARD_RADIUS);
  card.rect.Place({0.5f, 0.5f}, {0, 0}, {880, 900});
  Node& title = card.AddChild("Title");
  title.rect.Place({0.5f, 1}, {0, -120}, {780, 150});
  retry.Title = &widgets::Label(title, "", 84, look::NORMAL, true);
  Node& score = card.AddChild("Score");
  score.rect.Place({0.5f, 1}, {0, -280}, {780, 110});
  retry.Score = &widgets::Label(score, "", 56, look::INK_SOFT);
  Node& again = widgets::PillButton(card, "Retry", "", look::GOOD, [&retry] { retry.FromStart ? retry.BtnBegin() : retry.BtnRetry(); });
  again.rect.Place({0.5f, 0}, {0, 330}, {720, 170});
  retry.RetryText = again.Find("Text")->text();
  Node& back = widgets::PillButton(card, "Back", "", look::NEUTRAL, [&retry] { retry.BtnBackToMain(); });
  back.rect.Place({0.5f, 0}, {0, 130}, {720, 150});
  retry.BackText = back.Find("Text")->text();
}

}  // namespace plk
