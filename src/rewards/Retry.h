// The screen between single-player games: before a Classic game it loads boosters and starts it;
// after a game it shows the result, records and trophies, and offers a continue, a retry, the menu,
// the shop, the rating prompt, the rules and a message to us. It also hands out the tutorial's
// reward and the bonuses, with the hand hint on a booster button.
#pragma once

#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Elements.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "services/ContinuesAfterVideo.h"
#include "state/GameData.h"

namespace plk {

class AdManager;
class Trad;

class Retry : public Behaviour, public ContinuesAfterVideo {
 public:
  static constexpr int LIFE = 0, TIME = 1, PAUSE = 2, NEXT = 3;  // booster kinds

  bool FromStart = false;  // set by the creator: the pre-game screen
  int LevelDone = 0;
  int Extralife = 0;
  int LastExtralife = 0;
  int ExtraPause = 0;
  int ExtraNext = 0;
  bool NewTrophy = false;
  bool Tuto = false;  // a hand hint is showing on a booster button
  bool GiveRateBonus = true;
  int optionToBlink = 0;

  GameData* Data = nullptr;
  Trad* Traduction = nullptr;
  AdManager* adManager = nullptr;
  std::string FeedbackMail;  // a setting

  // Labels.
  Text *Loose = nullptr, *ItemText = nullptr, *PlayLife = nullptr, *PlayPause = nullptr, *PlayNext = nullptr;
  Text *ItemLife = nullptr, *ItemTime = nullptr, *ItemPause = nullptr, *ItemNext = nullptr, *BonusShop = nullptr;
  Text *Back = nullptr, *continueGame = nullptr, *RetryTxtBtn = nullptr, *BeginText = nullptr, *Rate = nullptr;
  Text *shop = nullptr, *Score = nullptr, *NewRecord = nullptr, *howtotxt = nullptr, *EmailUs = nullptr;

  // Booster buttons and the time booster's picture.
  Button *Life = nullptr, *Time = nullptr, *Pause = nullptr, *Next = nullptr;
  Image* PlayTime = nullptr;
  SpriteRef ok, Nok;

  // Parts switched on and off.
  Node *ButtonBegin = nullptr, *ButtonContinue = nullptr, *ButtonRetry = nullptr, *ButtonRate = nullptr;
  Node *ButtonHowTo = nullptr, *BtnMail = nullptr, *Line0 = nullptr, *Line2 = nullptr, *ScoreLine = nullptr;
  Node *NvRecord = nullptr, *Red = nullptr, *HandNext = nullptr;
  std::array<Node*, 4> Hands{};              // by booster kind
  std::vector<Button*> WholeBtn;             // the booster buttons first, then every other button
  std::vector<Button*> ButtonToLock;         // off once the tutorial's life has been taken
  std::array<Node*, 4> StripPos{};           // where a bubble starts, by kind
  std::array<Node*, 4> BtnPos{};             // where it ends
  std::array<Image*, 4> BonusStripImages{};  // what blinks, by kind

  Template GamePlay, MenuMain, ShopMenu, RateMe, BonusStrip, Bubble, howto, Info;

  void Start() override;
  void Update() override;

  // Buttons.
  void BtnBegin();
  void BtnRetry();
  void BtnBackToMain();
  void BtnContinue();
  void BtnLife();
  void BtnMoreTime();
  void BtnPause();
  void BtnNext();
  void BtnGoShop();
  void BtnRateMe();
  void BtnHowto();
  void SendEmail();

  // Called by other screens.
  void ContinuePlay() override;
  void WarnCon();
  void HideRed();
  void HideRate();
  void DisplayHands(int what);
  void SaveState();

  // Creation.
  void CheckButtonStatus();
  void CheckTimerstatus();
  void UpdateUI();
  void CheckNewRecord();
  void TradMenu();

  // Bonuses and the tutorial's end.
  void TutorialEndAndBonuses();
  void GiveTUtoBonus();
  void GiveBonus();
  void ManageExtraLife();
  void ENdUpTuto();
  void LockButton();
  void ManageAllButton(bool interact);
  Sequence BlinkHand(int what);
  Sequence BubblePop(int what);
  Sequence blinkOption();

 private:
  void SendAnalytics();  // the play milestones of a retry
  // A continue's video has been asked for and has not closed yet.
  bool VideoComing() const;
  Node* OpenStrip(int bonus_type, bool trophy, int trophy_type);
};

// The feedback address: "mailto:" with the subject and body percent-encoded.
std::string FeedbackMailto(const std::string& address, const std::string& subject, const std::string& body);

void BuildRetry(Node& root);

}  // namespace plk
