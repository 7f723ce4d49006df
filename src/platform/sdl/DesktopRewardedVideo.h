// Temporary rewarded video of the desktop: logs every call and never has a video; to be replaced.
#pragma once

#include "../Services.h"

namespace plk::sdl {

// The house provider (a sponsor card with a countdown) takes this one's place; until then the game
// sees a network that never fills, which every screen already handles.
class DesktopRewardedVideo : public RewardedVideo {
 public:
  void Initialize(const std::string& application_id) override;
  void SetListener(Listener listener) override { listener_ = std::move(listener); }
  void Load(const Request& request, const std::string& unit_id) override;
  bool IsLoaded() const override { return false; }
  void Show() override;

 private:
  Listener listener_;
};

}  // namespace plk::sdl
