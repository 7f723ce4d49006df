// Trophy screen template: a row per trophy (picture, tick badge, how to win it) and the back button.
#include "TrophyPage.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/UiSprites.h"
#include "ui/Look.h"
#include "ui/Widgets.h"

namespace plk {
namespace {

constexpr float CARD_WIDTH = 1000;   // [canvas units]
constexpr float CARD_HEIGHT = 1736;  // [canvas units] leaves a margin of the menu above and below on any screen
constexpr float ROW_WIDTH = 920;     // [canvas units]
constexpr float ROW_HEIGHT = 172;    // [canvas units] room for three lines of the longest languages
constexpr float ROW_GAP = 10;        // [canvas units]
constexpr float MODE_GAP = 28;       // [canvas units] between the Normal and the Reverse rows

// One trophy: its picture with a tick badge on its corner, and the line saying how to win it, on a
// tint of the mode's colour.
void TrophyRow(Node& card, const std::string& name, float top, Color color, const SpriteRef& trophy, Image*& picture,
               Node*& tic, Text*& how_to_win) {
  SpriteLibrary& sprites = card.GetScene().GetEngine().GetSprites();
  Node& row = card.AddChild(name);
  row.rect.Place({0.5f, 1}, {0, -(top + ROW_HEIGHT / 2)}, {ROW_WIDTH, ROW_HEIGHT});
  Image& tint = row.AddImage();
  tint.sprite = ui::RoundedRect(36);
  tint.sliced = true;
  tint.color = color.WithAlpha(0.10f);
  tint.raycast_target = false;

  Node& cup = row.AddChild("Trophy");
  cup.rect.Place({0, 0.5f}, {84, 0}, {120, 120});
  picture = &widgets::Picture(cup, trophy);
  Node& mark = cup.AddChild("Tic");
  mark.rect.Place({1, 0}, {-14, 8}, {68, 68});
  widgets::Picture(mark, sprites.Get("mark_ok"));
  mark.SetActive(false);
  tic = &mark;

  Node& label = row.AddChild("Text");
  label.rect.Stretch(165, 10, 24, 10);
  how_to_win = &widgets::Label(label, "", 42, look::INK);  // three lines of it leave a little air in the row
  how_to_win->alignment = TextAnchor::MiddleLeft;
}

}  // namespace

void BuildTrophyPage(Node& root) {
  root.rect.Stretch();
  SpriteLibrary& sprites = root.GetScene().GetEngine().GetSprites();
  auto& page = root.AddComponent<TrophyPage>();
  widgets::Veil(root, 0.45f);  // the main menu stays visible behind

  Node& card = widgets::Card(root, "Card", look::CARD_RADIUS);
  card.rect.Place({0.5f, 0.5f}, {0, 0}, {CARD_WIDTH, CARD_HEIGHT});

  float top = 44;
  for (size_t s = 0; s < 4; ++s, top += ROW_HEIGHT + ROW_GAP)
    TrophyRow(card, "Normal" + std::to_string(s), top, look::NORMAL, sprites.Get("trophy_normal_" + std::to_string(s)),
              page.NormalTrophys[s], page.NormalTic[s], page.HowTowinTrophy[0][s]);
  top += MODE_GAP - ROW_GAP;
  for (size_t s = 0; s < 4; ++s, top += ROW_HEIGHT + ROW_GAP)
    TrophyRow(card, "Reverse" + std::to_string(s), top, look::REVERSE,
              sprites.Get("trophy_reverse_" + std::to_string(s)), page.ReversedTrophys[s], page.ReverseTic[s],
              page.HowTowinTrophy[1][s]);

  Node& back = widgets::IconPill(card, "Back", "icon_back", look::NEUTRAL, {520, 140}, [&page] { page.CloseMenu(); });
  back.rect.Place({0.5f, 0}, {0, 46 + 70}, {520, 140});
  page.BackBTnTxt = back.Find("Text")->text();
}

}  // namespace plk
