// The two-player screen's first form, and its template.
#include "MultiPlayer.h"

#include "platform/Node.h"
#include "texts/Trad.h"
#include "ui/Look.h"
#include "ui/Widgets.h"

namespace plk {

void MultiPlayer::Start() {
  const std::vector<std::string> t = Trad::instance->TradBegin();
  Title->text = t[1];
  BackText->text = t[11];
}

void MultiPlayer::BtnBack() {
  Instantiate(MainMenu.name, &GetNode());
  Destroy(&GetNode());
}

void BuildMultiPlayer(Node& root) {
  root.rect.Stretch();
  auto& multi = root.AddComponent<MultiPlayer>();
  multi.MainMenu = {"MainMenu"};
  widgets::Background(root, look::MENU_TOP, look::MENU_BOTTOM);
  Node& title = root.AddChild("Title");
  title.rect.Place({0.5f, 0.5f}, {0, 200}, {960, 200});
  multi.Title = &widgets::Label(title, "", 110, look::TWO_PLAYER, true);
  Node& back = widgets::PillButton(root, "Back", "", look::NEUTRAL, [&multi] { multi.BtnBack(); });
  back.rect.Place({0.5f, 0.5f}, {0, -120}, {720, 160});
  multi.BackText = back.Find("Text")->text();
}

}  // namespace plk
