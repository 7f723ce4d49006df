// Game screen template: three picture cards on the game's sky gradient.
#include "GamePlay.h"
#include "platform/Node.h"
#include "platform/Engine.h"
#include "ui/Look.h"
#include "ui/Widgets.h"

namespace plk {

void BuildGamePlay(Node& root) {
  root.rect.Stretch();
  root.tag = "GamePlay";
  auto& game = root.AddComponent<GamePlay>();
  game.BaseSprite = root.GetScene().GetEngine().GetSprites().Get("card_back");
  widgets::Background(root, look::GAME_TOP, look::GAME_BOTTOM);

  Node& pictures = root.AddChild("FourPics");
  pictures.rect.Stretch();
  const Vec2 places[3] = {{-250, 330}, {250, 330}, {0, -200}};
  for (int i = 0; i < 3; ++i) {
    Node& card = widgets::Card(pictures, std::to_string(i), look::CARD_RADIUS);
    card.rect.Place({0.5f, 0.5f}, places[i], {460, 460});
    Button& button = card.AddButton();
    button.on_click = [&game, i] { game.BtnPicture(i); };
    button.tints.disabled = WHITE;  // untouchable while turning, but a picture never looks greyed
    game.FourPics[static_cast<size_t>(i)] = &card;
    Node& photo = card.AddChild("Image");
    photo.rect.Stretch(28, 28, 28, 28);
    Image& image = photo.AddImage();
    image.preserve_aspect = true;
    image.sprite = game.BaseSprite;
    game.TreeImages[static_cast<size_t>(i)] = &image;
  }
}

}  // namespace plk
