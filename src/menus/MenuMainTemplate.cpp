// Main menu template: title, the three mode buttons, the middle panels (information, records, the
// sub-mode and two-player rows) and the two side menus of small tiles along the bottom.
#include <string>

#include "HowToPlay.h"
#include "MenuMain.h"
#include "ScrollGesture.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/UiSprites.h"
#include "ui/Look.h"
#include "ui/Names.h"
#include "ui/Widgets.h"

namespace plk {
namespace {

constexpr float MODES_TOP = 430;     // [canvas units] centre of the first mode button, from the top
constexpr float MODE_STEP = 162;     // [canvas units] between mode button centres
constexpr float PANELS_TOP = 860;    // [canvas units] where the middle panels begin, from the top
constexpr float SIDES_HEIGHT = 330;  // [canvas units] the side menus' band along the bottom

// Shows a tick badge on a button while it cannot be touched: the mode the player is in.
class SelectedBadge : public Behaviour {
 public:
  const Button* button = nullptr;
  Node* badge = nullptr;
  void Update() override { badge->SetActive(!button->interactable); }
};

// The tick badge of a button that stands for the player's current choice.
void AddSelectedBadge(Node& node, Button& button, Vec2 anchor, Vec2 at, float size, Color color) {
  Node& badge = node.AddChild("Selected");
  badge.rect.Place(anchor, at, {size, size});
  Image& disc = badge.AddImage();
  disc.sprite = ui::Circle();
  disc.raycast_target = false;
  Node& tick = badge.AddChild("Tick");
  tick.rect.Stretch(size * 0.15f, size * 0.15f, size * 0.15f, size * 0.15f);
  Image& tick_image = tick.AddImage();
  tick_image.sprite = ui::Tick();
  tick_image.color = color;
  tick_image.raycast_target = false;
  badge.SetActive(false);
  button.tints.disabled = WHITE;  // selected, not unavailable: it keeps its colour
  auto& shows = node.AddComponent<SelectedBadge>();
  shows.button = &button;
  shows.badge = &badge;
}

// A text box spanning its card's width below `top`, for the panels' left-aligned lines.
Text& Line(Node& card, const std::string& name, float top, float height, float size, Color color, bool bold) {
  Node& node = card.AddChild(name);
  node.rect.anchor_min = {0, 1};
  node.rect.anchor_max = {1, 1};
  node.rect.pivot = {0.5f, 1};
  node.rect.anchored_position = {0, -top};
  node.rect.size_delta = {-110, height};
  Text& text = widgets::Label(node, "", size, color, bold);
  text.alignment = TextAnchor::UpperLeft;
  return text;
}

Text& Centered(Node& parent, const std::string& name, Vec2 at, Vec2 size, float font, Color color, bool bold) {
  Node& node = parent.AddChild(name);
  node.rect.Place({0.5f, 1}, at, size);
  return widgets::Label(node, "", font, color, bold);
}

// A mode button: the mode's colour and picture, and the badge of the selected mode.
Button& ModeButton(Node& parent, const std::string& name, const std::string& icon, Color color, int index,
                   Text*& caption, std::function<void()> on_click) {
  Node& node = widgets::IconPill(parent, name, icon, color, {780, 140}, std::move(on_click));
  node.rect.Place({0.5f, 1}, {0, -(MODES_TOP + MODE_STEP * index)}, {780, 140});
  Node* label = node.Find("Text");
  label->rect.Stretch(160, 10, 160, 10);  // centred between the picture and the badge
  caption = label->text();

  Button& button = *node.button();
  AddSelectedBadge(node, button, {1, 0.5f}, {-80, 0}, 96, color);
  return button;
}

// A pill in a row panel, stacked from the top of the panel's card.
Node& RowButton(Node& card, const std::string& name, Color color, int index, Text*& caption,
                std::function<void()> on_click) {
  Node& node = widgets::PillButton(card, name, "", color, std::move(on_click));
  node.rect.Place({0.5f, 1}, {0, -(255 + 164.0f * index)}, {760, 140});
  caption = node.Find("Text")->text();
  return node;
}

void BuildInformation(Node& area, MenuMain& menu) {
  Node& card = widgets::Card(area, "MiddleInfo", look::CARD_RADIUS);
  card.rect.Place({0.5f, 0.5f}, {0, 0}, {960, 600});
  menu.MiddleInfo = &card;
  menu.TitleInfo = &Line(card, "TitleInfo", 45, 80, 60, look::TITLE, true);
  menu.TitleInfoNormal = &Line(card, "TitleInfoNormal", 140, 60, 48, look::NORMAL, true);
  menu.InfoNormal = &Line(card, "InfoNormal", 200, 170, look::TEXT_BODY, look::INK, false);
  menu.TitleinfoReverse = &Line(card, "TitleinfoReverse", 390, 60, 48, look::REVERSE, true);
  menu.Inforeverse = &Line(card, "Inforeverse", 450, 170, look::TEXT_BODY, look::INK, false);
}

void BuildRecords(Node& area, MenuMain& menu, SpriteLibrary& sprites) {
  Node& card = widgets::Card(area, "RecordMiddle", look::CARD_RADIUS);
  card.rect.Place({0.5f, 0.5f}, {0, 10}, {1000, 700});
  menu.RecordMiddle = &card;
  menu.RSolo = &Centered(card, "RSolo", {-245, -60}, {470, 70}, 52, look::NORMAL, true);
  menu.Rreverse = &Centered(card, "Rreverse", {245, -60}, {470, 70}, 52, look::REVERSE, true);
  Text** normal[4] = {&menu.soloClassic, &menu.solotimeAttack, &menu.SoloSuddenDeath, &menu.SoloSuprem};
  Text** reverse[4] = {&menu.ReverseClassic, &menu.ReverseTimeAttack, &menu.ReverseSuddenDeath, &menu.ReverseSuprem};
  const char* names[4] = {"Classic", "TimeAttack", "SuddenDeath", "Suprem"};
  for (int s = 0; s < 4; ++s) {
    const float y = -(125 + 56.0f * s);
    *normal[s] =
        &Centered(card, std::string("Solo") + names[s], {-245, y}, {470, 56}, look::TEXT_BODY, look::INK, false);
    *reverse[s] =
        &Centered(card, std::string("Reverse") + names[s], {245, y}, {470, 56}, look::TEXT_BODY, look::INK, false);
  }
  // The two rows of trophies, one picture per sub-mode.
  const auto trophy_row = [&](const std::string& name, float y, Text*& heading, std::array<Image*, 4>& images,
                              Color color) {
    Node& row = card.AddChild(name);
    row.rect.Place({0.5f, 1}, {0, y}, {920, 120});
    Node& title = row.AddChild("Title");
    title.rect.Place({0, 0.5f}, {130, 0}, {260, 80});
    heading = &widgets::Label(title, "", 48, color, true);
    heading->alignment = TextAnchor::MiddleLeft;
    for (size_t s = 0; s < 4; ++s) {
      Node& picture = row.AddChild("Trophy" + std::to_string(s));
      picture.rect.Place({0, 0.5f}, {350 + 160.0f * s, 0}, {116, 116});
      images[s] = &picture.AddImage();
      images[s]->preserve_aspect = true;
      images[s]->raycast_target = false;
    }
  };
  trophy_row("NormalTrophies", -410, menu.Trophysolo, menu.NormalTRophySprite, look::NORMAL);
  trophy_row("ReverseTrophies", -530, menu.TrophyReverse, menu.ReverseTRophySprite, look::REVERSE);
  menu.HowToWinTrophy =
      &Centered(card, "HowToWinTrophy", {0, -640}, {900, 100}, look::TEXT_SMALL, look::INK_SOFT, false);
  card.SetActive(false);
  for (int s = 0; s < 4; ++s)
    menu.TrophySprite[static_cast<size_t>(s)] = sprites.Get("trophy_normal_" + std::to_string(s));
  menu.TrophySprite[4] = sprites.Get("trophy_locked");
}

void BuildSubModes(Node& area, MenuMain& menu) {
  Node& card = widgets::Card(area, "Line1", look::CARD_RADIUS);
  card.rect.Place({0.5f, 0.5f}, {0, 0}, {960, 920});
  menu.Line1 = &card;
  menu.TitleSolo = &Centered(card, "TitleSolo", {0, -105}, {860, 110}, 80, look::INK, true);
  RowButton(card, "classic", look::GOOD, 0, menu.classic, [&menu] { menu.Btnclassic(); });
  RowButton(card, "TimeAttack", look::GOOD, 1, menu.TimeAttack, [&menu] { menu.BtnTimeAtack(); });
  RowButton(card, "SuddenDeath", look::GOOD, 2, menu.SuddenDeath, [&menu] { menu.BtnSuddenDeath(); });
  RowButton(card, "Supreme", look::GOOD, 3, menu.Supreme, [&menu] { menu.BtnSuprem(); });
  card.SetActive(false);
}

void BuildTwoPlayers(Node& area, MenuMain& menu) {
  Node& card = widgets::Card(area, "Line3", look::CARD_RADIUS);
  card.rect.Place({0.5f, 0.5f}, {0, 0}, {960, 600});
  menu.Line3 = &card;
  menu.TitleMulti = &Centered(card, "TitleMulti", {0, -105}, {860, 110}, 80, look::INK, true);
  RowButton(card, "Local", look::TWO_PLAYER, 0, menu.Local, [&menu] { menu.BtnMultiLocal(); });
  Node& online = RowButton(card, "Online", look::TWO_PLAYER, 1, menu.Online, [&menu] { menu.BtnMultiOnline(); });
  online.button()->interactable = false;  // no online play: shown, greyed
  card.SetActive(false);
}

Node& SideMenu(Node& root, const std::string& name, float x) {
  Node& side = root.AddChild(name);
  side.rect.Place({0.5f, 0}, {x, SIDES_HEIGHT / 2}, {516, 260});
  return side;
}

Text& Tile(Node& side, const std::string& name, const std::string& icon, int slot, std::function<void()> on_click,
           Button** button = nullptr) {
  Node& tile = widgets::IconButton(side, name, icon, "", std::move(on_click));
  tile.rect.Place({0.5f, 0.5f}, {-172 + 172.0f * slot, 0}, {172, 260});
  if (button) *button = tile.button();
  return *tile.Find("Text")->text();
}

}  // namespace

void BuildMenuMain(Node& root) {
  root.rect.Stretch();
  root.tag = tag::BEGIN_MENU;
  SpriteLibrary& sprites = root.GetScene().GetEngine().GetSprites();
  auto& menu = root.AddComponent<MenuMain>();
  root.AddComponent<ScrollGesture>();
  menu.GamePLayScene = {tmpl::GAME_PLAY};
  menu.LooseMenu = {tmpl::RETRY};
  menu.Multi = {tmpl::MULTI_PLAYER};
  menu.OptionMenu = {tmpl::OPTIONS};
  menu.CreditMenu = {tmpl::INFO};
  menu.HowToMenu = {tmpl::HOW_TO_PLAY};
  menu.TrophyMenu = {tmpl::TROPHY_PAGE};
  widgets::Background(root, look::MENU_TOP, look::MENU_BOTTOM);

  Node& title = root.AddChild("Title");
  title.rect.Place({0.5f, 1}, {0, -250}, {900, 190});
  widgets::Label(title, "Plinketo", 140, look::TITLE, true);

  Node& back = widgets::IconPill(root, "BackBtn", "icon_back", look::NEUTRAL, {360, 140}, [&menu] { menu.BtnBack(); });
  back.rect.Place({0, 1}, {210, -100}, {360, 140});
  back.Find("Text")->rect.Stretch(125, 10, 30, 10);  // a corner button: the caption may use all the room
  menu.Back = back.Find("Text")->text();
  menu.BackBtn = &back;
  back.SetActive(false);

  Node& modes = root.AddChild("Modes");
  modes.rect.Stretch();
  menu.NormalBtn =
      &ModeButton(modes, "NormalBtn", "mode_normal", look::NORMAL, 0, menu.Normal, [&menu] { menu.BtnNormal(); });
  menu.ReverseBtn =
      &ModeButton(modes, "ReverseBtn", "mode_reverse", look::REVERSE, 1, menu.Reverse, [&menu] { menu.BtnReverse(); });
  menu.MultiBtn =
      &ModeButton(modes, "MultiBtn", "mode_multi", look::TWO_PLAYER, 2, menu.MultiPlayer, [&menu] { menu.BtnMulti(); });

  // Information and records share the band above the side menus; the rows, shown without the side
  // menus, take the whole height below the mode buttons.
  Node& middle = root.AddChild("Middle");
  middle.rect.Stretch(0, SIDES_HEIGHT, 0, PANELS_TOP);
  BuildInformation(middle, menu);
  BuildRecords(middle, menu, sprites);
  Node& lower = root.AddChild("Lower");
  lower.rect.Stretch(0, 40, 0, PANELS_TOP);
  BuildSubModes(lower, menu);
  BuildTwoPlayers(lower, menu);

  Node& left = SideMenu(root, "LeftMenu", -262);
  menu.LeftMenu = &left;
  menu.Option = &Tile(left, "Option", "icon_options", 0, [&menu] { menu.BtnOption(); });
  menu.HowToText = &Tile(left, "HowTo", "icon_rules", 1, [&menu] { menu.BtnHowto(); });
  menu.credit = &Tile(left, "Credit", "icon_credits", 2, [&menu] { menu.BtnCredit(); });
  Node& right = SideMenu(root, "RightMenu", 262);
  menu.RightMenu = &right;
  menu.trophy = &Tile(
      right, "Records", "icon_rate", 0, [&menu] { menu.BtnRecord(); }, &menu.RecordsBtn);
  AddSelectedBadge(*right.Find("Records/Tile"), *menu.RecordsBtn, {1, 1}, {-12, -12}, 64, look::TITLE);
  menu.yourtrophys = &Tile(right, "Trophies", "icon_trophies", 1, [&menu] { menu.ShowtrophyMenu(); });
  menu.Quit = &Tile(right, "Quit", "icon_quit", 2, [&menu] { menu.BtnQuit(); });
}

}  // namespace plk
