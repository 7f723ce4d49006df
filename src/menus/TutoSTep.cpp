// What the tutorial step shows for each kind.
#include "TutoSTep.h"

#include "engine/Node.h"
#include "rewards/Retry.h"
#include "state/GameData.h"
#include "texts/Trad.h"
#include "ui/Names.h"

namespace plk {

void TutoSTep::UpdateUI() {
  const std::vector<std::string> t = Trad::instance->TutoTrad();
  if (TutoType >= GameData::LIFE && TutoType <= GameData::NEXT) {
    // By booster kind: life, time, pause, next.
    static constexpr size_t ENTRY[4] = {tuto_steps::PRESS_LIFE_BOOSTER, tuto_steps::PRESS_TIME_BOOSTER,
                                        tuto_steps::PRESS_PAUSE_BOOSTER, tuto_steps::PRESS_NEXT_BOOSTER};
    TutoClick->SetActive(true);
    MsgClick->text = t[ENTRY[static_cast<size_t>(TutoType)]];
    // Shown on its own (a screenshot of one screen), the hint has no buttons beneath to point at.
    if (Node* screen = FindWithTag(tag::RETRY))
      if (auto* retry = screen->GetComponent<Retry>()) retry->DisplayHands(TutoType);
    return;
  }
  if (TutoType != WRONG_TOUCH_NORMAL && TutoType != WRONG_TOUCH_REVERSE) return;
  const bool normal = TutoType == WRONG_TOUCH_NORMAL;
  TutoBase->SetActive(true);
  BackBtn->SetActive(true);
  Message->text = t[normal ? tuto_steps::REMEMBER_NORMAL : tuto_steps::REMEMBER_REVERSE];
  Back->text = t[tuto_steps::BACK];
  for (int place = 0; place < 3; ++place) {
    ChangeImage(place);
    const bool odd = answer[static_cast<size_t>(place)];
    const bool to_touch = normal ? odd : !odd;
    ImgTics[static_cast<size_t>(place)]->sprite = tic[to_touch ? 0 : 1];
  }
}

void TutoSTep::DestroyObject() { Destroy(&GetNode()); }

}  // namespace plk
