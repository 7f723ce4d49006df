// The clock's run: one move per fixed step, frozen while `TimerOn` is false or the game is paused.
#include "TimeBar.h"

#include <algorithm>
#include <cmath>

#include "GamePlay.h"
#include "engine/Node.h"
#include "ui/Names.h"

namespace plk {
namespace {
constexpr float STEPS_PER_SECOND = 60;
}  // namespace

void TimeBar::Awake() {
  Data = GameData::instance;
  Playing = false;
  OriginalSizeBar = GetNode().rect.OffsetMax();
  SizeBar.y = OriginalSizeBar.y;
}

void TimeBar::ResetTimeBar() { GetNode().rect.SetOffsetMax(OriginalSizeBar); }

void TimeBar::LaunchTimer() {
  Playing = true;
  ResetTimeBar();
  Co = StartSequence(TimeLaps());
}

void TimeBar::StopTimer() { StopSequence(Co); }

Sequence TimeBar::TimeLaps() {
  TimerOn = true;
  if (Data->ExtraTime) TimeLeft *= 2;
  // Whole steps are counted and the bar is drawn from the count: a fractional move summed step by
  // step in floating point ends a run a step late or early.
  const long steps = std::max(1L, std::lround(TimeLeft * STEPS_PER_SECOND));
  long done = 0;
  for (;;) {
    co_await WaitFixedStep();
    if (!Playing) {
      TimeLeft = 0;
      TimerOn = true;
      co_return;
    }
    if (TimerOn) {
      ++done;
      const float x = OriginalSizeBar.x - TRAVEL * static_cast<float>(done) / static_cast<float>(steps);
      SizeBar.x = x;
      GetNode().rect.SetOffsetMax({x, SizeBar.y});
      if (done >= steps) {
        Playing = false;
        TimeLeft = 0;
        if (auto* play = GetScene().FindComponent<GamePlay>(tag::GAME_PLAY)) play->LoosingSequence();
      }
    }
  }
}

}  // namespace plk
