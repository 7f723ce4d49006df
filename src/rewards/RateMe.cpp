// The rating prompt's stars, the rating and its bonus, and the warning to choose stars first.
#include "RateMe.h"

#include "Retry.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/BonusStrip.h"
#include "state/LoadnSAv.h"
#include "texts/Trad.h"
#include "ui/Names.h"

namespace plk {
namespace {
// Handles the rating prompt from choosing stars to closing. UpdateStars records the choice, and
// ValidRate either flashes a warning when there is none or stores the rating, grants the bonus,
// saves and destroys the prompt. Start must run first, since it sets the Data pointer and the
// warning text that the other steps use.
constexpr double FLASH_STEP = 0.5;  // [s] between two switches of the warning
}  // namespace

void RateMe::Start() {
  Data = GameData::instance;
  Traduction = Trad::instance;
  const std::vector<std::string> t = Traduction->TradRate();
  RateText->text = t[rate::PLEASE_RATE];
  RateUs->text = t[rate::RATE];
  NoThanks->text = t[rate::NO_THANKS];
  Later->text = t[rate::LATER];
  falseTxt = t[rate::CHOOSE_THE_STARS];
}

// StarNumber counts from zero: 2 lights the first three stars. Any call marks the prompt as rated.
void RateMe::UpdateStars(int StarNumber) {
  for (int i = 0; i < static_cast<int>(ButtonStar.size()); ++i)
    ButtonStar[static_cast<size_t>(i)]->image()->sprite = i > StarNumber ? StarOff : StarOn;
  RateAmount = StarNumber;
  Rated = true;
}

void RateMe::ValidRate() {
  if (!Rated) {
    if (!RedText) {
      // Stays set after the flashing ends, so repeated taps do not start a second sequence.
      RedText = true;
      StartSequence(FlashText());
    }
    return;
  }
  if (RateAmount > 3) {  // the fifth star: the store's page, where there is a store
    const RuntimePlatform platform = GetEngine().GetDevice().Platform();
    if (platform == RuntimePlatform::Android) GetEngine().GetDevice().OpenURL(Data->AndroidRateURL);
    if (platform == RuntimePlatform::IPhonePlayer) GetEngine().GetDevice().OpenURL(Data->IOsRateURL);
  }
  // The flag and the bonus are set before SaveGame is called, so the save comes after both
  // changes.
  Data->Rate = true;
  if (GiveBonus) GiveBonusRate();
  if (Retry* beneath = GetScene().FindComponent<Retry>(tag::RETRY)) beneath->HideRate();
  LoadnSAv::instance->SaveGame();
  Destroy(&GetNode());
}

// The reserves are credited even when the bonus strip cannot be instantiated; the strip only gets
// its settings here.
void RateMe::GiveBonusRate() {
  if (Node* node = Instantiate(Bonus.name, &GetNode())) {
    auto* strip = node->GetComponent<BonusStrip>();
    strip->RateBonus = true;
    strip->bonusType = BonusStrip::VIDEO_REWARD;
  }
  Data->BonusToGive = Data->RateBonusAmount;
  for (int* reserve : {&Data->ReservePause, &Data->ReserveNext, &Data->ReserveLife, &Data->ReserveTime})
    AddSaturating(*reserve, Data->RateBonusAmount);
}

Sequence RateMe::FlashText() {
  RateText->text = falseTxt;
  Node& message = *RateTextNode;
  // Five switches, each followed by half a second, take about 2.5 s. A message that began visible
  // ends hidden, so it is switched on once more after the loop.
  for (int count = 0; count <= 4; ++count) {
    message.SetActive(!message.ActiveSelf());
    co_await WaitRealtime(FLASH_STEP);
  }
  message.SetActive(true);
}

}  // namespace plk
