// Files and Prefs on a real file system, shared by the desktop backend and the headless one.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Services.h"

namespace plk {

// Writes `content` to `path` so that a crash leaves either the old file or the new one whole.
bool WriteFileAtomically(const std::string& path, const Bytes& content);
std::optional<Bytes> ReadWholeFile(const std::string& path);

class DiskFiles : public Files {
 public:
  using Poster = std::function<void(std::function<void()>)>;  // runs a call in a later frame
  DiskFiles(std::string persistent_path, std::string data_path, Poster post);

  std::string PersistentDataPath() const override { return persistent_; }
  std::string DataPath() const override { return data_; }
  bool Exists(const std::string& path) const override;
  std::optional<Bytes> ReadAll(const std::string& path) const override;
  bool WriteAtomically(const std::string& path, const Bytes& content) override;
  bool Rename(const std::string& from, const std::string& to) override;
  void RequestRead(const std::string& path, std::function<void(std::optional<Bytes>)> done) override;

 private:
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
