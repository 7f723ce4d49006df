// The clock of the single-player game: a bar whose right edge moves left on every fixed step until
// it reaches its end, which loses the game.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "state/GameData.h"

namespace plk {

class TimeBar : public Behaviour {
 public:
  static constexpr float TRAVEL = 220;      // [canvas units] a whole clock's movement of the right edge
  static constexpr float END_POINT = -200;  // [canvas units] the right edge's offset when time is up

  float TimeLeft = 0;  // [s]
  Vec2 SizeBar;
  Vec2 OriginalSizeBar;
  bool Playing = false;
  SequenceHandle Co;
  GameData* Data = nullptr;
  bool TimerOn = true;
  float FullBar = 0;  // declared by the bar, not used
  Template Retry;     // declared by the bar, not used

  void Awake() override;
  void ResetTimeBar();
  void LaunchTimer();
  void StopTimer();
  Sequence TimeLaps();
};

}  // namespace plk
