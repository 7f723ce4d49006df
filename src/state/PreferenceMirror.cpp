// Preference keys of the progress, one table for both directions.
#include "PreferenceMirror.h"

#include <algorithm>
#include <string>

namespace plk {
namespace {

template <class Data, class Visit>
void ForEachKey(Data& d, Visit&& visit) {
  visit("RGPD", d.RGPD);
  visit("AskForRGPD", d.AskForRGPD);
  for (int i = 0; i < 2; ++i) visit("TutoDone" + std::to_string(i), d.Tuto[i]);
  for (int i = 0; i < 4; ++i) visit("UsedBonus" + std::to_string(i), d.UsedBonus[i]);
  visit("Rate", d.Rate);
  for (int i = 0; i < 3; ++i) visit("Options" + std::to_string(i), d.Options[i]);
  for (int i = 0; i < 2; ++i) visit("PlayerLevel" + std::to_string(i), d.Level[i]);
  visit("ReserveLife", d.ReserveLife);
  visit("ReserveTime", d.ReserveTime);
  visit("ReservePause", d.ReservePause);
  visit("ReserveNext", d.ReserveNext);
  for (int m = 0; m < 2; ++m)
    for (int s = 0; s < 4; ++s) visit("Records" + std::to_string(m) + std::to_string(s), d.Record[m][s]);
  for (int i = 0; i < 2; ++i) visit("MultiplayerLife" + std::to_string(i), d.MultiPLayerLife[i]);
  for (int i = 0; i < 2; ++i) visit("MultiLevelToWin" + std::to_string(i), d.MultiLevelToWin[i]);
}

void AtLeastZero(int& v) { v = std::max(v, 0); }

}  // namespace

void WriteMirror(const GameData& data, Prefs& prefs) {
  ForEachKey(data, [&](const std::string& key, const auto& field) { prefs.SetInt(key, static_cast<int>(field)); });
  prefs.Save();
}

void ReadMirror(const Prefs& prefs, GameData& data) {
  ForEachKey(data, [&](const std::string& key, auto& field) {
    if (!prefs.HasKey(key)) return;
    int value = prefs.GetInt(key);
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, bool>)
      field = value != 0;
    else
      field = value;
  });
  ClampProgress(data);
}

bool MirrorHoldsProgress(const Prefs& prefs) {
  GameData keys_only;
  bool any = false;
  ForEachKey(keys_only, [&](const std::string& key, const auto&) { any = any || prefs.HasKey(key); });
  return any;
}

void ClampProgress(GameData& data) {
  for (int& level : data.Level) level = std::clamp(level, 0, GameData::MAX_PLAYER_LEVEL);
  for (int* v : {&data.ReserveLife, &data.ReserveTime, &data.ReservePause, &data.ReserveNext, &data.PlayMultiNumber,
                 &data.UseContinueNumber})
    AtLeastZero(*v);
  for (auto& row : data.Record)
    for (int& v : row) AtLeastZero(v);
  for (auto& row : data.PlayNumber)
    for (int& v : row) AtLeastZero(v);
  for (int& v : data.MultiPLayerLife) v = std::clamp(v, data.MinLife, data.LifeMax);
  for (int& v : data.MultiLevelToWin) v = std::clamp(v, data.WinhMin, data.WinMax);
}

}  // namespace plk
