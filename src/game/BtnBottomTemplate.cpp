// The bottom bar: two round booster buttons with their numbers on small badges.
#include "BtnBottom.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/UiSprites.h"
#include "ui/Look.h"
#include "ui/Names.h"
#include "ui/Widgets.h"

namespace plk {
namespace {

// Builds the bottom bar: a node that carries BtnBottom and two booster buttons, each made of a
// disc, an icon and a number badge. BoosterButton hands the badge's label and the icon's image
// back through its two reference parameters, and BuildBtnBottom keeps the ones the component
// writes to later. The bar's tag is how GamePlay finds it. Both buttons start hidden, and
// CheckBtnState shows them.
Node& BoosterButton(Node& bar, const std::string& name, float x, const SpriteRef& picture, Text*& number,
                    Image*& face) {
  Node& button = bar.AddChild(name);
  button.rect.Place({0.5f, 0.5f}, {x, 0}, {190, 190});
  Image& disc = button.AddImage();
  disc.sprite = ui::Circle();
  Node& icon = button.AddChild("Icon");
  icon.rect.Stretch(30, 30, 30, 30);
  face = &widgets::Picture(icon, picture);
  Node& badge = button.AddChild("Badge");
  badge.rect.Place({0.5f, 0}, {0, 0}, {260, 64});
  Image& badge_face = badge.AddImage();
  // A radius of 32 is half the badge's height of 64, which gives it fully round ends.
  badge_face.sprite = ui::RoundedRect(32);
  // Without slicing, the corners would stretch with the badge instead of keeping their radius.
  badge_face.sliced = true;
  badge_face.color = look::BAD;
  badge_face.raycast_target = false;
  Node& text = badge.AddChild("Text");
  text.rect.Stretch(12, 4, 12, 4);
  number = &widgets::Label(text, "", 36, WHITE, true);
  button.AddButton();
  return button;
}

}  // namespace

void BuildBtnBottom(Node& parent) {
  SpriteLibrary& sprites = parent.GetScene().GetEngine().GetSprites();
  Node& bar = parent.AddChild("Bottom");
  bar.tag = tag::BOTTOM;
  bar.rect.Place({0.5f, 0}, {0, 200}, {700, 220});
  auto& bottom = bar.AddComponent<BtnBottom>();
  bottom.PauseSprite = sprites.Get("pause");
  bottom.Playsprite = sprites.Get("play");
  // The next button's picture does not change, so its image pointer is dropped after the build;
  // the pause button's is kept to swap pause and play.
  Image* next_face = nullptr;
  bottom.BtnPause = &BoosterButton(bar, "BtnPause", -150, bottom.PauseSprite, bottom.PauseNumber, bottom.PauseImage);
  bottom.BtnNext = &BoosterButton(bar, "BtnNext", 150, sprites.Get("booster_next"), bottom.NextNumber, next_face);
  bottom.BtnPause->button()->on_click = [&bottom] { bottom.PauseGame(); };
  bottom.BtnNext->button()->on_click = [&bottom] { bottom.NexLevel(); };
  bottom.PauseNumber->text = "Pause: X0";  // until a booster arms the button
  bottom.NextNumber->text = "Next : X0";
  bottom.BtnPause->SetActive(false);
  bottom.BtnNext->SetActive(false);
}

}  // namespace plk
