// Sponsor card template: a cream panel with the game's name, the countdown ring and confetti.
#include "HouseVideoCard.h"

#include "engine/Engine.h"
#include "engine/UiSprites.h"
#include "ui/Look.h"
#include "ui/Widgets.h"

namespace plk {

void BuildHouseVideoCard(Node& root) {
  root.rect.Stretch();
  root.AddImage().color = Color::Hex(0x14202E, 0.96f);  // covers and blocks the whole game

  Node& panel = root.AddChild("Panel");
  panel.rect.Place({0.5f, 0.5f}, {0, 0}, {860, 1100});
  Image& face = panel.AddImage();
  face.sprite = ui::RoundedRect(48);
  face.sliced = true;
  face.color = look::MENU_TOP;
  Node& title = panel.AddChild("Title");
  title.rect.Place({0.5f, 1}, {0, -170}, {760, 200});
  widgets::Label(title, "Plinketo", 140, look::TITLE, true);
  Node& ring = panel.AddChild("Ring");
  ring.rect.Place({0.5f, 0.5f}, {0, -40}, {360, 360});
  Image& ring_image = ring.AddImage();
  ring_image.sprite = ui::Circle();
  ring_image.color = look::NORMAL;
  Node& count = ring.AddChild("Countdown");
  count.rect.Stretch();
  widgets::Label(count, "", 170, WHITE, true);  // the provider counts down in it

  Node& picture = panel.AddChild("Picture");
  picture.rect.Place({0.5f, 0}, {0, 190}, {260, 260});
  widgets::Picture(picture, root.GetScene().GetEngine().GetSprites().Get("confetti"));

  Node& close = root.AddChild("Close");
  close.rect.Place({1, 1}, {-110, -110}, {150, 150});
  Image& close_face = close.AddImage();
  close_face.sprite = ui::Circle();
  close_face.color = look::CARD.WithAlpha(0.9f);
  Node& cross = close.AddChild("Cross");
  cross.rect.Stretch(36, 36, 36, 36);
  Image& cross_image = cross.AddImage();
  cross_image.sprite = ui::Cross();
  cross_image.color = look::INK;
  cross_image.raycast_target = false;
  close.AddButton();  // what closing does is the provider's: it binds the button when it shows the card
}

}  // namespace plk
