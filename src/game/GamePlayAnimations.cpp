// The game screen's animations: turning pictures, marks, the result panel and the shake.
#include <cmath>

#include "GamePlay.h"
#include "Shuffle.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "texts/Trad.h"
#include "ui/Animation.h"

namespace plk {
namespace {
using namespace animation;           // the steps and timings both game screens share
constexpr double END_DELAY = 1.8;    // [s] game time from a grown loss panel to the end of the game
constexpr double SHAKE_WAIT = 0.1;   // [s] game time between the moves of a shake
constexpr double SHAKE_RESET = 1.0;  // [s] game time after a shake before another may start
constexpr float SHAKE_MOVE = 350;    // [canvas units per second of game time]
constexpr std::array<std::array<int, 3>, 5> FORCED_ORDERS{{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}}};
}  // namespace

std::array<int, 3> GamePlay::ChooseRevealOrder() {
  std::array<int, 3> order{0, 1, 2};
  Shuffle(order, 0);
  if (CheckDistrib(order) && ++distribtwice == 2) {
    distribtwice = 0;
    order = FORCED_ORDERS[static_cast<size_t>(Random::Range(0, static_cast<int>(FORCED_ORDERS.size())))];
  }
  return order;
}

Sequence GamePlay::TurnRepLetterHorizontally(bool reset, bool win) {
  float TurnIt = -TURN_STEP;
  bool turn = false;
  const std::array<int, 3> what = ChooseRevealOrder();
  for (int count = 0; count < 3; ++count) {
    const int p = what[static_cast<size_t>(count)];
    Node& picture = *FourPics[static_cast<size_t>(p)];
    while (!turn) {
      const float x = picture.scale.x + TurnIt;
      picture.scale = {x, 1};
      if (x <= 0 && TurnIt < 0) {  // edge-on: the picture changes here, once
        if (reset)
          TreeImages[static_cast<size_t>(p)]->sprite = BaseSprite;
        else
          ChangeImage(p);
        TurnIt = TURN_STEP;
      }
      if (x >= 1 - SCALE_EPSILON) turn = true;
      co_await WaitRealtime(STEP_WAIT);
    }
    picture.scale = {1, 1};
    turn = false;
    TurnIt = -TURN_STEP;
    co_await WaitRealtime(PICTURE_WAIT);
  }
  if (reset || win) {
    if (win) Data->SHowHands = false;
    co_await Disapear();
    co_return;
  }
  // The new level is ready to be played.
  if (TutorialDone()) TimeGesture();
  ButtonGesture(true);
  Loosed = false;
  Data->SHowHands = true;
}

Sequence GamePlay::TurnTic(bool Result, int what, bool win) {
  Node& mark = *Tic[static_cast<size_t>(what)];
  bool turn = false;
  float TurnIt = TIC_GROW;
  mark.image()->sprite = Result ? Ok : Nok;
  while (!turn) {
    const float y = mark.scale.y + TurnIt;
    mark.scale = {1, y};
    if (y >= 1 - SCALE_EPSILON) TurnIt = TIC_SHRINK;
    if (y <= 0) turn = true;
    co_await WaitRealtime(STEP_WAIT);
  }
  mark.scale = {0, 0};
  UpdateGuiInfo();
  if (Result) FinaliseTIc(win);
}

Sequence GamePlay::Grow(bool win) {
  Loose->SetActive(true);
  const std::vector<std::string> captions = Trad::instance->TradMultiLoose();
  if (win) {
    YouLoose->text = captions[2];
  } else {
    YouLoose->text = captions[3];
    const std::vector<std::string> names = Trad::instance->TradCat(OLdCat);
    GoodAnswer->text = names[static_cast<size_t>(GoodGroup)];
    BadAnswer->text = names[static_cast<size_t>(WronGroup)];
    Answer->SetActive(true);
  }
  co_await animation::Grow(*Loose);
  if (!win)
    Invoke(
        "EndSequence", [this] { EndSequence(); }, END_DELAY);
}

Sequence GamePlay::Disapear() {
  co_await animation::Disappear(*Loose);
  Loose->SetActive(false);
  Answer->SetActive(false);
  OpenNextScreen();
}

Sequence GamePlay::ShakeIt() {
  RepVibs = true;
  float ShakeDuration = 1;
  const Vec2 OriginalPos = Rep->LocalPosition();
  float move = SHAKE_MOVE;
  while (ShakeDuration > 0) {
    move = -move;
    const Vec2 Pos = Rep->LocalPosition();
    const Vec2 endPos{Pos.x + move, Pos.y};
    const float dt = static_cast<float>(GetEngine().GetClock().GameDelta());
    Rep->SetLocalPosition(Vec2::Lerp(Pos, endPos, dt));
    ShakeDuration -= decreaseFactor;
    co_await WaitGameTime(SHAKE_WAIT);
  }
  Invoke(
      "Reset", [this] { Reset(); }, SHAKE_RESET);
  Rep->SetLocalPosition(OriginalPos);
}

}  // namespace plk
