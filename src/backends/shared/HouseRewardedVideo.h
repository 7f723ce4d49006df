// The house provider of rewarded videos, for platforms without an ad network: a request is answered
// after a short load time; showing lays the game's full-screen sponsor card over the game and counts
// down in it. Watching to the end earns the reward; closing early earns nothing.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "backends/shared/BackendSide.h"

#include "engine/Services.h"

namespace plk {

class Engine;
class Node;

class HouseRewardedVideo : public RewardedVideo {
 public:
  struct Options {
    double load_seconds = 1.5;     // [s] from a request to a video ready
    double countdown_seconds = 5;  // [s] the card shows before the reward is earned
    bool fail_loads = false;       // test builds: no video ever arrives
    // The screen template of the card, named by the game's wiring. The look is the game's; the provider
    // needs only its text "Panel/Ring/Countdown" for the seconds left and its button "Close".
    std::string card_template;
  };
  explicit HouseRewardedVideo(Options options) : options_(std::move(options)) {}
  ~HouseRewardedVideo() override { *alive_ = nullptr; }

  // The engine the card is shown in; set once it exists, before any request.
  void Attach(Engine& engine);

  void Initialize(const std::string& application_id) override;
  void SetListener(Listener listener) override { listener_ = std::move(listener); }
  void Load(const Request& request, const std::string& unit_id) override;
  bool IsLoaded() const override { return loaded_; }
  void Show() override;

  bool Showing() const { return card_ != nullptr; }

 private:
  friend class HouseVideoCountdown;
  friend class HouseVideoDriver;
  void Finish();

  Options options_;
  Engine* engine_ = nullptr;
  Listener listener_;
  bool loaded_ = false;
  double ready_at_ = -1;  // [s] real time when the pending request is answered; -1 none
  Node* card_ = nullptr;
  Node* driver_ = nullptr;
  // What the driver and the card reach this provider through: empty once it is gone, so nodes that
  // outlive it (the scene may end later) touch nothing.
  std::shared_ptr<HouseRewardedVideo*> alive_ = std::make_shared<HouseRewardedVideo*>(this);
};

}  // namespace plk
