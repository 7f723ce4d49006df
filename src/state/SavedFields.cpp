// The range check of the saved progress, one rule per field of the table.
#include "SavedFields.h"

#include <algorithm>

namespace plk {

void BringSavedFieldsIntoRange(GameData& data) {
  ForEachSavedField([&](const auto& saved) {
    ForEachEntry(data.*saved.field, [&](auto& entry, const std::string&) {
      if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, int>)
        entry = std::clamp(entry, saved.range.lowest.Of(data), saved.range.highest.Of(data));
    });
  });
}

}  // namespace plk
