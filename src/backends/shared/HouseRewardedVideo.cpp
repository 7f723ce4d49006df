// House provider: request timing, showing the sponsor card and its countdown.
#include "HouseRewardedVideo.h"

#include <cmath>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace plk {

// Answers the pending request when its time comes; lives on a node that survives screen changes.
class HouseVideoDriver : public Behaviour {
 public:
  std::shared_ptr<HouseRewardedVideo*> provider;
  void Update() override;
};

// Put on the card while it shows: counts down in real time (a paused game does not stop it).
class HouseVideoCountdown : public Behaviour {
 public:
  std::shared_ptr<HouseRewardedVideo*> provider;
  Text* countdown = nullptr;
  double ends_at = 0;
  bool earned = false;
  void Update() override;
  // Removed by anything but its close button (all screens cleared): the video still ends.
  void OnDestroy() override {
    HouseRewardedVideo* owner = *provider;
    if (owner && owner->card_ == &GetNode()) {
      owner->card_ = nullptr;
      if (owner->listener_.on_closed) owner->listener_.on_closed();
    }
  }
};

void HouseVideoDriver::Update() {
  HouseRewardedVideo* owner = *provider;
  if (!owner || owner->ready_at_ < 0 || GetEngine().GetClock().RealTime() < owner->ready_at_) return;
  owner->ready_at_ = -1;
  owner->loaded_ = true;
  log::Info("rewarded video ready");
}

void HouseVideoCountdown::Update() {
  HouseRewardedVideo* owner = *provider;
  if (!owner) return;
  const double left = ends_at - GetEngine().GetClock().RealTime();
  if (!earned && left <= 0) {
    earned = true;
    countdown->text = "\xE2\x9C\x93";  // a tick: the reward is earned
    if (owner->listener_.on_rewarded) owner->listener_.on_rewarded();
  } else if (!earned) {
    countdown->text = std::to_string(static_cast<int>(std::ceil(left)));
  }
}

void HouseRewardedVideo::Attach(Engine& engine) {
  engine_ = &engine;
  driver_ = &engine.GetScene().CreateRoot("HouseVideo");
  engine.GetScene().MarkPersistent(*driver_);
  driver_->AddComponent<HouseVideoDriver>().provider = alive_;
}

void HouseRewardedVideo::Initialize(const std::string& application_id) {
  log::Info("rewarded videos: house provider for " + application_id);
}

void HouseRewardedVideo::Load(const Request& request, const std::string& unit_id) {
  std::string extras;
  for (auto& [key, value] : request.extras) extras += " " + key + "=" + value;
  log::Info("rewarded video requested: unit " + unit_id + (extras.empty() ? " (personalised)" : extras));
  if (options_.fail_loads || loaded_ || !engine_) return;
  if (ready_at_ < 0) ready_at_ = engine_->GetClock().RealTime() + options_.load_seconds;
}

void HouseRewardedVideo::Show() {
  if (!loaded_ || card_ || !engine_) {
    log::Warn("no rewarded video to show");
    return;
  }
  loaded_ = false;
  Node* card = engine_->GetScene().Instantiate(options_.card_template);
  Node* count = card ? card->Find("Panel/Ring/Countdown") : nullptr;
  Node* close = card ? card->Find("Close") : nullptr;
  if (!count || !count->text() || !close || !close->button()) {
    // Without a card to watch the video is over at once, and the game must not wait for it.
    if (card) {
      log::Error("the sponsor card \"" + options_.card_template + "\" has no countdown text or close button");
      engine_->GetScene().Destroy(card);
    }
    if (listener_.on_closed) listener_.on_closed();
    return;
  }
  card_ = card;
  auto& countdown = card->AddComponent<HouseVideoCountdown>();
  countdown.provider = alive_;
  countdown.countdown = count->text();
  countdown.ends_at = engine_->GetClock().RealTime() + options_.countdown_seconds;
  close->button()->on_click = [provider = alive_] {
    if (*provider) (*provider)->Finish();
  };
  countdown.Update();
}

void HouseRewardedVideo::Finish() {
  if (!card_) return;
  Node* card = std::exchange(card_, nullptr);
  engine_->GetScene().Destroy(card);
  if (listener_.on_closed) listener_.on_closed();
}

}  // namespace plk
