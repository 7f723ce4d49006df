// The hand's hint: what to touch in the mode being played.
#include "HandTuts.h"

#include "state/GameData.h"
#include "texts/Trad.h"

namespace plk {

void HandTuts::translateText() {
  GameType = GameData::instance->GameMode;
  if (GameType == GameData::NORMAL)
    HandText->text = Trad::instance->TutoTrad()[tuto_steps::REMEMBER_NORMAL];
  else if (GameType == GameData::REVERSE)
    HandText->text = Trad::instance->TutoTrad()[tuto_steps::REMEMBER_REVERSE];
}

}  // namespace plk
