// Arming the booster buttons, pausing the game, skipping a level.
#include "BtnBottom.h"

#include "GamePlay.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/Names.h"

namespace plk {
namespace {
// Keeps the two booster buttons in step with the reserves in GameData and turns presses into a
// pause or a skipped level. PauseGame and NexLevel lower a reserve, act on the game screen, then
// call CheckBtnState to arm or disarm the buttons. The game screen is looked up by tag at each
// press and may be null, so both callers test it.
GamePlay* Game(const Behaviour& b) { return b.GetScene().FindComponent<GamePlay>(tag::GAME_PLAY); }
}  // namespace

void BtnBottom::Start() {
  Data = GameData::instance;
  CheckBtnState();
}

void BtnBottom::Update() {
  if (Pause) PauseNumber->text = "Pause: X" + std::to_string(Data->ItemPause);
  if (Next) NextNumber->text = "Next : X" + std::to_string(Data->ItemNext);
}

void BtnBottom::CheckBtnState() {
  if (Data->SubMode != GameData::CLASSIC) {
    BtnPause->SetActive(false);
    BtnNext->SetActive(false);
    return;
  }
  if (!Pause) {
    if (Data->ItemPause == 0) {
      BtnPause->SetActive(false);
    } else {
      Pause = true;
      BtnPause->SetActive(true);
      BtnPause->button()->interactable = true;
    }
  } else if (Data->ItemPause == 0) {
    // The last pause must stay touchable while it runs, because the same button resumes the game.
    // With ItemPause at 1, pausing brings it to 0 and keeps the button armed; resuming clears
    // OnPause first, and this check then disarms it.
    if (!OnPause) {
      Pause = false;
      BtnPause->button()->interactable = false;
    }
    PauseNumber->text = "Pause: X" + std::to_string(Data->ItemPause);
  }
  if (!Next) {
    if (Data->ItemNext == 0) {
      BtnNext->SetActive(false);
    } else {
      Next = true;
      BtnNext->SetActive(true);
      BtnNext->button()->interactable = true;
    }
  } else if (Data->ItemNext == 0) {
    Next = false;
    BtnNext->button()->interactable = false;
    // Update stops writing the number once Next is false, so the final zero is written here.
    NextNumber->text = "Next : X" + std::to_string(Data->ItemNext);
  }
  // Decides visibility last in a Classic game, over whatever the blocks above chose: both buttons
  // stay hidden until the mode's tutorial is done.
  if (!Data->Tuto[static_cast<size_t>(Data->GameMode)]) {
    BtnPause->SetActive(false);
    BtnNext->SetActive(false);
    log::Debug("Inside Btn Bottom Entering Tuto ...");
  } else {
    BtnPause->SetActive(true);
    BtnNext->SetActive(true);
  }
}

void BtnBottom::PauseGame() {
  Clock& clock = GetEngine().GetClock();
  GamePlay* game = Game(*this);
  // A stopped clock means the game is paused. Resuming is tested before the reserve, so it costs
  // nothing and works at zero.
  if (clock.TimeScale() == 0) {
    clock.SetTimeScale(1);
    OnPause = false;
    PauseImage->sprite = PauseSprite;
    if (game) game->LockOnPause(true);
    BtnNext->button()->interactable = true;
  } else {
    if (Data->ItemPause <= 0) return;
    --Data->ItemPause;
    OnPause = true;
    clock.SetTimeScale(0);
    PauseImage->sprite = Playsprite;
    BtnNext->button()->interactable = false;
    if (game) game->LockOnPause(false);
  }
  CheckBtnState();
}

void BtnBottom::NexLevel() {
  GamePlay* game = Game(*this);
  // A skip while a level turns or is decided would reveal twice and start a second clock.
  if (Data->ItemNext <= 0 || !game || !game->PicturesTouchable()) return;
  // Taken before ButtonNextLevel, which refreshes this bar and so already reads the lowered
  // reserve.
  --Data->ItemNext;
  game->ButtonNextLevel();
  CheckBtnState();
}

}  // namespace plk
