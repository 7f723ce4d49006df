// Two-player template: the screen split in two halves, player 1's turned through half a turn so
// that two people sitting face to face each see their own pictures and counters; the pause button
// and the result banner in the middle.
#include <string>

#include "MultiPlayer.h"
#include "PlayerSide.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/UiSprites.h"
#include "ui/Look.h"
#include "ui/Names.h"
#include "ui/Widgets.h"

namespace plk {
namespace {

constexpr float CARD_SIDE = 320;           // [canvas units] a picture card
constexpr float CARD_STEP = 350;           // [canvas units] between card centres
constexpr float ROW_Y = 60;                // [canvas units] the row, above the half's centre
constexpr float COUNTERS_FROM_EDGE = 110;  // [canvas units] the counters, from the player's edge

struct Half {
  std::array<Node*, 3> pictures{};
  std::array<Image*, 3> images{};
  std::array<Node*, 3> marks{};
  Text* levels = nullptr;
  Text* tries = nullptr;
};

// One player's half: three cards in a row and, along the player's edge, the levels and tries.
// `player_one` turns the half towards the far side of the device.
Half BuildHalf(Node& root, MultiPlayer& match, bool player_one) {
  SpriteLibrary& sprites = root.GetScene().GetEngine().GetSprites();
  Half half;
  Node& side = PlayerSide(root, player_one);
  const Color accent = player_one ? look::NORMAL : look::TWO_PLAYER;

  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<size_t>(i);
    Node& card = widgets::Card(side, "Pic" + std::to_string(i), 36);
    card.rect.Place({0.5f, 0.5f}, {CARD_STEP * static_cast<float>(i - 1), ROW_Y}, {CARD_SIDE, CARD_SIDE});
    Button& button = card.AddButton();
    button.on_click = player_one ? std::function<void()>([&match, i] { match.ValidTouchPlayerOne(i); })
                                 : std::function<void()>([&match, i] { match.ValidTouchPlayerTwo(i); });
    button.tints.disabled = WHITE;  // untouchable while turning, never greyed
    Node& photo = card.AddChild("Image");
    photo.rect.Stretch(20, 20, 20, 20);
    half.images[k] = &widgets::Picture(photo, match.BaseSprite);
    // The match turns player 1's marks through half a turn and mirrors player 2's; the holder
    // undoes that on each side, so every mark reads the right way for its own player.
    Node& holder = card.AddChild("Corner");
    holder.rect.Place({1, 1}, {-50, -50}, {130, 130});
    if (player_one)
      holder.rotation = 180;
    else
      holder.scale = {-1, 1};
    Node& mark = holder.AddChild("Tic");
    mark.rect.Stretch();
    widgets::Picture(mark, match.Ok);
    mark.scale = {0, 0};
    half.pictures[k] = &card;
    half.marks[k] = &mark;
  }

  Node& levels = widgets::Pill(side, "Levels", {0, 0}, {200, COUNTERS_FROM_EDGE}, {300, 120});
  levels.image()->color = accent;
  Node& level_text = levels.AddChild("Text");
  level_text.rect.Stretch(20, 10, 20, 10);
  half.levels = &widgets::Label(level_text, "", 60, WHITE, true);
  Node& tries = widgets::Pill(side, "Tries", {1, 0}, {-200, COUNTERS_FROM_EDGE}, {300, 120});
  Node& heart = tries.AddChild("Heart");
  heart.rect.Place({0, 0.5f}, {70, 0}, {80, 80});
  widgets::Picture(heart, sprites.Get("heart"));
  Node& tries_text = tries.AddChild("Text");
  tries_text.rect.Stretch(120, 10, 24, 10);
  half.tries = &widgets::Label(tries_text, "", 60, look::INK, true);
  return half;
}

}  // namespace

void BuildMultiPlayer(Node& root) {
  root.rect.Stretch();
  root.tag = tag::GAME_PLAY;
  SpriteLibrary& sprites = root.GetScene().GetEngine().GetSprites();
  auto& match = root.AddComponent<MultiPlayer>();
  match.Retry = {tmpl::MULTI_LOOSE};
  match.Ok = sprites.Get("mark_ok");
  match.Nok = sprites.Get("mark_wrong");
  match.BaseSprite = sprites.Get("card_back");
  widgets::Background(root, look::GAME_TOP, look::GAME_BOTTOM);
  Node& line = root.AddChild("Middle");
  line.rect.anchor_min = {0, 0.5f};
  line.rect.anchor_max = {1, 0.5f};
  line.rect.size_delta = {-80, 6};
  Image& rule = line.AddImage();
  rule.color = WHITE.WithAlpha(0.8f);
  rule.raycast_target = false;

  const Half p1 = BuildHalf(root, match, true);
  const Half p2 = BuildHalf(root, match, false);
  match.FourPicsP1 = p1.pictures;
  match.FourPicsP2 = p2.pictures;
  match.TreeImagesP1 = p1.images;
  match.TreeImagesP2 = p2.images;
  match.TicP1 = p1.marks;
  match.TicP2 = p2.marks;
  match.LevelNumberP1 = p1.levels;
  match.LevelNumberP2 = p2.levels;
  match.PointNumberP1 = p1.tries;
  match.PointNumberP2 = p2.tries;

  // In the middle, within reach of both: the pause button.
  Node& pause = root.AddChild("Pause");
  pause.rect.Place({0.5f, 0.5f}, {0, 0}, {150, 150});
  Image& disc = pause.AddImage();
  disc.sprite = ui::Circle();
  Node& icon = pause.AddChild("Icon");
  icon.rect.Stretch(34, 34, 34, 34);
  widgets::Picture(icon, sprites.Get("pause"));
  pause.AddButton().on_click = [&match] { match.PauseMenu(); };

  // The result banner across the middle: each player's line on their side, facing them.
  Node& banner = widgets::Card(root, "Loose", look::CARD_RADIUS);
  banner.rect.Place({0.5f, 0.5f}, {0, 0}, {980, 460});
  Node& line1 = banner.AddChild("PLayer1WInLoose");
  line1.rect.Place({0.5f, 0.5f}, {0, 110}, {880, 150});
  line1.rotation = 180;
  match.PLayer1WInLoose = &widgets::Label(line1, "", 100, look::NORMAL, true);
  Node& line2 = banner.AddChild("PLayer2WinLoose");
  line2.rect.Place({0.5f, 0.5f}, {0, -110}, {880, 150});
  match.PLayer2WinLoose = &widgets::Label(line2, "", 100, look::TWO_PLAYER, true);
  banner.scale = {0, 1};
  banner.SetActive(false);
  match.Loose = &banner;
}

}  // namespace plk
