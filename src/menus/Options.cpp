// The options panel's rules: switches, two-player settings kept within bounds, saving on close.
#include "Options.h"

#include <string>

#include "MenuMain.h"
#include "engine/Node.h"
#include "state/LoadnSAv.h"
#include "texts/Trad.h"

namespace plk {

// The two pointers are set first because Translate and UpdateUI read through them.
void Options::Start() {
  Data = GameData::instance;
  Traduction = Trad::instance;
  Translate();
  UpdateUI();
}

// Copies the shared values to the labels and switch pictures every frame, so the button handlers
// only change Data and never redraw anything.
void Options::Update() {
  Player1WinTxt->text = std::to_string(Data->MultiLevelToWin[0]);
  Player2WinTxt->text = std::to_string(Data->MultiLevelToWin[1]);
  Player1TouchCountTxt->text = std::to_string(Data->MultiPLayerLife[0]);
  Player2TouchCountTxt->text = std::to_string(Data->MultiPLayerLife[1]);
  for (size_t i = 0; i < OptionIMG.size(); ++i) OptionIMG[i]->sprite = Data->Options[i] ? On : Off;
}

void Options::Translate() {
  const std::vector<std::string> t = Traduction->TradOption();
  Music->text = t[option::MUSIC];
  Sound->text = t[option::SOUND];
  Vibs->text = t[option::VIBRATION];
  Player1Win->text = t[option::PLAYER_1_WINS];
  Player2Win->text = t[option::PLAYER_2_WINS];
  Player1TouchCount->text = t[option::PLAYER_1_TRIES];
  Player2TouchCount->text = t[option::PLAYER_2_TRIES];
}

// A value at or past a bound loses the button that would push it further; the value itself is not
// clamped here.
void Options::UpdateUI() {
  // Only hides: the template shows all eight buttons, and a value already inside its bounds keeps
  // both of its buttons.
  for (size_t p = 0; p < 2; ++p) {
    if (Data->MultiPLayerLife[p] >= Data->LifeMax) ButtonIncrLife[p]->SetActive(false);
    if (Data->MultiPLayerLife[p] <= Data->MinLife) ButtonDecrLIfe[p]->SetActive(false);
    if (Data->MultiLevelToWin[p] >= Data->WinMax) ButtonIncrTouch[p]->SetActive(false);
    if (Data->MultiLevelToWin[p] <= Data->WinhMin) ButtonDecrTouch[p]->SetActive(false);
  }
}

// Flips the stored entry through a reference. The index must be 0 to 2, as the template's three
// rows pass it; the picture follows in the next Update.
void Options::OptionSwitch(int what) {
  bool& option = Data->Options[static_cast<size_t>(what)];
  option = !option;
}

// Steps first, then clamps. If LifeMax were 5, going from 4 to 5 would hide the plus button, and a
// 6 would be pulled back to 5.
void Options::IncreaseLife(int Who) {
  const auto p = static_cast<size_t>(Who);
  Data->MultiPLayerLife[p] += 1;
  // A step up leaves the minimum, so a minus button hidden there has to return.
  ButtonDecrLIfe[p]->SetActive(true);
  if (Data->MultiPLayerLife[p] >= Data->LifeMax) {
    Data->MultiPLayerLife[p] = Data->LifeMax;
    ButtonIncrLife[p]->SetActive(false);
  }
}

void Options::DecreaseLife(int Who) {
  const auto p = static_cast<size_t>(Who);
  Data->MultiPLayerLife[p] -= 1;
  ButtonIncrLife[p]->SetActive(true);
  // Mirrors the upper bound: reaching MinLife hides minus, while the plus button was shown again
  // just above.
  if (Data->MultiPLayerLife[p] <= Data->MinLife) {
    Data->MultiPLayerLife[p] = Data->MinLife;
    ButtonDecrLIfe[p]->SetActive(false);
  }
}

// Same step and clamp as IncreaseLife, but on MultiLevelToWin with WinMax as its bound.
void Options::IncreaseTouch(int Who) {
  const auto p = static_cast<size_t>(Who);
  Data->MultiLevelToWin[p] += 1;
  ButtonDecrTouch[p]->SetActive(true);
  if (Data->MultiLevelToWin[p] >= Data->WinMax) {
    Data->MultiLevelToWin[p] = Data->WinMax;
    ButtonIncrTouch[p]->SetActive(false);
  }
}

void Options::DecreaseTouch(int Who) {
  const auto p = static_cast<size_t>(Who);
  Data->MultiLevelToWin[p] -= 1;
  ButtonIncrTouch[p]->SetActive(true);
  if (Data->MultiLevelToWin[p] <= Data->WinhMin) {
    Data->MultiLevelToWin[p] = Data->WinhMin;
    ButtonDecrTouch[p]->SetActive(false);
  }
}

void Options::QuitOPtion() {
  // The switches and the two-player settings reach the file only here.
  SaveState();
  // Runs before Destroy because it is handed this component; without fromMain the side menus are
  // left alone.
  if (fromMain) ShowMainMenuSides(*this);
  Destroy(&GetNode());
}

void Options::SaveState() { LoadnSAv::instance->SaveGame(); }

}  // namespace plk
