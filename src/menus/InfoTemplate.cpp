// Notice screen template: a card over a veil with a badge, the message and a back button.
#include "Info.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "ui/Look.h"
#include "ui/Widgets.h"

namespace plk {

void BuildInfo(Node& root) {
  root.rect.Stretch();
  auto& info = root.AddComponent<Info>();
  widgets::Veil(root, 0.45f);

  Node& card = widgets::Card(root, "Card", look::CARD_RADIUS);
  card.rect.Place({0.5f, 0.5f}, {0, 0}, {920, 1160});
  Node& badge = card.AddChild("Icon");
  badge.rect.Place({0.5f, 1}, {0, -130}, {140, 140});
  widgets::Picture(badge, root.GetScene().GetEngine().GetSprites().Get("icon_credits"));

  Node& message = card.AddChild("MainTxt");
  message.rect.Place({0.5f, 1}, {0, -560}, {800, 620});
  info.MainTxt = &widgets::Label(message, "", look::TEXT_BODY + 4, look::INK);
  info.MainTxt->min_font_size = look::TEXT_SMALL;
  info.MainTxt->line_spacing = 1.1f;

  Node& quit = widgets::IconPill(card, "Quit", "icon_back", look::NEUTRAL, {560, 150}, [&info] { info.Quit(); });
  quit.rect.Place({0.5f, 0}, {0, 130}, {560, 150});
  info.QuitTxt = quit.Find("Text")->text();
  info.QuitTxt->wrap = false;  // one line, smaller, as on the rules screen's buttons
  info.QuitTxt->min_font_size = look::TEXT_SMALL;
}

}  // namespace plk
