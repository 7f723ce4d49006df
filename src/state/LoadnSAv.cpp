// Saving and loading of the progress; the file form is in SaveRecord.cpp, the mirror in
// PreferenceMirror.cpp.
#include "LoadnSAv.h"

#include "PreferenceMirror.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace plk {

LoadnSAv::DataGame LoadnSAv::Capture(const GameData& d) {
  DataGame s;
  s.RGPD = d.RGPD;
  s.AskForRGPD = d.AskForRGPD;
  s.TutoDone = d.Tuto;
  s.UsedBonus = d.UsedBonus;
  s.GoFirstShop = d.GoFirstShop;
  s.PlayerLevel = d.Level;
  s.ReserveLife = d.ReserveLife;
  s.ReserveTime = d.ReserveTime;
  s.ReservePause = d.ReservePause;
  s.ReserveNext = d.ReserveNext;
  s.Records = d.Record;
  s.Trophy = d.TrophyWon;
  s.Rated = d.Rate;
  s.Options = d.Options;
  s.MultiplayerLife = d.MultiPLayerLife;
  s.MultiLevelToWin = d.MultiLevelToWin;
  s.PlayStatus = d.PlayStatus;
  s.PalierStatus = d.PalierStatus;
  s.PlayNumber = d.PlayNumber;
  s.PlayMultiSTatut = d.PlayMultiSTatut;
  s.PlayMultiNumber = d.PlayMultiNumber;
  s.PalierMultiStatus = d.PalierMultiStatus;
  s.UseContinue = d.UseContinue;
  s.UseContinueNumber = d.UseContinueNumber;
  s.ContinuePalier = d.ContinuePalier;
  return s;
}

void LoadnSAv::Apply(const DataGame& s, GameData& d) {
  d.RGPD = s.RGPD;
  d.AskForRGPD = s.AskForRGPD;
  d.Tuto = s.TutoDone;
  d.UsedBonus = s.UsedBonus;
  d.GoFirstShop = s.GoFirstShop;
  d.Level = s.PlayerLevel;
  d.ReserveLife = s.ReserveLife;
  d.ReserveTime = s.ReserveTime;
  d.ReservePause = s.ReservePause;
  d.ReserveNext = s.ReserveNext;
  d.Record = s.Records;
  d.TrophyWon = s.Trophy;
  d.Rate = s.Rated;
  d.Options = s.Options;
  d.MultiPLayerLife = s.MultiplayerLife;
  d.MultiLevelToWin = s.MultiLevelToWin;
  d.PlayStatus = s.PlayStatus;
  d.PalierStatus = s.PalierStatus;
  d.PlayNumber = s.PlayNumber;
  d.PlayMultiSTatut = s.PlayMultiSTatut;
  d.PlayMultiNumber = s.PlayMultiNumber;
  d.PalierMultiStatus = s.PalierMultiStatus;
  d.UseContinue = s.UseContinue;
  d.UseContinueNumber = s.UseContinueNumber;
  d.ContinuePalier = s.ContinuePalier;
  ClampProgress(d);  // a hand-edited or damaged file must not make a level index past its table
}

std::string LoadnSAv::SavePath() const { return GetEngine().GetServices().files->PersistentDataPath() + FILE_NAME; }

void LoadnSAv::SaveGame() {
  GameData& data = *GameData::instance;
  const Services& services = GetEngine().GetServices();
  // Replaced through a temporary file, so a crash leaves the old save or the new one, whole.
  if (!services.files->WriteAtomically(SavePath(), Encode(Capture(data))))
    log::Error("progress not saved; the previous save is kept");
  WriteMirror(data, *services.prefs);
}

void LoadnSAv::LoadGame() {
  GameData& data = *GameData::instance;
  Files& files = *GetEngine().GetServices().files;
  const std::string path = SavePath();
  if (!files.Exists(path)) {
    SaveGame();
    return;
  }
  std::string error;
  std::optional<Bytes> bytes = files.ReadAll(path);
  std::optional<DataGame> saved;
  if (!bytes)
    error = "the file cannot be read";
  else
    saved = Decode(*bytes, error);
  if (saved) {
    Apply(*saved, data);
    return;
  }
  // Keep the damaged file for a look later, never destroy it; go on from what the mirror knows.
  log::Error("save file not used: " + error);
  std::string aside = path + ".bad";
  for (int n = 2; files.Exists(aside); ++n) aside = path + ".bad" + std::to_string(n);
  ReadMirror(*GetEngine().GetServices().prefs, data);
  if (files.Rename(path, aside))
    SaveGame();
  else
    log::Error("the unusable save stays where it is; progress is not saved over it");
}

}  // namespace plk
