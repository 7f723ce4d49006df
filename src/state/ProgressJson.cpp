// JSON writing of the progress fields; nested arrays become nested JSON arrays.
#include "ProgressJson.h"

#include <type_traits>

namespace plk {
namespace {

void Put(std::string& out, bool b) { out += b ? "true" : "false"; }
void Put(std::string& out, int i) { out += std::to_string(i); }
template <class T, size_t N>
void Put(std::string& out, const std::array<T, N>& a) {
  out += '[';
  for (size_t i = 0; i < N; ++i) {
    if (i) out += ',';
    Put(out, a[i]);
  }
  out += ']';
}

}  // namespace

std::string ProgressJson(const GameData& d) {
  std::string out = "{";
  bool first = true;
  auto field = [&](const char* name, const auto& value) {
    out += first ? "\n  \"" : ",\n  \"";
    first = false;
    out += name;
    out += "\": ";
    Put(out, value);
  };
  field("RGPD", d.RGPD);
  field("AskForRGPD", d.AskForRGPD);
  field("Tuto", d.Tuto);
  field("UsedBonus", d.UsedBonus);
  field("GoFirstShop", d.GoFirstShop);
  field("Level", d.Level);
  field("ReserveLife", d.ReserveLife);
  field("ReserveTime", d.ReserveTime);
  field("ReservePause", d.ReservePause);
  field("ReserveNext", d.ReserveNext);
  field("Record", d.Record);
  field("TrophyWon", d.TrophyWon);
  field("Rate", d.Rate);
  field("Options", d.Options);
  field("MultiPLayerLife", d.MultiPLayerLife);
  field("MultiLevelToWin", d.MultiLevelToWin);
  field("PlayStatus", d.PlayStatus);
  field("PalierStatus", d.PalierStatus);
  field("PlayNumber", d.PlayNumber);
  field("PlayMultiSTatut", d.PlayMultiSTatut);
  field("PlayMultiNumber", d.PlayMultiNumber);
  field("PalierMultiStatus", d.PalierMultiStatus);
  field("UseContinue", d.UseContinue);
  field("UseContinueNumber", d.UseContinueNumber);
  field("ContinuePalier", d.ContinuePalier);
  out += "\n}\n";
  return out;
}

}  // namespace plk
