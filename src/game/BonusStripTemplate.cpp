// Bonus strip template: a card over a soft veil with the headline, the picture, the amount and
// the thanks button.
#include "BonusStrip.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "ui/Look.h"
#include "ui/Names.h"
#include "ui/Widgets.h"

namespace plk {

// Builds the strip's nodes under a full-screen root and hands the BonusStrip component pointers to
// the elements it fills. The labels start empty because UpdateUI writes them when the component
// starts.
void BuildBonusStrip(Node& root) {
  root.rect.Stretch();
  auto& strip = root.AddComponent<BonusStrip>();
  SpriteLibrary& sprites = root.GetScene().GetEngine().GetSprites();
  // Indexed by bonusType, so the order matters. Places 4 and 5 both hold the video picture, and
  // VIDEO_REWARD (5) finds it there.
  strip.BonusSprite = {sprites.Get("booster_life"), sprites.Get("booster_time"),  sprites.Get("booster_pause"),
                       sprites.Get("booster_next"), sprites.Get("booster_video"), sprites.Get("booster_video")};
  // The index is part of the sprite name: s = 2 loads "trophy_normal_2" and "trophy_reverse_2".
  for (size_t s = 0; s < 4; ++s) {
    strip.TrophySprite[s] = sprites.Get("trophy_normal_" + std::to_string(s));
    strip.TrophyReverse[s] = sprites.Get("trophy_reverse_" + std::to_string(s));
  }
  strip.Tuto = {tmpl::TUTO_STEP};

  widgets::Veil(root, 0.35f);  // the screen beneath waits for the thanks

  Node& card = widgets::Card(root, "Card", look::CARD_RADIUS);
  card.rect.Place({0.5f, 0.5f}, {0, 120}, {880, 820});
  Node& headline = card.AddChild("YouWinBonus");
  headline.rect.Place({0.5f, 1}, {0, -110}, {780, 150});
  strip.YouWinBonus = &widgets::Label(headline, "", 60, look::INK, true);

  Node& picture = card.AddChild("BonusImg");
  picture.rect.Place({0.5f, 0.5f}, {-110, 20}, {280, 280});
  strip.BonusImg = &picture.AddImage();
  strip.BonusImg->preserve_aspect = true;
  strip.BonusImg->raycast_target = false;
  Node& amount = card.AddChild("BonusNumber");
  amount.rect.Place({0.5f, 0.5f}, {190, 20}, {260, 160});
  strip.BonusNumber = &widgets::Label(amount, "", 110, look::TITLE, true);

  // The handler holds a reference to the component, so the strip must live as long as its button
  // can be pressed.
  Node& thanks = widgets::PillButton(card, "Thx", "", look::GOOD, [&strip] { strip.CloseWindow(); });
  thanks.rect.Place({0.5f, 0}, {0, 140}, {560, 160});
  // The caption sits in the button's "Text" child; UpdateUI needs it to write the thanks.
  strip.Thx = thanks.Find("Text")->text();
}

}  // namespace plk
