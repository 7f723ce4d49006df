// Game screen template: the level and lives counters, the clock bar, three picture cards with their
// marks and hands, and the result panel with the two item names.
#include "BtnBottom.h"
#include "CardScript.h"
#include "GamePlay.h"
#include "TimeBar.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/UiSprites.h"
#include "menus/HandTuts.h"
#include "ui/Look.h"
#include "ui/Names.h"
#include "ui/Widgets.h"

namespace plk {
namespace {

constexpr float CARD_SIDE = 470;     // [canvas units]
constexpr Vec2 HAND_OFFSET{60, 30};  // [canvas units] the hand, from a card's lower edge
constexpr Vec2 HINT_CENTRE{0, 640};  // [canvas units] the hand's hint, from the screen's centre

Node& Picture(Node& parent, const std::string& name, const SpriteRef& sprite) {
  Node& node = parent.AddChild(name);
  widgets::Picture(node, sprite);
  return node;
}

}  // namespace

void BuildGamePlay(Node& root) {
  root.rect.Stretch();
  root.tag = tag::GAME_PLAY;
  SpriteLibrary& sprites = root.GetScene().GetEngine().GetSprites();
  auto& game = root.AddComponent<GamePlay>();
  game.BaseSprite = sprites.Get("card_back");
  game.Ok = sprites.Get("mark_ok");
  game.Nok = sprites.Get("mark_wrong");
  game.Tuto = {tmpl::TUTO_STEP};
  game.Retry = {tmpl::RETRY};
  game.continueVids = {tmpl::CONTINUE_VIDS};
  widgets::Background(root, look::GAME_TOP, look::GAME_BOTTOM);

  // Counters: levels on the left, the clock's icon in the middle, lives on the right.
  Node& level = widgets::Pill(root, "LevelPill", {0, 1}, {190, -120}, {280, 120});
  Node& level_text = level.AddChild("LevelNumber");
  level_text.rect.Stretch(20, 10, 20, 10);
  game.LevelNumber = &widgets::Label(level_text, "", 60, look::INK, true);
  Node& timer_icon = widgets::Pill(root, "TimerIcon", {0.5f, 1}, {0, -120}, {130, 120});
  Picture(timer_icon, "Icon", sprites.Get("clock")).rect.Stretch(22, 18, 22, 18);
  game.TimerIcon = &timer_icon;
  // The lives pill is the counter itself, so hiding the counter hides its pill; the heart sits on it.
  Node& lives = widgets::Pill(root, "lifeNumber", {1, 1}, {-190, -120}, {280, 120});
  Node& life_text = lives.AddChild("Text");
  life_text.rect.Stretch(120, 10, 24, 10);
  game.PointNumber = &widgets::Label(life_text, "", 60, look::INK, true);
  game.lifeNumber = &lives;
  Node& heart = root.AddChild("hand");
  heart.rect.Place({1, 1}, {-260, -120}, {80, 80});
  widgets::Picture(heart, sprites.Get("heart"));
  game.hand = &heart;

  // The clock: a bar whose right edge travels 220 units (in the track's own units) from +20 to −200.
  Node& frame = root.AddChild("FndTimebar");
  frame.rect.Place({0.5f, 1}, {0, -260}, {880, 56});
  Image& frame_image = frame.AddImage();
  frame_image.sprite = ui::RoundedRect(28);
  frame_image.sliced = true;
  frame_image.color = Color::Hex(0xFFFFFF, 0.85f);
  frame_image.raycast_target = false;
  game.FndTimebar = &frame;
  Node& track = root.AddChild("Track");
  track.rect.anchor_min = track.rect.anchor_max = {0.5f, 1};
  track.rect.pivot = {0, 0.5f};
  track.rect.anchored_position = {-420, -260};
  track.rect.size_delta = {200, 10};
  track.scale = {3.6f, 3.6f};  // 220 track units make the 792 canvas units of a full bar
  Node& bar = track.AddChild("TimeBar");
  bar.tag = tag::TIME_BAR;
  bar.rect.Stretch(0, 0, -20, 0);  // a full bar reaches 20 units past the track
  Image& bar_image = bar.AddImage();
  bar_image.sprite = ui::RoundedRect(5);
  bar_image.sliced = true;
  bar_image.color = look::GOOD;
  bar_image.raycast_target = false;
  bar.AddComponent<TimeBar>();

  // The pictures, shaken together on a wrong touch.
  Node& pictures = root.AddChild("FourPics");
  pictures.rect.Stretch();
  game.Rep = &pictures;
  const Vec2 places[3] = {{-250, 250}, {250, 250}, {0, -280}};
  for (int i = 0; i < 3; ++i) {
    const size_t k = static_cast<size_t>(i);
    Node& card = widgets::Card(pictures, std::to_string(i), look::CARD_RADIUS);
    card.rect.Place({0.5f, 0.5f}, places[i], {CARD_SIDE, CARD_SIDE});
    Button& button = card.AddButton();
    button.on_click = [&game, i] { game.ValidTouch(i); };
    button.tints.disabled = WHITE;  // untouchable while turning, but a picture never looks greyed
    game.FourPics[k] = &card;
    Node& photo = Picture(card, "Image", game.BaseSprite);
    photo.rect.Stretch(28, 28, 28, 28);
    game.TreeImages[k] = photo.image();
    Node& mark = Picture(card, "Tic", game.Ok);
    mark.rect.Place({1, 1}, {-70, -70}, {170, 170});
    mark.scale = {0, 0};
    game.Tic[k] = &mark;
    Node& pointer = Picture(card, "Hand", sprites.Get("hand"));
    pointer.rect.Place({0.5f, 0}, HAND_OFFSET, {190, 190});
    pointer.SetActive(false);
    game.HandsList[k] = &pointer;
    // The hint goes in the free band above the pictures, whichever picture the hand is on, so no
    // card covers it and it has room for the longer languages.
    Node& hint = pointer.AddChild("HandText");
    const Vec2 hand_centre = places[i] + Vec2{HAND_OFFSET.x, HAND_OFFSET.y - CARD_SIDE / 2};
    hint.rect.Place({0.5f, 0.5f}, HINT_CENTRE - hand_centre, {900, 230});
    Image& hint_face = hint.AddImage();
    hint_face.sprite = ui::RoundedRect(30);
    hint_face.sliced = true;
    hint_face.raycast_target = false;
    Node& hint_text = hint.AddChild("Text");
    hint_text.rect.Stretch(30, 14, 30, 14);
    pointer.AddComponent<HandTuts>().HandText = &widgets::Label(hint_text, "", look::TEXT_SMALL, look::INK);
    auto& card_script = card.AddComponent<CardScript>();
    card_script.TutoHand = &pointer;
    card_script.Place = i;
  }

  // The boosters; the pause button is the fourth of the touchable elements, so a pause can end.
  BuildBtnBottom(root);
  game.FourPics[3] = root.Find("Bottom/BtnPause");

  // The result panel, and under it the names of the two items of a lost level.
  Node& panel = widgets::Card(root, "Loose", look::CARD_RADIUS);
  panel.rect.Place({0.5f, 0.5f}, {0, 0}, {860, 300});
  Node& caption = panel.AddChild("YouLoose");
  caption.rect.Stretch(40, 30, 40, 30);
  game.YouLoose = &widgets::Label(caption, "", 96, look::TITLE, true);
  panel.scale = {0, 1};
  panel.SetActive(false);
  game.Loose = &panel;
  Node& answer = widgets::Card(root, "Answer", look::CARD_RADIUS);
  answer.rect.Place({0.5f, 0.5f}, {0, -260}, {860, 180});
  Node& good = answer.AddChild("GoodAnswer");
  good.rect.anchor_min = {0, 0};
  good.rect.anchor_max = {0.5f, 1};
  good.rect.SetOffsetMin({30, 20});
  good.rect.SetOffsetMax({-15, -20});
  game.GoodAnswer = &widgets::Label(good, "", 56, look::GOOD, true);
  Node& bad = answer.AddChild("BadAnswer");
  bad.rect.anchor_min = {0.5f, 0};
  bad.rect.anchor_max = {1, 1};
  bad.rect.SetOffsetMin({15, 20});
  bad.rect.SetOffsetMax({-30, -20});
  game.BadAnswer = &widgets::Label(bad, "", 56, look::BAD, true);
  answer.SetActive(false);
  game.Answer = &answer;
}

}  // namespace plk
