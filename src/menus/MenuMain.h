// The main menu: choose Normal, Reverse or two players and a sub-mode; see the records, trophies and
// player levels; open the options, rules, credits and trophy screens; quit.
#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Elements.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "state/GameData.h"

namespace plk {

class Trad;

class MenuMain : public Behaviour {
 public:
  GameData* Data = nullptr;
  Trad* Traduction = nullptr;

  // Captions and labels.
  Text *Normal = nullptr, *Reverse = nullptr, *MultiPlayer = nullptr, *Back = nullptr;
  Text *classic = nullptr, *TimeAttack = nullptr, *SuddenDeath = nullptr, *Supreme = nullptr;
  Text *Local = nullptr, *Online = nullptr, *Option = nullptr, *credit = nullptr, *Quit = nullptr;
  Text *RSolo = nullptr, *Rreverse = nullptr;
  Text *soloClassic = nullptr, *solotimeAttack = nullptr, *SoloSuddenDeath = nullptr, *SoloSuprem = nullptr;
  Text *ReverseClassic = nullptr, *ReverseTimeAttack = nullptr, *ReverseSuddenDeath = nullptr, *ReverseSuprem = nullptr;
  Text *Trophysolo = nullptr, *TrophyReverse = nullptr, *HowToWinTrophy = nullptr;
  Text *TitleSolo = nullptr, *TitleMulti = nullptr;
  Text *HowToText = nullptr, *TitleInfo = nullptr, *TitleInfoNormal = nullptr, *TitleinfoReverse = nullptr;
  Text *InfoNormal = nullptr, *Inforeverse = nullptr, *trophy = nullptr, *yourtrophys = nullptr;

  std::array<SpriteRef, 5> TrophySprite;  // 0..3 by sub-mode; 4 a trophy not yet won
  std::array<Image*, 4> NormalTRophySprite{};
  std::array<Image*, 4> ReverseTRophySprite{};

  Template GamePLayScene, LooseMenu, Multi, OptionMenu, CreditMenu, HowToMenu, TrophyMenu;

  Node* Line1 = nullptr;         // the sub-mode row of Normal or Reverse
  Node* Line3 = nullptr;         // the two-player row
  Node* RecordMiddle = nullptr;  // the records panel
  Node* MiddleInfo = nullptr;    // player level and goal of each mode
  Node *LeftMenu = nullptr, *RightMenu = nullptr;
  Button *NormalBtn = nullptr, *ReverseBtn = nullptr, *MultiBtn = nullptr, *RecordsBtn = nullptr;
  Node* BackBtn = nullptr;

  std::string sTitleSoloNormal, sTitleSoloReverse;

  void Start() override;
  void Update() override;

  // Buttons.
  void BtnNormal();
  void BtnReverse();
  void BtnMulti();
  void BtnRecord();
  void BtnBack();
  void Btnclassic();
  void BtnTimeAtack();
  void BtnSuddenDeath();
  void BtnSuprem();
  void BtnMultiLocal();
  void BtnMultiOnline() {}  // no online play
  void BtnOption();
  void BtnHowto();
  void BtnCredit();
  void ShowtrophyMenu();
  void BtnQuit();

  // Leaving for a game.
  void DirecGame();
  void PlayGame();
  void PlayMulti();
  void DestroyMainMenu();

  // Panels.
  void ShowHideSideMenu(bool visible);
  void DisplaySubMode(bool visible);
  void DisplayRecords(bool visible);
  void displaySubMulti(bool visible);

  void TradMenu();
  void UpdateTrophy();
  void SendAnalytics();
  void SendMultiAnalytics();
  void SaveState();

 private:
  // Makes `selected` (or none) the one mode button that cannot be touched.
  void SelectModeButton(const Button* selected);
};

// Shows the main menu's side menus again, when a screen opened from it closes.
void ShowMainMenuSides(const Behaviour& closing);

void BuildMenuMain(Node& root);

}  // namespace plk
