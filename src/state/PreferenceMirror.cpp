// Preference keys of the progress, taken from the table of saved fields, for both directions.
#include "PreferenceMirror.h"

#include <string>
#include <type_traits>

#include "SavedFields.h"

namespace plk {
namespace {

// Calls `visit(key, entry)` for every key of the mirror, in the mirror's order: the table's fields
// by their place in it, each one's entries in turn.
template <class Data, class Visit>
void ForEachKey(Data& d, Visit&& visit) {
  for (int place = 1, found = 1; found; ++place) {
    found = 0;
    ForEachSavedField([&](const auto& saved) {
      if (saved.mirror.place != place) return;
      ++found;
      int keys_left = saved.mirror.entries;
      ForEachEntry(d.*saved.field, [&](auto& entry, const std::string& indices) {
        if (keys_left-- > 0) visit(saved.MirrorKey() + indices, entry);
      });
    });
  }
}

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
  BringSavedFieldsIntoRange(data);
}

bool MirrorHoldsProgress(const Prefs& prefs) {
  GameData keys_only;
  bool any = false;
  ForEachKey(keys_only, [&](const std::string& key, const auto&) { any = any || prefs.HasKey(key); });
  return any;
}

}  // namespace plk
