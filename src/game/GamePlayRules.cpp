// The game screen's rules: creation, touches in Normal and Reverse mode, lives, goals, the clock of
// a level, the end of a game and what follows it.
#include "GamePlay.h"

#include <algorithm>

#include "BtnBottom.h"
#include "TimeBar.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "menus/TutoSTep.h"
#include "services/AdManager.h"
#include "ui/Names.h"

namespace plk {
namespace {
// Runs a game from its first level to the screen after it. ValidTouch judges a touch and starts a
// mark animation; when a right mark has gone, FinaliseTIc builds the next level or starts the win.
// Losing the last life leads, after a delay, to LoosingSequence. Both endings pass through the
// panel animations to OpenNextScreen, and retryGame or ContinuePlaying starts play again. These
// steps overlap in time, so the pictures are shut at each change and Loosed guards the endings.
constexpr double LOSS_DELAY = 1.2;  // [s] game time from the last life to the loss panel
}

void GamePlay::Start() {
  TimeBarSCript = GetScene().FindComponent<TimeBar>(tag::TIME_BAR);
  Data = GameData::instance;
  adManager = AdManager::Instance;
  firstTime = true;
  Data->WinState = false;
  // Comes before ChooseImages, whose SetupLevel sets the lives to 0 in Sudden Death and Supreme;
  // the other order would undo that.
  ManageLifeNumber(ExtraLife);
  Data->Answer = {};
  ChooseImages();
  UpdateGuiInfo();
}

void GamePlay::Update() {
  // The cap keeps the count within the goal once the last level is won: with a goal of 5, both 4
  // and 5 levels done show "5/5".
  if (Data->SubMode == GameData::CLASSIC)
    LevelNumber->text = std::to_string(std::min(LevelNumberDisplayed + 1, GoalLevel)) + "/" + std::to_string(GoalLevel);
  else
    LevelNumber->text = std::to_string(LevelDoneInaRow);
  PointNumber->text = "X" + std::to_string(std::max(LifeDisplayed, 0));
}

int GamePlay::Goal() const { return Data->GoalOf(Data->Level[static_cast<size_t>(Data->GameMode)]); }

// In Normal one touch on the odd picture finishes a level; in Reverse both common pictures must be
// touched, with MultiWin remembering the first. Other touches in these modes are wrong, except a
// repeat on a common picture already found.
void GamePlay::ValidTouch(int Touched) {
  const size_t place = static_cast<size_t>(Touched);
  const bool odd = Data->Answer[place];
  const bool classic = Data->SubMode == GameData::CLASSIC;
  // These sub-modes stop and relaunch the clock for each level; the others switch TimerOn off here
  // and on again in TimeGesture.
  const bool per_level_clock = classic || Data->SubMode == GameData::SUDDEN_DEATH;
  auto raise_level = [&] {
    int& level = Data->Level[static_cast<size_t>(Data->GameMode)];
    if (level < GameData::MAX_PLAYER_LEVEL) ++level;
  };
  if (Data->GameMode == GameData::NORMAL && odd) {
    ++LevelDoneInaRow;
    bool win = false;
    if (!per_level_clock) {
      TimeBarSCript->TimerOn = false;
    } else {
      if (!TutorialDone())
        HandsList[place]->SetActive(false);
      else
        TimeBarSCript->StopTimer();
      // Compared before raise_level, because Goal() depends on the player's current level.
      win = classic && LevelDoneInaRow == Goal();
      if (win) raise_level();
    }
    ButtonGesture(false);
    StartSequence(TurnTic(true, Touched, win));
    RefreshBottomBar();
    return;
  }
  if (Data->GameMode == GameData::REVERSE && !odd) {
    // A found picture does not count twice. With common pictures at 0 and 2, touching 0 again
    // changes nothing; touching 2 finishes the level.
    if (ReverseState[place]) return;
    if (MultiWin == 0) {
      ReverseState[place] = true;
      MultiWin = 1;
      HandsList[place]->SetActive(false);
      StartSequence(TurnTic(true, Touched, false));
      return;
    }
    ++LevelDoneInaRow;
    ReverseState[place] = true;
    // Tells FinaliseTIc to build another level. It turns false on a won game, where WinSequence
    // already leads to the next screen.
    bool next = true;
    if (!per_level_clock) {
      ResetGame();
      if (TutorialDone()) TimeBarSCript->TimerOn = false;
    } else {
      if (!TutorialDone())
        HandsList[place]->SetActive(false);
      else
        TimeBarSCript->StopTimer();
      if (!classic) {
        ResetGame();
        TimeBarSCript->StopTimer();
      } else if (LevelDoneInaRow == Goal()) {
        raise_level();
        WinSequence();
        ResetGame();
        next = false;
      } else {
        ResetGame();
      }
    }
    MultiWin = 0;
    ButtonGesture(false);
    StartSequence(TurnTic(true, Touched, next));
    RefreshBottomBar();
    return;
  }
  if (Data->GameMode != GameData::NORMAL && Data->GameMode != GameData::REVERSE) return;
  // A wrong touch: the level goes on.
  StartSequence(TurnTic(false, Touched, false));
  if (Data->Options[GameData::VIBRATION]) GetEngine().GetDevice().Vibrate();
  // RepVibs stays set until a while after a shake, so quick wrong touches do not start overlapping
  // shakes that would save a shifted position as the original.
  if (!RepVibs) StartSequence(ShakeIt());
  // During the tutorial a wrong touch costs no life; an explaining step opens instead, with the
  // level's photographs and answer.
  if (TutorialDone()) {
    ChangeLevelPoint(Data->MalusFalseImage);
  } else if (Node* step = Instantiate(Tuto.name, &GetNode())) {
    if (auto* tuto = step->GetComponent<TutoSTep>()) {
      tuto->ImagesToDisplay = TmpImageName;
      tuto->TutoType =
          Data->GameMode == GameData::NORMAL ? TutoSTep::WRONG_TOUCH_NORMAL : TutoSTep::WRONG_TOUCH_REVERSE;
      tuto->answer = Data->Answer;
    }
  }
}

// Extralife counts in Classic alone: with BeginLifeNumber 3 and Extralife 1, Classic starts with 4
// lives.
void GamePlay::ManageLifeNumber(int Extralife) {
  switch (Data->SubMode) {
    case GameData::CLASSIC:
      Data->LifeNumber = Data->BeginLifeNumber + Extralife;
      break;
    case GameData::TIME_ATTACK:
      Data->LifeNumber = Data->TimeAttackLifeNumber;
      break;
    default:
      Data->LifeNumber = Data->BeginLifeNumber;
      break;  // each level's build then sets 0
  }
}

void GamePlay::ChangeLevelPoint(int Amount) {
  AddSaturating(Data->LifeNumber, Amount);
  if (Data->LifeNumber > 0) return;
  // An overshoot is brought back to zero: 1 life and an amount of -2 end at 0, not -1. The clock
  // and the touches stop at once, while the panel waits for LOSS_DELAY.
  Data->LifeNumber = 0;
  TimeBarSCript->StopTimer();
  ButtonGesture(false);
  Invoke(
      "LoosingSequence", [this] { LoosingSequence(); }, LOSS_DELAY);
}

// The flag differs by mode: in Normal it means the game is won, in Reverse that a level is
// finished. The first common picture of a Reverse level passes false, so nothing is built yet.
void GamePlay::FinaliseTIc(bool win) {
  if (Data->GameMode == GameData::NORMAL) {
    ResetGame();
    if (win)
      WinSequence();
    else
      ChooseImages();
    const bool per_level_clock = Data->SubMode == GameData::CLASSIC || Data->SubMode == GameData::SUDDEN_DEATH;
    if (per_level_clock && TutorialDone()) TimeBarSCript->ResetTimeBar();
  } else if (win) {
    ChooseImages();
  }
}

void GamePlay::LoosingSequence() {
  // Lets the loss panel open once and keeps a win from starting over it. The flag clears when a
  // new level is ready, or in OpenNextScreen after a lost Classic game.
  if (Loosed) return;
  Loosed = true;
  StartSequence(Grow(false));
  ButtonGesture(false);
  TimeBarSCript->ResetTimeBar();
}

void GamePlay::WinSequence() {
  if (Loosed) return;
  // OpenNextScreen reads this to send a won Classic game to the retry menu.
  Data->WinState = true;
  StartSequence(Grow(true));
  ButtonGesture(false);
  if (TutorialDone()) TimeBarSCript->ResetTimeBar();
  // With win true, this turn does not reopen the pictures; it ends in Disapear, which closes the
  // panel and calls OpenNextScreen.
  StartSequence(TurnRepLetterHorizontally(false, true));
}

// Turns the pictures to their card backs, then closes the panel and opens the next screen through
// Disapear.
void GamePlay::EndSequence() { StartSequence(TurnRepLetterHorizontally(true, false)); }

void GamePlay::LaunchDisapear() { StartSequence(Disapear()); }

void GamePlay::OpenNextScreen() {
  // The screens between games are not paused: a pause taken while a won game wound up in real time
  // ends with the game.
  if (BtnBottom* bottom = BottomBar(); bottom && bottom->OnPause) bottom->PauseGame();
  const bool video_ready = adManager && adManager->IsAvailable();
  log::Debug("Data to launch : " + std::to_string(Data->SubMode) + " " + (video_ready ? "True" : "False") + " " +
             std::to_string(LevelNumberDisplayed) + " " + (Loosed ? "True" : "False"));
  // Past this point the game is a lost Classic one, the sole case that can get the video offer,
  // and then with at least one level done.
  if (Data->SubMode != GameData::CLASSIC || Data->WinState) {
    LaunchRetryMenu();
    return;
  }
  Loosed = false;
  // A build without the continue offer goes to the end-of-level screen.
  if (video_ready && LevelNumberDisplayed > 0 && GetEngine().GetTemplates().Has(continueVids.name))
    LaunchContinueVidsMenu();
  else
    LaunchRetryMenu();
}

void GamePlay::LaunchRetryMenu() { Instantiate(Retry.name, &GetNode()); }

void GamePlay::LaunchContinueVidsMenu() { Instantiate(continueVids.name, &GetNode()); }

void GamePlay::retryGame(int Extralife, int ExtraPause, int ExtraNext) {
  Data->WinState = false;
  LevelDoneInaRow = 0;
  ManageLifeNumber(Extralife);
  // The reserves are replaced, not added to, and set before RefreshBottomBar, which arms the
  // buttons from them.
  Data->ItemNext = ExtraNext;
  Data->ItemPause = ExtraPause;
  FirstLaunchTimer = true;
  RefreshBottomBar();
  ResetGame();
  ResetList();
  ChooseImages();
  MultiWin = 0;
  UpdateGuiInfo();
}

// Unlike retryGame, this keeps the levels won in a row, the categories already used and the
// booster reserves.
void GamePlay::ContinuePlaying(int Extralife) {
  MultiWin = 0;  // a common picture of the lost level does not count towards the next
  RefreshBottomBar();
  ManageLifeNumber(Extralife);
  ResetGame();
  ChooseImages();
  UpdateGuiInfo();
}

void GamePlay::UpdateGuiInfo() {
  log::Debug("Inside gui info");
  // Update shows these copies, not the live values. TurnTic calls this after its mark has gone, so
  // the counters change then and not at the touch.
  LifeDisplayed = Data->LifeNumber;
  LevelNumberDisplayed = LevelDoneInaRow;
  const bool shown = TutorialDone();
  if (!shown) log::Debug("Entering Tuto ...");
  for (Node* n : {&TimeBarSCript->GetNode(), hand, lifeNumber, TimerIcon, FndTimebar}) n->SetActive(shown);
  // Must follow the loop, which would otherwise show the lives again in the two sub-modes played
  // without them.
  if (Data->SubMode == GameData::SUDDEN_DEATH || Data->SubMode == GameData::SUPREME) {
    hand->SetActive(false);
    lifeNumber->SetActive(false);
  }
}

BtnBottom* GamePlay::BottomBar() const { return GetScene().FindComponent<BtnBottom>(tag::BOTTOM); }

void GamePlay::RefreshBottomBar() {
  if (BtnBottom* bottom = BottomBar()) bottom->CheckBtnState();
}

void GamePlay::LockOnPause(bool Interact) {
  paused_ = !Interact;
  ShowTouchability();
  FourPics[3]->button()->interactable = true;  // the pause button resumes
}

// LevelDoneInaRow stays as it is, so a skipped level does not count towards the goal. The clock
// stops here, and TimeGesture starts it again after the reveal.
void GamePlay::ButtonNextLevel() {
  MultiWin = 0;  // a common picture of the skipped level does not count towards the next
  TimeBarSCript->StopTimer();
  RefreshBottomBar();
  ResetGame();
  ChooseImages();
}

float GamePlay::GetGoodTimer() const {
  if (Data->SubMode == GameData::TIME_ATTACK || Data->SubMode == GameData::SUPREME)
    return static_cast<float>(Data->TimeAttack);
  // The first bound not below the run picks the time, so the bounds must rise. With bounds
  // starting 5, 10, a run of 6 takes TimerState[1]; a run past the eighth bound keeps the last
  // time.
  for (size_t i = 0; i < 8; ++i)
    if (LevelDoneInaRow <= Data->LevelSTate[i]) return Data->TimerState[i];
  return Data->TimerState[7];
}

void GamePlay::TimeGesture() {
  TimeBarSCript->TimerOn = true;
  TimeBarSCript->TimeLeft = GetGoodTimer();
  const bool per_level_clock = Data->SubMode == GameData::CLASSIC || Data->SubMode == GameData::SUDDEN_DEATH;
  // Outside Classic and Sudden Death the timer is launched once, until retryGame sets
  // FirstLaunchTimer again.
  if (per_level_clock || FirstLaunchTimer) {
    TimeBarSCript->LaunchTimer();
    FirstLaunchTimer = false;
  }
}

}  // namespace plk
