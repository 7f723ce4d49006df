// House provider: request timing, the sponsor card and its countdown.
#include "HouseRewardedVideo.h"

#include <cmath>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UiSprites.h"

namespace plk {

// Answers the pending request when its time comes; lives on a node that survives screen changes.
class HouseVideoDriver : public Behaviour {
 public:
  std::shared_ptr<HouseRewardedVideo*> provider;
  void Update() override;
};

// The card while it shows: counts down in real time (a paused game does not stop it).
class HouseVideoCard : public Behaviour {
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

void HouseVideoCard::Update() {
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
  Scene& scene = engine_->GetScene();
  card_ = &scene.CreateRoot("SponsorVideo");
  card_->rect.Stretch();
  card_->AddImage().color = Color::Hex(0x14202E, 0.96f);  // covers and blocks the whole game
  auto& behaviour = card_->AddComponent<HouseVideoCard>();
  behaviour.provider = alive_;
  behaviour.ends_at = engine_->GetClock().RealTime() + options_.countdown_seconds;

  Node& panel = card_->AddChild("Panel");
  panel.rect.Place({0.5f, 0.5f}, {0, 0}, {860, 1100});
  Image& face = panel.AddImage();
  face.sprite = ui::RoundedRect(48);
  face.sliced = true;
  face.color = Color::Hex(0xFFF4E3);
  Node& title = panel.AddChild("Title");
  title.rect.Place({0.5f, 1}, {0, -170}, {760, 200});
  Text& title_text = title.AddText();
  title_text.text = "Plinketo";
  title_text.font_size = 140;
  title_text.bold = true;
  title_text.color = Color::Hex(0xF2762E);
  title_text.shrink_to_fit = true;
  Node& ring = panel.AddChild("Ring");
  ring.rect.Place({0.5f, 0.5f}, {0, -40}, {360, 360});
  Image& ring_image = ring.AddImage();
  ring_image.sprite = ui::Circle();
  ring_image.color = Color::Hex(0x2F8EEA);
  Node& count = ring.AddChild("Countdown");
  count.rect.Stretch();
  behaviour.countdown = &count.AddText();
  behaviour.countdown->font_size = 170;
  behaviour.countdown->bold = true;
  behaviour.countdown->color = WHITE;

  Node& picture = panel.AddChild("Picture");
  picture.rect.Place({0.5f, 0}, {0, 190}, {260, 260});
  Image& picture_image = picture.AddImage();
  picture_image.sprite = engine_->GetSprites().Get("confetti");
  picture_image.preserve_aspect = true;

  Node& close = card_->AddChild("Close");
  close.rect.Place({1, 1}, {-110, -110}, {150, 150});
  Image& close_face = close.AddImage();
  close_face.sprite = ui::Circle();
  close_face.color = Color::Hex(0xFFFFFF, 0.9f);
  Node& cross = close.AddChild("Cross");
  cross.rect.Stretch(36, 36, 36, 36);
  Image& cross_image = cross.AddImage();
  cross_image.sprite = ui::Cross();
  cross_image.color = Color::Hex(0x1F2A37);
  cross_image.raycast_target = false;
  close.AddButton().on_click = [provider = alive_] {
    if (*provider) (*provider)->Finish();
  };
  behaviour.Update();
}

void HouseRewardedVideo::Finish() {
  if (!card_) return;
  Node* card = std::exchange(card_, nullptr);
  engine_->GetScene().Destroy(card);
  if (listener_.on_closed) listener_.on_closed();
}

}  // namespace plk
