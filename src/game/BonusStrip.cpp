// Filling and closing the bonus strip.
#include "BonusStrip.h"

#include "engine/Node.h"
#include "menus/TutoSTep.h"
#include "texts/Trad.h"

namespace plk {

// Fills the strip with a trophy or a bonus, chosen by the flags and numbers its creator sets, and
// closes it from the thanks button. Start runs UpdateUI, so those fields must be set before then.
// CloseWindow reads Data, which UpdateUI sets.
void BonusStrip::UpdateUI() {
  Data = GameData::instance;
  Traduction = Trad::instance;
  const std::vector<std::string> t = Traduction->TradBonus();
  auto as_bonus = [&] {
    YouWinBonus->text = t[bonus::NEW_BONUS];
    Thx->text = t[bonus::THANKS];
    BonusNumber->text = "X" + std::to_string(Data->BonusToGive);
    BonusImg->sprite = BonusSprite[static_cast<size_t>(bonusType)];
  };
  if (Trophy) {
    YouWinBonus->text = t[bonus::NEW_TROPHY];
    Thx->text = t[bonus::THANKS];
    BonusNumber->text.clear();
    const auto& trophies = Data->GameMode == GameData::REVERSE ? TrophyReverse : TrophySprite;
    BonusImg->sprite = trophies[static_cast<size_t>(TrophyType)];
  } else {
    as_bonus();
  }
  // Runs last, so a rating's reward replaces the trophy's texts and picture when both flags are
  // set.
  if (RateBonus) as_bonus();
}

void BonusStrip::CloseWindow() {
  // Checks the range first, so that UsedBonus is not indexed out of bounds below.
  const bool booster = bonusType >= 0 && bonusType < static_cast<int>(Data->UsedBonus.size());
  if (DisplayTuto && booster && !Data->UsedBonus[static_cast<size_t>(bonusType)])
    if (Node* step = Instantiate(Tuto.name, &GetNode()))
      if (auto* tuto = step->GetComponent<TutoSTep>()) tuto->TutoType = bonusType;
  Destroy(&GetNode());
}

}  // namespace plk
