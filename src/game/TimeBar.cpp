// The clock's run: one move per fixed step, frozen while `TimerOn` is false or the game is paused.
#include "TimeBar.h"

#include "GamePlay.h"
#include "platform/Node.h"

namespace plk {
namespace {
constexpr float STEPS_PER_SECOND = 60;
// Sums of a step that is not a whole fraction land a hair short of the end point.
constexpr float END_EPSILON = 1e-3f;  // [canvas units]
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
  const float ResizeBar = TRAVEL / (TimeLeft * STEPS_PER_SECOND);
  for (;;) {
    co_await WaitFixedStep();
    if (!Playing) {
      TimeLeft = 0;
      TimerOn = true;
      co_return;
    }
    if (TimerOn) {
      const float x = GetNode().rect.OffsetMax().x - ResizeBar;
      SizeBar.x = x;
      GetNode().rect.SetOffsetMax({x, SizeBar.y});
      if (x <= END_POINT + END_EPSILON) {
        Playing = false;
        TimeLeft = 0;
        if (Node* game = FindWithTag("GamePlay"))
          if (auto* play = game->GetComponent<GamePlay>()) play->LoosingSequence();
      }
    }
  }
}

}  // namespace plk
