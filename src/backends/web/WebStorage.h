// Files and preferences in a browser: the package's files are fetched from beside the page, the
// persistent folder lives in IndexedDB, preferences in localStorage.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include "backends/shared/BackendSide.h"

#include "engine/Services.h"

namespace plk::web {

class BrowserPictures;

// What the package holds, as listed at build time ("ui/clock.png 256 256" or "StreamingAssets/x.jpg",
// one file a line): a page cannot look at its server's folders, and the sizes of the interface
// pictures are needed before they arrive.
class PackageManifest {
 public:
  void Parse(const std::string& text);
  bool Has(const std::string& relative) const { return files_.count(relative) > 0; }
  std::optional<std::pair<int, int>> PictureSize(const std::string& relative) const;  // [px]
  size_t Size() const { return files_.size(); }

 private:
  std::map<std::string, std::pair<int, int>> files_;  // zero sizes for files that are no picture
};

class WebFiles : public Files {
 public:
  using Poster = std::function<void(std::function<void()>)>;  // runs a call in a later frame
  static constexpr const char* PERSISTENT = "/persist";       // mounted on IndexedDB by the page
  static constexpr const char* PACKAGE = "assets";            // beside the page, fetched by address

  WebFiles(const PackageManifest& manifest, BrowserPictures& pictures, Poster post);

  std::string PersistentDataPath() const override { return PERSISTENT; }
  std::string DataPath() const override { return PACKAGE; }
  bool Exists(const std::string& path) const override;
  // Persistent files only: the package is never at hand at once on the web.
  std::optional<Bytes> ReadAll(const std::string& path) const override;
  bool WriteAtomically(const std::string& path, const Bytes& content) override;
  bool Rename(const std::string& from, const std::string& to) override;
  void RequestRead(const std::string& path, std::function<void(std::optional<Bytes>)> done) override;

  // The page's answer to a fetch: the bytes (empty when it failed) and, for a picture, its pixels.
  void Fetched(int request, std::optional<Bytes> bytes, std::optional<Bitmap> pixels);
  // `path` relative to the package, or empty when it lies elsewhere.
  static std::optional<std::string> InPackage(const std::string& path);

 private:
  const PackageManifest& manifest_;
  BrowserPictures& pictures_;
  Poster post_;
  int next_request_ = 1;
  std::map<int, std::function<void(std::optional<Bytes>)>> waiting_;
  mutable std::set<std::string> told_;  // package paths already reported as read at once
};

// Integers under "plinketo:" keys of localStorage; Save writes what changed.
class LocalStoragePrefs : public Prefs {
 public:
  static constexpr const char* PREFIX = "plinketo:";
  LocalStoragePrefs();
  int GetInt(const std::string& key, int default_value = 0) const override;
  void SetInt(const std::string& key, int value) override;
  bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
  void Save() override;

 private:
  std::map<std::string, int> values_;
  std::set<std::string> changed_;
};

}  // namespace plk::web
