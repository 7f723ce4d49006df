// The copy of part of the progress kept in the stored preferences after every save.
#pragma once

#include "GameData.h"
#include "platform/Services.h"

namespace plk {

// Writes every key, in the mirror's order; booleans as 0 and 1.
void WriteMirror(const GameData& data, Prefs& prefs);
// Lays the keys that exist over `data`: how progress comes back when the save file is lost.
void ReadMirror(const Prefs& prefs, GameData& data);
// Brings values that would index past a table or count below zero back into range.
void ClampProgress(GameData& data);

}  // namespace plk
