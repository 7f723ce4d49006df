// Browser files and preferences; see WebStorage.h.
#include "WebStorage.h"

#include <sys/stat.h>
#include <charconv>
#include <cstdlib>
#include <sstream>

#include "BrowserPictures.h"
#include "WebBridge.h"
#include "backends/shared/DiskFiles.h"
#include "engine/Log.h"

namespace plk::web {
namespace {

// Serves files from two places told apart by path: those under "assets/" are looked up in the
// manifest and fetched, the others go to the mounted disk, where a successful write or rename is
// followed by a sync to IndexedDB. RequestRead keeps the callback of a fetch in `waiting_` under a
// number; Fetched takes it out by that number, hands decoded pixels to `pictures_` and posts the
// callback. Preferences are read once, at construction, then change in memory until Save.
bool EndsWith(const std::string& s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool IsPicture(const std::string& path) {
  return EndsWith(path, ".jpg") || EndsWith(path, ".jpeg") || EndsWith(path, ".png");
}

// The whole text must be one number that fits an int: "12" gives 12, while "", "12px" and
// "99999999999" give nothing.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (err != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// --- The package ---------------------------------------------------------------------------------

void PackageManifest::Parse(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string path;
    int width = 0, height = 0;
    if (!(fields >> path)) continue;
    // A line without sizes, such as "StreamingAssets/x.jpg", leaves both at 0, so Has finds the
    // file while PictureSize returns nothing.
    fields >> width >> height;
    files_[path] = {width, height};
  }
}

std::optional<std::pair<int, int>> PackageManifest::PictureSize(const std::string& relative) const {
  auto it = files_.find(relative);
  if (it == files_.end() || it->second.first <= 0 || it->second.second <= 0) return std::nullopt;
  return it->second;
}

// --- Files ---------------------------------------------------------------------------------------

WebFiles::WebFiles(const PackageManifest& manifest, BrowserPictures& pictures, Poster post)
    : manifest_(manifest), pictures_(pictures), post_(std::move(post)) {}

std::optional<std::string> WebFiles::InPackage(const std::string& path) {
  // The slash belongs to the test: "assets/ui/clock.png" gives "ui/clock.png", but "assets2/a.png"
  // lies outside the package.
  const std::string folder = std::string(PACKAGE) + "/";
  if (path.compare(0, folder.size(), folder) != 0) return std::nullopt;
  return path.substr(folder.size());
}

bool WebFiles::Exists(const std::string& path) const {
  if (auto relative = InPackage(path)) return manifest_.Has(*relative);
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<Bytes> WebFiles::ReadAll(const std::string& path) const {
  if (InPackage(path)) {
    if (told_.insert(path).second) log::Warn("a package file is fetched, never read at once on the web: " + path);
    return std::nullopt;
  }
  return ReadWholeFile(path);
}

bool WebFiles::WriteAtomically(const std::string& path, const Bytes& content) {
  const bool ok = WriteFileAtomically(path, content);
  if (ok) plk_js_sync_storage();
  return ok;
}

bool WebFiles::Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    log::Error("cannot rename " + from + " to " + to);
    return false;
  }
  plk_js_sync_storage();
  return true;
}

void WebFiles::RequestRead(const std::string& path, std::function<void(std::optional<Bytes>)> done) {
  if (!InPackage(path)) {
    auto data = ReadWholeFile(path);
    // Posted although the bytes are already here, so `done` does not run inside RequestRead and
    // callers see the same order as with a fetch.
    post_([done = std::move(done), data = std::move(data)]() mutable { done(std::move(data)); });
    return;
  }
  const int request = next_request_++;
  // Stored before the fetch starts, so that the answer finds its callback.
  waiting_.emplace(request, std::move(done));
  // Pictures come decoded with their bytes, so decoding them later blocks no frame.
  plk_js_fetch(request, path.c_str(), IsPicture(path) ? 1 : 0);
}

void WebFiles::Fetched(int request, std::optional<Bytes> bytes, std::optional<Bitmap> pixels) {
  auto it = waiting_.find(request);
  if (it == waiting_.end()) return;
  auto done = std::move(it->second);
  // Taken out before use, so a second answer with the same number stops at the check above.
  waiting_.erase(it);
  // Must come before the post below, which moves `bytes` away.
  if (bytes && pixels) pictures_.Decoded(*bytes, std::move(*pixels));
  post_([done = std::move(done), bytes = std::move(bytes)]() mutable { done(std::move(bytes)); });
}

// --- Preferences ---------------------------------------------------------------------------------

LocalStoragePrefs::LocalStoragePrefs() {
  char* all = plk_js_prefs_all();
  std::istringstream in(all ? all : "");
  std::free(all);
  std::string line;
  while (std::getline(in, line)) {
    // The last '=' splits the line, so a key may hold one: "a=b=5" is key "a=b", value 5.
    const size_t eq = line.rfind('=');
    if (eq == std::string::npos) continue;
    if (auto value = ParseInt(std::string_view(line).substr(eq + 1))) values_[line.substr(0, eq)] = *value;
  }
}

int LocalStoragePrefs::GetInt(const std::string& key, int default_value) const {
  auto it = values_.find(key);
  return it == values_.end() ? default_value : it->second;
}

void LocalStoragePrefs::SetInt(const std::string& key, int value) {
  // Preferences come back as lines, so a key with a break would be cut in two at the next load.
  if (key.find_first_of("\n\r") != std::string::npos) {
    log::Warn("preference key not stored (it holds a line break): " + key);
    return;
  }
  values_[key] = value;
  changed_.insert(key);
}

void LocalStoragePrefs::Save() {
  for (const std::string& key : changed_) plk_js_prefs_set(key.c_str(), values_[key]);
  changed_.clear();
}

}  // namespace plk::web
