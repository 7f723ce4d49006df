// The one shared record of the game: tuning values, configuration, progress, catalogue and the
// state of the game being played. Screens read and write its fields directly.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Saturating.h"  // how the counters below are added to
#include "engine/Behaviour.h"

namespace plk {

// A category's items: one row per item, four photo names per row.
using ItemGrid = std::vector<std::array<std::string, 4>>;

// Grids of progress are indexed [game mode 0..1][sub-mode 0..3].
template <class T>
using ModeGrid = std::array<std::array<T, 4>, 2>;

class GameData : public LongLived<GameData> {
 public:
  // Index conventions.
  static constexpr int NORMAL = 0, REVERSE = 1, TWO_PLAYER = 2;                                 // GameMode
  static constexpr int CLASSIC = 0, TIME_ATTACK = 1, SUDDEN_DEATH = 2, SUPREME = 3, LOCAL = 4;  // SubMode
  static constexpr int LIFE = 0, TIME = 1, PAUSE = 2, NEXT = 3;                                 // booster kind
  static constexpr int MUSIC = 0, SOUND = 1, VIBRATION = 2;                                     // option
  static constexpr int MAX_PLAYER_LEVEL = 17;

  // --- Tuning values: set here, never saved, never changed while the game runs.
  int BeginLifeNumber = 2;
  int TimeAttackLifeNumber = 3;
  int TimeAttack = 60;  // [s]
  std::array<int, 17> LevelToWin{1, 3, 5, 8, 10, 12, 18, 22, 25, 30, 40, 55, 70, 100, 150, 200, 300};
  std::array<float, 9> TimerState{10.0f, 9.0f, 8.0f, 7.0f, 6.0f, 5.0f, 4.0f, 3.0f, 2.0f};  // [s]
  std::array<int, 9> LevelSTate{5, 10, 15, 20, 25, 30, 35, 40, 45};
  int LifeMax = 99;
  int MinLife = 1;
  int WinMax = 99;
  int WinhMin = 5;
  ModeGrid<int> UnlockTrophy{{{750, 150, 450, 250}, {500, 120, 400, 200}}};
  int RateBonusAmount = 3;
  int LaunchRate = 5;
  int minLvlToLaunchRate = 10;
  int TutoBonusToGive = 1;
  int FreeLifeAmount = 1;
  int RewardLifeAmount = 1;
  int RewardTimeAmount = 1;
  int RewardPauseAmount = 1;
  int RewardNextAmount = 1;
  std::array<int, 4> Steps{5, 25, 50, 100};
  int MaxTry = 5;
  int StartGroup = 0;

  // --- Configuration: set from the build settings when the record is created.
  bool DebugMode = false;
  bool EnableAnalytics = false;
  std::string AndroidRateURL;
  std::string IOsRateURL;
  std::string RGPDURL;
  int MalusFalseImage = 0;

  // --- Progress: saved and loaded.
  bool RGPD = false;
  bool AskForRGPD = false;
  std::array<bool, 2> Tuto{};
  std::array<bool, 4> UsedBonus{};
  bool GoFirstShop = false;
  std::array<int, 2> Level{};
  int ReserveLife = 0;
  int ReserveTime = 0;
  int ReservePause = 0;
  int ReserveNext = 0;
  ModeGrid<int> Record{};
  ModeGrid<bool> TrophyWon{};
  bool Rate = false;
  std::array<bool, 4> Options{};
  std::array<int, 2> MultiPLayerLife{2, 2};
  std::array<int, 2> MultiLevelToWin{10, 10};
  ModeGrid<bool> PlayStatus{};
  ModeGrid<std::array<bool, 4>> PalierStatus{};
  ModeGrid<int> PlayNumber{};
  bool PlayMultiSTatut = false;
  int PlayMultiNumber = 0;
  std::array<bool, 4> PalierMultiStatus{};
  bool UseContinue = false;
  int UseContinueNumber = 0;
  std::array<bool, 4> ContinuePalier{};

  // --- Picture catalogue: filled once at start-up.
  std::array<std::string, 11> CategorieList{"Fruits",  "Legumes", "Plats",  "Boisson",  "Epices",     "Vehicules",
                                            "Animaux", "Lieu",    "Objets", "Couleurs", "CouleursBis"};
  std::map<std::string, ItemGrid> ItemList;
  std::map<std::string, int> ItemTrad;
  ItemGrid ImageList;

  // --- State of the current game: not saved.
  int GameMode = 0;
  int SubMode = 0;
  int LifeNumber = 0;
  std::array<bool, 3> Answer{};
  bool WinState = false;
  int ItemPause = 0;
  int ItemNext = 0;
  bool ExtraTime = false;
  int BonusShop = 0;
  bool BonusLife = false;
  int BonusToGive = 0;
  int RewardedItemToGive = 0;
  bool AldreaDyLaunchRate = false;
  bool SHowHands = false;

  // Levels to win in a row to rise from `player_level`; level 17 keeps the last goal.
  int GoalOf(int player_level) const;
};

}  // namespace plk
