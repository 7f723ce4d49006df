// Saving and loading of the progress; the file form is in SaveRecord.cpp, the mirror in
// PreferenceMirror.cpp, the fields they hold in SavedFields.h.
#include "LoadnSAv.h"

#include "PreferenceMirror.h"
#include "SaveRecord.h"
#include "SavedFields.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace plk {

LoadnSAv::DataGame LoadnSAv::Capture(const GameData& d) {
  DataGame s;
  ForEachSavedField([&](const auto& saved) { s.*saved.member = d.*saved.field; });
  return s;
}

void LoadnSAv::Apply(const DataGame& s, GameData& d) {
  ForEachSavedField([&](const auto& saved) { d.*saved.field = s.*saved.member; });
  BringSavedFieldsIntoRange(d);
}

std::string LoadnSAv::SavePath() const { return GetEngine().GetServices().files->PersistentDataPath() + FILE_NAME; }

namespace {
// Under the first ".bad" name still free, so an earlier one is never replaced.
bool KeepAside(Files& files, const std::string& path) {
  std::string aside = path + ".bad";
  for (int n = 2; files.Exists(aside); ++n) aside = path + ".bad" + std::to_string(n);
  return files.Rename(path, aside);
}
}  // namespace

void LoadnSAv::SaveGame() {
  GameData& data = *GameData::instance;
  const Services& services = GetEngine().GetServices();
  // An unusable save the folder would not let go at start-up (read-only then) still must not be
  // written over: each save tries again to set it aside first.
  if (unusable_in_place_)
    unusable_in_place_ = services.files->Exists(SavePath()) && !KeepAside(*services.files, SavePath());
  if (unusable_in_place_)
    log::Error("progress not saved; the unusable save cannot be kept aside and stays where it is");
  // Replaced through a temporary file, so a crash leaves the old save or the new one, whole.
  else if (!services.files->WriteAtomically(SavePath(), save_record::Encode(Capture(data))))
    log::Error("progress not saved; the previous save is kept");
  WriteMirror(data, *services.prefs);
}

LoadnSAv::Found LoadnSAv::ReadProgress(const Files& files, const Prefs& prefs, const std::string& save_path,
                                       GameData& data) {
  if (!files.Exists(save_path)) {
    if (!MirrorHoldsProgress(prefs)) return Found::NOTHING;
    // Only the mirror is left: writing the defaults now would lose it too.
    log::Warn("no save file; the progress comes back from the preference mirror");
  } else {
    std::string error;
    std::optional<Bytes> bytes = files.ReadAll(save_path);
    std::optional<DataGame> saved;
    if (!bytes)
      error = "the file cannot be read";
    else
      saved = save_record::Decode(*bytes, error);
    if (saved) {
      Apply(*saved, data);
      return Found::SAVE;
    }
    log::Error("save file not used: " + error);
  }
  ReadMirror(prefs, data);
  return Found::MIRROR;
}

void LoadnSAv::LoadGame() {
  loaded_ = true;
  const Services& services = GetEngine().GetServices();
  const std::string path = SavePath();
  if (ReadProgress(*services.files, *services.prefs, path, *GameData::instance) == Found::SAVE) return;
  // Whatever stands under the save's name unused (a damaged file, a folder, a link) is kept for a
  // look later, never destroyed; the progress found is written at once.
  unusable_in_place_ = services.files->Exists(path);
  SaveGame();
}

void LoadnSAv::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus && loaded_) SaveGame();
}

}  // namespace plk
