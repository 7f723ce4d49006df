// The two-player screen's animations: both rows turning together, the marks, the result banner.
#include "MultiPlayer.h"
#include "engine/Node.h"
#include "texts/Trad.h"
#include "ui/Animation.h"

namespace plk {
namespace {
using namespace animation;  // the steps and timings both game screens share
}  // namespace

// These coroutines carry the match forward as well as animate it. TurnRepLetterHorizontally turns
// up a dealt level and unlocks the pictures or, with reset, turns them back and awaits Disapear,
// which opens the result panel. TurnTic plays the mark for one touch, refreshes the counters and,
// if the touch was right, chooses between the next level and the end. Grow widens the banner while
// the closing turn runs.
Sequence MultiPlayer::TurnRepLetterHorizontally(bool reset) {
  for (size_t w = 0; w < 3; ++w) {
    float d = -TURN_STEP;
    bool complete = false;
    while (!complete) {
      for (auto [picture, image] :
           {std::pair{FourPicsP1[w], TreeImagesP1[w]}, std::pair{FourPicsP2[w], TreeImagesP2[w]}}) {
        // From 1, nine steps of -0.12 reach -0.08, where the face changes, and nine back reach 1:
        // 18 waits of 0.02 s, about 0.36 s a place.
        picture->scale = {1, picture->scale.y + d};
        if (picture->scale.y <= 0 && d < 0) {  // edge-on: the new face, once per row
          if (reset)
            image->sprite = BaseSprite;
          else if (picture == FourPicsP1[w])
            ChangeImage(static_cast<int>(w));  // both rows at once
        }
        if (picture->scale.y >= 1 - SCALE_EPSILON) complete = true;
      }
      // Flipped only after both rows have moved, so they pass the edge on the same step.
      if (FourPicsP2[w]->scale.y <= 0 && d < 0) d = TURN_STEP;
      co_await WaitRealtime(STEP_WAIT);
    }
    FourPicsP1[w]->scale = FourPicsP2[w]->scale = {1, 1};
    co_await WaitRealtime(PICTURE_WAIT);
  }
  if (reset) {
    co_await Disapear();
    co_return;
  }
  // Touches count only once all three faces show; clearing Loosed lets this level end the match.
  ButtonGesture(true);
  Loosed = false;
}

Sequence MultiPlayer::TurnTic(bool Result, int what, int Player) {
  if (Player != 1 && Player != 2) co_return;
  const auto w = static_cast<size_t>(what);
  Node& mark = *(Player == 1 ? TicP1 : TicP2)[w];
  mark.image()->sprite = Result ? Ok : Nok;
  // Twenty steps of 0.05 bring the mark to full size, then about ten of 0.1 take it away.
  float d = TIC_GROW;
  while (true) {
    const float y = mark.scale.y;
    if (Player == 2) {
      mark.scale = {-1, y + d};
      if (mark.scale.y >= 1 - SCALE_EPSILON) d = TIC_SHRINK;
      if (mark.scale.y <= 0) break;
    } else {
      // Both scales negative: player 1's mark is turned through half a turn, towards player 1.
      mark.scale = {-1, y - d};
      if (mark.scale.y <= -1 + SCALE_EPSILON) d = TIC_SHRINK;
      if (mark.scale.y >= 0) break;
    }
    co_await WaitRealtime(STEP_WAIT);
  }
  co_await WaitRealtime(STEP_WAIT);
  TicP1[w]->scale = TicP2[w]->scale = {0, 0};
  UpdateGuiInfo();
  // A wrong touch ends here: ValidTouch has already charged it, and the level stays in play.
  if (!Result) co_return;
  const bool p1_done = LevelDoneInaRowP1 == Data->MultiLevelToWin[0];
  const bool p2_done = LevelDoneInaRowP2 == Data->MultiLevelToWin[1];
  if (p1_done || p2_done) {
    if (p1_done)
      PlayerWInLoose(true, false);
    else
      PlayerWInLoose(false, true);
    LoosingSequence();
    co_return;
  }
  ResetGame();
  ChooseImages();
}

Sequence MultiPlayer::Grow() {
  Loose->SetActive(true);
  co_await animation::Grow(*Loose);
  const std::vector<std::string> t = Trad::instance->TradMultiLoose();
  PLayer1WInLoose->text = Player1Win ? t[multi_loose::YOU_WIN] : t[multi_loose::YOU_LOSE];
  PLayer2WinLoose->text = Player2Win ? t[multi_loose::YOU_WIN] : t[multi_loose::YOU_LOSE];
}

Sequence MultiPlayer::Disapear() {
  co_await animation::Disappear(*Loose);
  Loose->SetActive(false);
  LaunchRetryMenu();
}

}  // namespace plk
