// The save component: writes the player's progress to "Plinketo.dat" (one MS-NRBF record that .NET
// reads too) and mirrors part of it into the stored preferences; reads it back at start-up.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "GameData.h"
#include "engine/Behaviour.h"
#include "engine/Services.h"

namespace plk {

class LoadnSAv : public LongLived<LoadnSAv> {
 public:
  // The record written to the file, members in this order; SavedFields.h says where each comes from.
  struct DataGame {
    bool RGPD = false;
    bool AskForRGPD = false;
    std::array<bool, 2> TutoDone{};
    std::array<bool, 4> UsedBonus{};
    bool GoFirstShop = false;
    std::array<int, 2> PlayerLevel{};
    int ReserveLife = 0;
    int ReserveTime = 0;
    int ReservePause = 0;
    int ReserveNext = 0;
    ModeGrid<int> Records{};
    ModeGrid<bool> Trophy{};
    bool Rated = false;
    std::array<bool, 4> Options{};
    std::array<int, 2> MultiplayerLife{};
    std::array<int, 2> MultiLevelToWin{};
    ModeGrid<bool> PlayStatus{};
    ModeGrid<std::array<bool, 4>> PalierStatus{};
    ModeGrid<int> PlayNumber{};
    bool PlayMultiSTatut = false;
    int PlayMultiNumber = 0;
    std::array<bool, 4> PalierMultiStatus{};
    bool UseContinue = false;
    int UseContinueNumber = 0;
    std::array<bool, 4> ContinuePalier{};

    bool operator==(const DataGame&) const = default;
  };

  static constexpr const char* FILE_NAME = "/Plinketo.dat";

  // Writes the file from the shared record, then the preference mirror.
  void SaveGame();
  // Reads the file into the shared record, or writes one when there is none. A file that cannot be
  // used is kept aside as "Plinketo.dat.bad" and the game goes on from the defaults with the
  // preference mirror laid over them; so does a lost file, when the mirror still holds progress.
  void LoadGame();
  // Going to the background saves, since a phone may end the application there without a word:
  // what the player changed since the last save (an option on a panel still open) is kept.
  void OnApplicationPause(bool pauseStatus) override;

  std::string SavePath() const;

  // The record from the shared record's progress, and back (brought into range); the file form of the
  // record is in SaveRecord.h.
  static DataGame Capture(const GameData& data);
  static void Apply(const DataGame& saved, GameData& data);

  // Where a start finds the progress.
  enum class Found {
    SAVE,     // the file, read whole
    NOTHING,  // neither the file nor the mirror: a first run, the defaults
    MIRROR,   // the defaults with the mirror laid over them: the file is lost or unusable
  };
  // Reads the progress of `save_path` into `data` as a start does, changing nothing on disk: what the
  // start then writes or sets aside is up to the caller.
  static Found ReadProgress(const Files& files, const Prefs& prefs, const std::string& save_path, GameData& data);

 private:
  bool unusable_in_place_ = false;  // an unusable save not yet set aside: nothing may replace it
  // Until the progress is read, the record holds the defaults, which a save would write over it.
  bool loaded_ = false;
};

}  // namespace plk
