// Main menu actions: mode and sub-mode choice, the panels' states, labels, trophies, first-play events.
#include "MenuMain.h"

#include <algorithm>

#include "HowToPlay.h"
#include "Info.h"
#include "Options.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "rewards/Retry.h"
#include "services/AnalyticsEvents.h"
#include "state/LoadnSAv.h"
#include "texts/Trad.h"
#include "ui/Names.h"

namespace plk {

// Turns the main menu's button presses into a mode and sub-mode in the shared `GameData`, then
// opens the matching screen. A mode button stores `GameMode` and swaps the panels; a sub-mode
// button stores `SubMode`, and only then come analytics and the launch, because the single-player
// event is named from both values. The shared data and texts are fetched first, since labels,
// records and trophies are filled from them.
void MenuMain::Start() {
  Data = GameData::instance;
  Traduction = Trad::instance;
  TradMenu();
  UpdateTrophy();
}

// The back button belongs to every state but the idle one.
void MenuMain::Update() {
  BackBtn->SetActive(Line1->ActiveSelf() || Line3->ActiveSelf() || RecordMiddle->ActiveSelf());
}

void MenuMain::SelectModeButton(const Button* selected) {
  // `nullptr` matches none of the four, so the call from `BtnBack` makes them all touchable again.
  for (Button* b : {NormalBtn, ReverseBtn, MultiBtn, RecordsBtn}) b->interactable = b != selected;
}

void MenuMain::BtnNormal() {
  // Set before `DisplaySubMode`, which picks the panel's title from `GameMode`.
  Data->GameMode = GameData::NORMAL;
  DisplaySubMode(true);
  SelectModeButton(NormalBtn);
}

void MenuMain::BtnReverse() {
  Data->GameMode = GameData::REVERSE;
  if (!Data->Tuto[GameData::REVERSE]) {  // the Reverse tutorial game, straight away
    // No sub-mode panel is shown on this path, so the sub-mode is set here; `SendAnalytics` reads
    // it on the way into the game.
    Data->SubMode = GameData::CLASSIC;
    DirecGame();
    return;
  }
  DisplaySubMode(true);
  SelectModeButton(ReverseBtn);
}

void MenuMain::BtnMulti() {
  Data->GameMode = GameData::TWO_PLAYER;
  displaySubMulti(true);
  ShowHideSideMenu(false);
  SelectModeButton(MultiBtn);
}

void MenuMain::BtnRecord() {
  // Closing the sub-mode panel shows the side menus again, `MiddleInfo` included, so
  // `DisplayRecords(true)` has to come later to hide `MiddleInfo`.
  DisplaySubMode(false);
  displaySubMulti(false);
  DisplayRecords(true);
  SelectModeButton(RecordsBtn);
}

void MenuMain::BtnBack() {
  DisplaySubMode(false);
  displaySubMulti(false);
  SelectModeButton(nullptr);
  // `DisplaySubMode(false)` shows the side menus but leaves the records panel as it is, so it is
  // closed here.
  RecordMiddle->SetActive(false);
}

void MenuMain::Btnclassic() {
  Data->SubMode = GameData::CLASSIC;
  SendAnalytics();
  PlayGame();
}

void MenuMain::BtnTimeAtack() {
  Data->SubMode = GameData::TIME_ATTACK;
  DirecGame();
}

void MenuMain::BtnSuddenDeath() {
  Data->SubMode = GameData::SUDDEN_DEATH;
  DirecGame();
}

void MenuMain::BtnSuprem() {
  Data->SubMode = GameData::SUPREME;
  DirecGame();
}

void MenuMain::BtnMultiLocal() {
  Data->SubMode = GameData::LOCAL;
  SendMultiAnalytics();
  PlayMulti();
}

void MenuMain::BtnOption() {
  ShowHideSideMenu(false);
  if (Node* screen = Instantiate(OptionMenu.name, &GetNode())) screen->GetComponent<Options>()->fromMain = true;
}

void MenuMain::BtnHowto() {
  ShowHideSideMenu(false);
  if (Node* screen = Instantiate(HowToMenu.name, &GetNode())) screen->GetComponent<HowToPlay>()->fromMain = true;
}

void MenuMain::BtnCredit() {
  ShowHideSideMenu(false);
  if (Node* screen = Instantiate(CreditMenu.name, &GetNode())) {
    auto* info = screen->GetComponent<Info>();
    // The notice's `Start` picks its message by `TxtTopic`, so the topic has to be in place before
    // that runs.
    info->TxtTopic = Info::CREDITS;
    info->fromMain = true;
  }
}

void MenuMain::ShowtrophyMenu() { Instantiate(TrophyMenu.name, &GetNode()); }

void MenuMain::BtnQuit() { GetEngine().GetDevice().Quit(); }

// The caller must have set `SubMode`. The game is opened from this node, so the node is destroyed
// last.
void MenuMain::DirecGame() {
  SendAnalytics();
  Instantiate(GamePLayScene.name, &GetNode());
  Destroy(&GetNode());
}

void MenuMain::PlayGame() {
  if (Node* screen = Instantiate(LooseMenu.name, &GetNode())) screen->GetComponent<Retry>()->FromStart = true;
}

void MenuMain::PlayMulti() {
  Instantiate(Multi.name, &GetNode());
  Destroy(&GetNode());
}

void MenuMain::DestroyMainMenu() { Destroy(&GetNode()); }

void MenuMain::ShowHideSideMenu(bool visible) {
  LeftMenu->SetActive(visible);
  RightMenu->SetActive(visible);
  MiddleInfo->SetActive(visible);
  // Hiding the sides also closes the records and unlocks their button; showing the sides touches
  // neither.
  if (!visible) {
    RecordMiddle->SetActive(false);
    RecordsBtn->interactable = true;
  }
}

void MenuMain::DisplaySubMode(bool visible) {
  if (Data->GameMode == GameData::NORMAL) TitleSolo->text = sTitleSoloNormal;
  if (Data->GameMode == GameData::REVERSE) TitleSolo->text = sTitleSoloReverse;
  if (visible) {
    Line1->SetActive(true);
    Line3->SetActive(false);
    DisplayRecords(false);
    ShowHideSideMenu(false);
  } else {
    Line1->SetActive(false);
    ShowHideSideMenu(true);
  }
}

void MenuMain::DisplayRecords(bool visible) {
  if (visible) {
    RecordMiddle->SetActive(true);
    MiddleInfo->SetActive(false);
  } else {
    RecordMiddle->SetActive(false);
  }
}

void MenuMain::displaySubMulti(bool visible) {
  if (visible) {
    Line1->SetActive(false);
    Line3->SetActive(true);
    RecordMiddle->SetActive(false);
    DisplayRecords(false);
  } else {
    Line3->SetActive(false);
  }
}

void MenuMain::TradMenu() {
  const std::vector<std::string> t = Traduction->TradBegin();
  Normal->text = RSolo->text = Trophysolo->text = sTitleSoloNormal = t[begin::NORMAL];
  MultiPlayer->text = TitleMulti->text = t[begin::MULTIPLAYER];
  Option->text = t[begin::OPTION];
  credit->text = t[begin::CREDITS];
  Quit->text = t[begin::QUIT];
  classic->text = t[begin::CLASSIC];
  TimeAttack->text = t[begin::TIME_ATTACK];
  SuddenDeath->text = t[begin::SUDDEN_DEATH];
  Supreme->text = t[begin::SUPREM];
  Local->text = t[begin::LOCAL];
  Online->text = t[begin::WORLD];
  Back->text = t[begin::BACK];
  Reverse->text = Rreverse->text = TrophyReverse->text = sTitleSoloReverse = t[begin::REVERSE];
  HowToText->text = t[begin::HOW_TO_PLAY];
  TitleInfo->text = t[begin::INFORMATION];
  TitleInfoNormal->text = t[begin::NORMAL_MODE];
  TitleinfoReverse->text = t[begin::REVERSE_MODE];
  trophy->text = t[begin::YOUR_TROPHIES];
  yourtrophys->text = t[begin::TROPHY];

  // Trophies are won at different numbers of levels depending on the mode: the line gives the range,
  // and the trophy screen gives each one.
  int fewest = Data->UnlockTrophy[0][0], most = fewest;
  // Both limits start from the first entry, so they are real thresholds: rows {5, 10} and {8, 20}
  // would give 5–20.
  for (const auto& row : Data->UnlockTrophy)
    for (int threshold : row) {
      fewest = std::min(fewest, threshold);
      most = std::max(most, threshold);
    }
  HowToWinTrophy->text =
      Substitute(t[begin::HOW_TO_WIN_A_TROPHY], std::to_string(fewest) + "\u2013" + std::to_string(most));

  const std::array<Text*, 4> normal_records{soloClassic, solotimeAttack, SoloSuddenDeath, SoloSuprem};
  const std::array<Text*, 4> reverse_records{ReverseClassic, ReverseTimeAttack, ReverseSuddenDeath, ReverseSuprem};
  // One index serves both tables: the four sub-mode names must be consecutive texts from
  // `begin::CLASSIC`, in the same order as the columns of `Record`. Row 0 is Normal and row 1
  // Reverse.
  for (size_t s = 0; s < 4; ++s) {
    normal_records[s]->text = t[begin::CLASSIC + s] + ":" + std::to_string(Data->Record[0][s]) + " " + t[begin::LEVELS];
    reverse_records[s]->text =
        t[begin::CLASSIC + s] + ":" + std::to_string(Data->Record[1][s]) + " " + t[begin::LEVELS];
  }

  const auto level_lines = [&](int mode) {
    const int level = Data->Level[static_cast<size_t>(mode)];
    return Substitute(t[begin::YOU_ARE_LEVEL], std::to_string(level)) + "\n" +
           Substitute(t[begin::LEVELS_IN_A_ROW_TO_GO_UP], std::to_string(Data->GoalOf(level)));
  };
  InfoNormal->text = level_lines(GameData::NORMAL);
  // At Reverse level 0 the invitation replaces the level lines; from level 1 on, both modes read
  // alike.
  Inforeverse->text = Data->Level[GameData::REVERSE] < 1 ? t[begin::TRY_REVERSE_MODE] : level_lines(GameData::REVERSE);
}

void MenuMain::UpdateTrophy() {
  for (size_t s = 0; s < NormalTRophySprite.size(); ++s) {
    // A won trophy shows the sprite of its own index, any other the one at index 4. `TrophySprite`
    // therefore needs at least five entries, and the Reverse list must be as long as the Normal
    // one.
    NormalTRophySprite[s]->sprite = TrophySprite[Data->TrophyWon[0][s] ? s : 4];
    ReverseTRophySprite[s]->sprite = TrophySprite[Data->TrophyWon[1][s] ? s : 4];
  }
}

void MenuMain::SendAnalytics() {
  if (Data->DebugMode || !Data->EnableAnalytics) return;
  if (!IsSinglePlayerMode(Data->GameMode, Data->SubMode)) return;  // no flag to keep it once
  // A reference, so setting `played` changes the stored flag. The mode check above has to come
  // first because both values are used as indices.
  bool& played = Data->PlayStatus[static_cast<size_t>(Data->GameMode)][static_cast<size_t>(Data->SubMode)];
  if (played) return;
  played = true;
  SendCustomEvent(*Data, ModeEventName(Data->GameMode, Data->SubMode));
  SaveState();
}

void MenuMain::SendMultiAnalytics() {
  // The same gate as every other event: the counters move only when their events can be sent.
  if (Data->DebugMode || !Data->EnableAnalytics) return;
  // The first game only sets the flag and sends its own event; counting starts with the second, so
  // five games from a zero counter leave it at 4.
  if (!Data->PlayMultiSTatut) {
    Data->PlayMultiSTatut = true;
    SendCustomEvent(*Data, "Play Multi");
    SaveState();
    return;
  }
  AddSaturating(Data->PlayMultiNumber, 1);
  if (const std::optional<int> step = ReachMilestone(Data->PalierMultiStatus, Data->Steps, Data->PlayMultiNumber)) {
    SendCustomEvent(*Data, "Multi : " + std::to_string(*step));
    SaveState();
  }
}

void MenuMain::SaveState() { LoadnSAv::instance->SaveGame(); }

// Called by screens as they close; does nothing when the scene holds no main menu.
void ShowMainMenuSides(const Behaviour& closing) {
  if (MenuMain* main = closing.GetScene().FindComponent<MenuMain>(tag::BEGIN_MENU)) main->ShowHideSideMenu(true);
}

}  // namespace plk
