// The screen between games: its creation, what it shows, the booster loader and where it leads.
#include "Retry.h"

#include <algorithm>

#include "RateMe.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/BonusStrip.h"
#include "game/GamePlay.h"
#include "menus/Info.h"
#include "menus/MenuMain.h"
#include "services/AdManager.h"
#include "services/AnalyticsEvents.h"
#include "state/LoadnSAv.h"
#include "texts/Trad.h"
#include "ui/Names.h"

namespace plk {
namespace {
// Runs the screen shown before a game and between games. Start reads the finished game's result,
// settles buttons, records and texts, and then hands out bonuses. After that Update keeps the
// counters on the labels current, while the booster handlers move items from the reserves in the
// shared GameData to the coming game. Beginning, retrying, continuing or going back to the menu
// ends with this screen destroying its own node.
plk::GamePlay* RunningGame(const Behaviour& from) {
  Node* game = from.FindWithTag(tag::GAME_PLAY);
  return game ? game->GetComponent<plk::GamePlay>() : nullptr;
}
}  // namespace

void Retry::Start() {
  Data = GameData::instance;
  Traduction = Trad::instance;
  adManager = AdManager::Instance;
  // Must come before UpdateUI, which compares LevelDone with the stored record; before a first
  // game it stays 0.
  if (!FromStart)
    if (plk::GamePlay* game = RunningGame(*this)) LevelDone = game->LevelDoneInaRow;
  Extralife = 0;
  // Lives held beyond the starting number, kept for a continue: 5 left from a start of 3 gives 2,
  // and 0 left gives 0 rather than -3.
  LastExtralife = std::max(0, Data->LifeNumber - Data->BeginLifeNumber);
  // Cleared before the two checks below, which read it for the time button and its picture.
  Data->ExtraTime = false;
  CheckButtonStatus();
  CheckTimerstatus();
  // Runs before the bonuses: a trophy found in here sets NewTrophy, which keeps a second strip
  // from opening over the trophy's.
  UpdateUI();
  TradMenu();
  TutorialEndAndBonuses();
}

void Retry::Update() {
  PlayLife->text = "+" + std::to_string(Extralife);
  PlayPause->text = "X" + std::to_string(Data->ItemPause);
  PlayNext->text = "X" + std::to_string(Data->ItemNext);
  ItemLife->text = "X" + std::to_string(Data->ReserveLife);
  ItemTime->text = "X" + std::to_string(Data->ReserveTime);
  ItemPause->text = "X" + std::to_string(Data->ReservePause);
  ItemNext->text = "X" + std::to_string(Data->ReserveNext);
  BonusShop->text = "X" + std::to_string(Data->BonusShop);
}

void Retry::CheckButtonStatus() {
  Life->interactable = Data->ReserveLife > 0;
  Time->interactable = !Data->ExtraTime && Data->ReserveTime > 0;
  Pause->interactable = Data->ReservePause > 0;
  Next->interactable = Data->ReserveNext > 0;
}

void Retry::CheckTimerstatus() { PlayTime->sprite = Data->ExtraTime ? ok : Nok; }

// Three cases: before a game only "Play" is offered; after a special sub-mode the score replaces
// the loader and "Retry" replaces "Play"; after a Classic game the loader stays, with "Continue"
// only if the game was lost and a video is ready.
void Retry::UpdateUI() {
  const bool classic = Data->SubMode == GameData::CLASSIC;
  if (FromStart || !classic) {
    for (Node* n : {ButtonContinue, ButtonRetry, ButtonRate, BtnMail}) n->SetActive(false);
    ButtonBegin->SetActive(true);
    if (!classic) {
      Line0->SetActive(false);
      Line2->SetActive(false);
      ScoreLine->SetActive(true);
      if (!FromStart) {
        ButtonRetry->SetActive(true);
        ButtonBegin->SetActive(false);
      }
    }
  } else {
    ButtonBegin->SetActive(false);
    // Asking also requests a new video when none is loaded.
    if (Data->WinState || !adManager || !adManager->IsAvailable()) ButtonContinue->SetActive(false);
  }

  // The clamp keeps the index at 0 or 1, so a GameMode of 2 would read entry 1.
  const int level = Data->Level[static_cast<size_t>(std::clamp(Data->GameMode, 0, 1))];
  // The rating and rules buttons share one place in the template, so showing one means hiding the
  // other.
  if (level < Data->LaunchRate || Data->Rate) {
    ButtonRate->SetActive(false);
    if (level <= 1) ButtonHowTo->SetActive(true);
  } else if (!FromStart) {
    ButtonRate->SetActive(true);
    ButtonHowTo->SetActive(false);
    BtnMail->SetActive(false);
  }
  CheckNewRecord();
}

void Retry::CheckNewRecord() {
  // The casts to an index are made only once the mode is known to be one that keeps records.
  if (IsSinglePlayerMode(Data->GameMode, Data->SubMode)) {
    const auto m = static_cast<size_t>(Data->GameMode), s = static_cast<size_t>(Data->SubMode);
    if (Data->Record[m][s] < LevelDone) {  // an equal score is no record
      Data->Record[m][s] = LevelDone;
      NvRecord->SetActive(true);
    }
    // Reaching the threshold exactly is enough, and the stored flag keeps the same trophy from
    // being awarded twice.
    if (LevelDone >= Data->UnlockTrophy[m][s] && !Data->TrophyWon[m][s]) {
      Data->TrophyWon[m][s] = true;
      NewTrophy = true;
      OpenStrip(0, true, Data->SubMode);
    }
  }
  SaveState();
}

void Retry::TradMenu() {
  const std::vector<std::string> t = Traduction->TradLoose();
  // A win takes precedence over the welcome, so WinState is tested first.
  Loose->text = Data->WinState ? t[loose::CONGRATULATION] : FromStart ? t[loose::WELCOME] : t[loose::TRY_AGAIN];
  ItemText->text = t[loose::ITEMS_FOR_THE_NEXT_GAME];
  Back->text = t[loose::BACK];
  continueGame->text = t[loose::CONTINUE];
  RetryTxtBtn->text = Data->WinState ? t[loose::PLAY] : t[loose::RETRY];
  BeginText->text = t[loose::PLAY];
  shop->text = t[loose::SHOP];
  Rate->text = t[loose::RATE_FOR_A_BOOSTER];
  if (Data->SubMode != GameData::CLASSIC) {
    Score->text = t[loose::YOUR_SCORE] + std::to_string(LevelDone);
    NewRecord->text = t[loose::NEW_RECORD];
  }
  howtotxt->text = t[loose::HOW_TO_PLAY];
  EmailUs->text = t[loose::SEND_US_A_MESSAGE];
}

// Boosters taken from the reserve for the coming game. A life or time booster loaded and not played
// is used up with the screen; pause and next boosters wait in the record for the next game.
void Retry::BtnLife() {
  // While the hint shows, this switches all the buttons on, so it has to precede
  // CheckButtonStatus, which switches off those with an empty reserve.
  ENdUpTuto();
  if (Data->ReserveLife > 0) {
    --Data->ReserveLife;
    ++Extralife;
    CheckButtonStatus();
  }
  if (Tuto) {  // the tutorial's life is taken: the player is led to the next game
    Tuto = false;
    // Comes last, because the calls above set the same buttons and would undo the lock.
    LockButton();
  }
}

void Retry::BtnMoreTime() {
  ENdUpTuto();
  if (Data->ExtraTime || Data->ReserveTime <= 0) return;  // one time booster per game
  --Data->ReserveTime;
  Data->ExtraTime = true;
  CheckTimerstatus();
  CheckButtonStatus();
}

void Retry::BtnPause() {
  ENdUpTuto();
  if (Data->ReservePause <= 0) return;
  --Data->ReservePause;
  // Counted in two places: ItemPause stays in GameData, while ExtraPause is what a retry hands to
  // the game. From 2 in both, one tap gives 3 in both.
  ++ExtraPause;
  ++Data->ItemPause;
  CheckButtonStatus();
}

void Retry::BtnNext() {
  ENdUpTuto();
  if (Data->ReserveNext <= 0) return;
  --Data->ReserveNext;
  ++Data->ItemNext;
  ++ExtraNext;
  CheckButtonStatus();
}

void Retry::BtnBegin() {
  if (FromStart)
    if (auto* menu = GetScene().FindComponent<plk::MenuMain>(tag::BEGIN_MENU)) menu->DestroyMainMenu();
  // Only the lives need handing over; the time, pause and next boosters are already recorded in
  // GameData.
  if (Node* game = Instantiate(GamePlay.name, &GetNode())) game->GetComponent<plk::GamePlay>()->ExtraLife = Extralife;
  Destroy(&GetNode());
}

// The video comes a moment after it is asked for; until it has closed, its end decides what follows
// and a second tap must not leave the screen it would continue from.
bool Retry::VideoComing() const { return adManager && adManager->ContinuePlay; }

void Retry::BtnRetry() {
  if (VideoComing()) return;
  // Has to run before the play count goes up below: on a stored count of 9 the milestone check
  // must see 9, not 10.
  SendAnalytics();
  if (IsSinglePlayerMode(Data->GameMode, Data->SubMode))
    AddSaturating(Data->PlayNumber[static_cast<size_t>(Data->GameMode)][static_cast<size_t>(Data->SubMode)], 1);
  // A retry reuses the game node still present beneath this screen instead of creating one as
  // BtnBegin does.
  if (plk::GamePlay* game = RunningGame(*this)) game->retryGame(Extralife, ExtraPause, ExtraNext);
  Destroy(&GetNode());
}

void Retry::BtnBackToMain() {
  if (VideoComing()) return;
  if (!FromStart) {  // before a game the main menu is still there beneath
    if (Node* game = FindWithTag(tag::GAME_PLAY)) Destroy(game);
    Instantiate(MenuMain.name, &GetNode());
  }
  Destroy(&GetNode());
}

void Retry::BtnContinue() {
  if (VideoComing()) return;
  if (adManager && adManager->IsAvailable()) {
    // From here VideoComing holds, so further taps on "Retry", "Back" or "Continue" return at
    // once.
    adManager->ContinuePlay = true;
    adManager->FromRetry = true;
    adManager->PlayVideoReward();
  } else {
    WarnCon();  // this screen stays as it is beneath the notice
  }
}

void Retry::WarnCon() {
  if (Node* notice = Instantiate(Info.name, &GetNode()))
    notice->GetComponent<plk::Info>()->TxtTopic = Info::VIDEO_NOT_READY;
}

void Retry::ContinuePlay() {
  SendContinueAnalytics(*Data);
  // Lives loaded on this screen are added to the extra ones left from before: 1 loaded and 2 left
  // gives 3.
  if (plk::GamePlay* game = RunningGame(*this)) game->ContinuePlaying(Extralife + LastExtralife);
  Destroy(&GetNode());
}

void Retry::BtnGoShop() { Instantiate(ShopMenu.name, &GetNode()); }

void Retry::BtnRateMe() {
  // The flag is handed over after creation; GiveBonus clears it before calling this, so a prompt
  // opened by the game earns nothing.
  if (Node* prompt = Instantiate(RateMe.name, &GetNode()))
    prompt->GetComponent<plk::RateMe>()->GiveBonus = GiveRateBonus;
}

void Retry::BtnHowto() { Instantiate(howto.name, &GetNode()); }

void Retry::SendEmail() {
  const std::vector<std::string> mail = Traduction->TradMail();
  GetEngine().GetDevice().OpenURL(FeedbackMailto(FeedbackMail, mail[mail::SUBJECT], mail[mail::BODY]));
}

void Retry::HideRed() { Red->SetActive(false); }

void Retry::HideRate() {
  ButtonRate->SetActive(false);
  ButtonHowTo->SetActive(true);
}

void Retry::SaveState() { LoadnSAv::instance->SaveGame(); }

void Retry::SendAnalytics() {
  if (Data->DebugMode || !Data->EnableAnalytics) return;
  if (!IsSinglePlayerMode(Data->GameMode, Data->SubMode)) return;
  const auto m = static_cast<size_t>(Data->GameMode), s = static_cast<size_t>(Data->SubMode);
  // The count before this press decides.
  if (const std::optional<int> step = ReachMilestone(Data->PalierStatus[m][s], Data->Steps, Data->PlayNumber[m][s])) {
    SendCustomEvent(*Data, ModeEventName(Data->GameMode, Data->SubMode) + " : " + std::to_string(*step));
    // Saved only when a milestone was reached; other retries write nothing here.
    SaveState();
  }
}

// Returns the strip's node so that the caller can set more on it, as GiveTUtoBonus does, or null
// when none was created.
Node* Retry::OpenStrip(int bonus_type, bool trophy, int trophy_type) {
  Node* node = Instantiate(BonusStrip.name, &GetNode());
  if (!node) return nullptr;
  auto* strip = node->GetComponent<plk::BonusStrip>();
  strip->bonusType = bonus_type;
  strip->Trophy = trophy;
  strip->TrophyType = trophy_type;
  return node;
}

std::string FeedbackMailto(const std::string& address, const std::string& subject, const std::string& body) {
  // Spaces, line breaks, "&" or "?" in a text would otherwise end or split the fields of the address.
  const auto encode = [](const std::string& text) {
    static const char* const HEX = "0123456789ABCDEF";
    std::string out;
    // Taken as unsigned bytes: a signed value above 127 would turn negative and index outside HEX.
    // A UTF-8 "é" is two bytes and becomes "%C3%A9".
    for (unsigned char c : text) {
      if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '.' ||
          c == '_' || c == '~') {
        out += static_cast<char>(c);
      } else {
        out += '%';
        // The high four bits give the first digit and the low four the second: "&" is 0x26, hence
        // "%26".
        out += HEX[c >> 4];
        out += HEX[c & 15];
      }
    }
    return out;
  };
  // The address goes in as it stands, so the caller must pass one that needs no encoding.
  return "mailto:" + address + "?subject=" + encode(subject) + "&body=" + encode(body);
}

}  // namespace plk
