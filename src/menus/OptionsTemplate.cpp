// Options panel template: switch rows, a stepper strip per player and the back button on a card.
#include "Options.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/UiSprites.h"
#include "ui/Look.h"
#include "ui/Widgets.h"

namespace plk {
namespace {

constexpr float CARD_WIDTH = 1000;   // [canvas units]
constexpr float CARD_HEIGHT = 1620;  // [canvas units] leaves a margin of the menu above and below on any screen
constexpr float ROW_WIDTH = 920;     // [canvas units]
constexpr float ROW_HEIGHT = 150;    // [canvas units] a whole switch row is one touch target
constexpr float ROW_GAP = 16;        // [canvas units]
constexpr float STEP_SIZE = 140;     // [canvas units] the + and − buttons: a fingertip, not a cursor
constexpr float STRIP_PADDING = 12;  // [canvas units] inside a player's strip, around its two rows

// Each player's colour, so the two strips tell themselves apart at a glance.
constexpr Color PLAYER_COLORS[2] = {look::NORMAL, look::TWO_PLAYER};

// A node of `size` whose top edge sits `top` below its parent's top, centred across.
Node& Below(Node& parent, const std::string& name, float top, Vec2 size) {
  Node& node = parent.AddChild(name);
  node.rect.Place({0.5f, 1}, {0, -(top + size.y / 2)}, size);
  return node;
}

Image& Rounded(Node& node, float radius, Color color) {
  Image& image = node.AddImage();
  image.sprite = ui::RoundedRect(radius);
  image.sliced = true;
  image.color = color;
  return image;
}

// A music, sound or vibration row: its picture, its caption and the switch; touching anywhere on the
// row turns the switch.
void SwitchRow(Node& card, Options& options, const std::string& name, int what, float top, const std::string& icon,
               Text*& caption) {
  SpriteLibrary& sprites = card.GetScene().GetEngine().GetSprites();
  Node& row = Below(card, name, top, {ROW_WIDTH, ROW_HEIGHT});
  Rounded(row, 36, look::INK.WithAlpha(0.05f));
  row.AddButton().on_click = [&options, what] { options.OptionSwitch(what); };

  Node& picture = row.AddChild("Icon");
  picture.rect.Place({0, 0.5f}, {90, 0}, {104, 104});
  widgets::Picture(picture, sprites.Get(icon));
  Node& label = row.AddChild("Text");
  label.rect.Place({0, 0.5f}, {175 + 230, 0}, {460, 120});
  caption = &widgets::Label(label, "", 56, look::INK, true);
  caption->alignment = TextAnchor::MiddleLeft;
  // The switch picture has a wide transparent margin: the node is larger than the row so the
  // drawn switch is a comfortable size.
  Node& toggle = row.AddChild("Switch");
  toggle.rect.Place({1, 0.5f}, {-130, 0}, {230, 230});
  options.OptionIMG[static_cast<size_t>(what)] = &widgets::Picture(toggle, options.Off);
}

// A round + or − button in the player's colour; the signs are drawn bars, so they never depend on
// a font.
Node& StepButton(Node& row, const std::string& name, float x, bool plus, Color color, std::function<void()> on_click) {
  Node& button = row.AddChild(name);
  button.rect.Place({1, 0.5f}, {x, 0}, {STEP_SIZE, STEP_SIZE});
  Image& disc = button.AddImage();
  disc.sprite = ui::Circle();
  disc.color = color;
  button.AddButton().on_click = std::move(on_click);
  const auto bar = [&button](const std::string& bar_name, Vec2 size) {
    Node& node = button.AddChild(bar_name);
    node.rect.Place({0.5f, 0.5f}, {0, 0}, size);
    Rounded(node, 7, WHITE).raycast_target = false;
  };
  bar("Across", {64, 14});
  if (plus) bar("Up", {14, 64});
  return button;
}

// One setting of a player: its caption at the left, then − value +.
void SettingRow(Node& strip, const std::string& name, float top, Color color, Text*& caption, Text*& value,
                Node*& minus, Node*& plus, std::function<void()> decrease, std::function<void()> increase) {
  Node& row = Below(strip, name, top, {ROW_WIDTH, ROW_HEIGHT});
  Node& label = row.AddChild("Text");
  label.rect.Place({0, 0.5f}, {36 + 200, 0}, {400, 136});
  caption = &widgets::Label(label, "", 46, look::INK, true);
  caption->alignment = TextAnchor::MiddleLeft;
  minus = &StepButton(row, "Minus", -395, false, color, std::move(decrease));
  Node& number = row.AddChild("Value");
  number.rect.Place({1, 0.5f}, {-245, 0}, {150, 120});
  value = &widgets::Label(number, "", 68, look::INK, true);
  plus = &StepButton(row, "Plus", -95, true, color, std::move(increase));
}

// A player's strip: levels to win above tries, on a tint of the player's colour with a bar of it.
void PlayerStrip(Node& card, Options& options, int who, float top, Text*& win, Text*& win_value, Text*& tries,
                 Text*& tries_value) {
  const auto p = static_cast<size_t>(who);
  const Color color = PLAYER_COLORS[p];
  Node& strip = Below(card, "Player" + std::to_string(who + 1), top, {ROW_WIDTH, 2 * ROW_HEIGHT + 2 * STRIP_PADDING});
  Rounded(strip, 40, color.WithAlpha(0.12f)).raycast_target = false;
  Node& accent = strip.AddChild("Accent");
  accent.rect.Place({0, 0.5f}, {14, 0}, {12, 2 * ROW_HEIGHT - 20});
  Rounded(accent, 6, color).raycast_target = false;
  SettingRow(
      strip, "Win", STRIP_PADDING, color, win, win_value, options.ButtonDecrTouch[p], options.ButtonIncrTouch[p],
      [&options, who] { options.DecreaseTouch(who); }, [&options, who] { options.IncreaseTouch(who); });
  SettingRow(
      strip, "Try", STRIP_PADDING + ROW_HEIGHT, color, tries, tries_value, options.ButtonDecrLIfe[p],
      options.ButtonIncrLife[p], [&options, who] { options.DecreaseLife(who); },
      [&options, who] { options.IncreaseLife(who); });
}

// The two-player picture between two thin rules: what follows is the two-player game's.
void TwoPlayerHeading(Node& card, float top) {
  Node& heading = Below(card, "TwoPlayers", top, {ROW_WIDTH, 110});
  Node& picture = heading.AddChild("Icon");
  picture.rect.Place({0.5f, 0.5f}, {0, 0}, {110, 110});
  widgets::Picture(picture, card.GetScene().GetEngine().GetSprites().Get("mode_multi"));
  for (const float side : {-1.0f, 1.0f}) {
    Node& rule = heading.AddChild(side < 0 ? "RuleLeft" : "RuleRight");
    rule.rect.Place({0.5f, 0.5f}, {side * 260, 0}, {340, 6});
    Rounded(rule, 3, look::INK_SOFT.WithAlpha(0.3f)).raycast_target = false;
  }
}

}  // namespace

void BuildOptions(Node& root) {
  root.rect.Stretch();
  SpriteLibrary& sprites = root.GetScene().GetEngine().GetSprites();
  auto& options = root.AddComponent<Options>();
  options.On = sprites.Get("switch_on");
  options.Off = sprites.Get("switch_off");
  widgets::Veil(root, 0.45f);  // the main menu stays visible behind

  Node& card = widgets::Card(root, "Card", look::CARD_RADIUS);
  card.rect.Place({0.5f, 0.5f}, {0, 0}, {CARD_WIDTH, CARD_HEIGHT});

  float top = 50;
  SwitchRow(card, options, "Music", 0, top, "icon_music", options.Music);
  SwitchRow(card, options, "Sound", 1, top += ROW_HEIGHT + ROW_GAP, "icon_sound", options.Sound);
  SwitchRow(card, options, "Vibs", 2, top += ROW_HEIGHT + ROW_GAP, "icon_vibration", options.Vibs);

  TwoPlayerHeading(card, top += ROW_HEIGHT + 28);
  const float strip_step = 2 * ROW_HEIGHT + 2 * STRIP_PADDING + 24;
  PlayerStrip(card, options, 0, top += 110 + 20, options.Player1Win, options.Player1WinTxt, options.Player1TouchCount,
              options.Player1TouchCountTxt);
  PlayerStrip(card, options, 1, top += strip_step, options.Player2Win, options.Player2WinTxt, options.Player2TouchCount,
              options.Player2TouchCountTxt);

  // The panel has no caption of its own for leaving: the back arrow says it.
  Node& back = widgets::IconPill(
      card, "Back", "icon_back", look::NEUTRAL, {420, 140}, [&options] { options.QuitOPtion(); }, false);
  back.rect.Place({0.5f, 0}, {0, 50 + 70}, {420, 140});
}

}  // namespace plk
