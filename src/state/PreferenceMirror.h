// The copy of part of the progress kept in the stored preferences after every save.
#pragma once

#include "GameData.h"
#include "engine/Services.h"

namespace plk {

// Writes every key, in the mirror's order; booleans as 0 and 1.
void WriteMirror(const GameData& data, Prefs& prefs);
// Lays the keys that exist over `data`, brought into range: how progress comes back when the save
// file is lost.
void ReadMirror(const Prefs& prefs, GameData& data);
// Whether any key of the mirror exists: an empty mirror is a first run's.
bool MirrorHoldsProgress(const Prefs& prefs);

}  // namespace plk
