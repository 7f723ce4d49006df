// Files and Prefs on a real file system, shared by the desktop backend and the headless one.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include "backends/shared/BackendSide.h"

#include "engine/Services.h"

namespace plk {

// The most the game reads of one file: a hand-made or damaged file is refused, not loaded whole.
constexpr std::size_t OWN_FILE_LIMIT = 64 * 1024;          // [bytes] the save, its mirror, the preferences
constexpr std::size_t PHOTOGRAPH_LIMIT = 2 * 1024 * 1024;  // [bytes] a packaged photograph or picture
constexpr std::size_t FONT_LIMIT = 16 * 1024 * 1024;       // [bytes] a bundled font

// Writes `content` to `path` so that a crash leaves either the old file or the new one whole. The
// content goes to a fresh, uniquely named file beside `path` (mode 0600), never through a planted name.
bool WriteFileAtomically(const std::string& path, const Bytes& content);
// The whole regular file at `path`, if it is at most `max_bytes` long. Symbolic links, folders, FIFOs
// and devices are refused without waiting on them; a refusal other than a missing file is logged.
std::optional<Bytes> ReadWholeFile(const std::string& path, std::size_t max_bytes = PHOTOGRAPH_LIMIT);
// Removes the temporary files that writes in `folder` left when the game was killed in the middle of
// one (`NAME.tmp.XXXXXX`); returns how many. Only the one game that holds the folder may call it: another's
// save in progress looks the same.
int RemoveInterruptedWrites(const std::string& folder);

class DiskFiles : public Files {
 public:
  using Poster = std::function<void(std::function<void()>)>;  // runs a call in a later frame
  DiskFiles(std::string persistent_path, std::string data_path, Poster post);

  std::string PersistentDataPath() const override { return persistent_; }
  std::string DataPath() const override { return data_; }
  // Something occupies the name (a file, a folder, a link even dangling): the caller reads it and
  // deals with what it cannot use, rather than writing over it unseen.
  bool Exists(const std::string& path) const override;
  std::optional<Bytes> ReadAll(const std::string& path) const override;
  bool WriteAtomically(const std::string& path, const Bytes& content) override;
  bool Rename(const std::string& from, const std::string& to) override;
  void RequestRead(const std::string& path, std::function<void(std::optional<Bytes>)> done) override;

 private:
  // Files in the per-user folder are the game's own small ones; the rest come with the package.
  std::size_t LimitFor(const std::string& path) const;

  std::string persistent_, data_;
  Poster post_;
};

// Integers by key in one small text file ("key=value" lines), replaced atomically on Save.
class FilePrefs : public Prefs {
 public:
  explicit FilePrefs(std::string path);
  int GetInt(const std::string& key, int default_value = 0) const override;
  void SetInt(const std::string& key, int value) override;
  bool HasKey(const std::string& key) const override;
  void Save() override;

 private:
  std::string path_;
  std::map<std::string, int> values_;
};

}  // namespace plk
