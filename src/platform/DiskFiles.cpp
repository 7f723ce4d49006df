// Whole-file reads, crash-safe writes and the preference file.
#include "DiskFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "Log.h"

namespace plk {
namespace {
// Writing goes through a temporary file that is synced and then renamed over the target, while
// reading gathers a file into one buffer. DiskFiles passes its calls to these helpers, and
// RequestRead hands its result to the poster. FilePrefs loads its map once on construction,
// changes it in memory and touches the disk again only in Save.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      // A signal interrupted the call before it wrote a byte, so the same range is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take fewer bytes than asked: with 10 left and n = 4, the next pass offers the
    // remaining 6.
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

void SyncFolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  // A bare file name has an empty parent path, which here means the current folder.
  if (folder.empty()) folder = ".";
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}
}  // namespace

bool WriteFileAtomically(const std::string& path, const Bytes& content) {
  const std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log::Error("cannot write " + temp + ": " + std::strerror(errno));
    return false;
  }
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete content.
  bool ok = WriteAll(fd, content.data(), content.size()) && ::fsync(fd) == 0;
  // close stands first so that the descriptor is released even when writing failed.
  ok = ::close(fd) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    log::Error("cannot replace " + path + ": " + std::strerror(errno));
    std::remove(temp.c_str());
    return false;
  }
  SyncFolderOf(path);
  return true;
}

std::optional<Bytes> ReadWholeFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  Bytes data;
  // One read for the usual case: the size is known; a file that grows meanwhile is read to its end.
  const off_t size = ::lseek(fd, 0, SEEK_END);
  if (size > 0) data.reserve(static_cast<size_t>(size));
  ::lseek(fd, 0, SEEK_SET);
  uint8_t chunk[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      // A failed read drops what was gathered, whereas an empty file gives an empty buffer, not
      // nullopt.
      return std::nullopt;
    }
    if (n == 0) break;
    data.insert(data.end(), chunk, chunk + n);
  }
  ::close(fd);
  return data;
}

DiskFiles::DiskFiles(std::string persistent_path, std::string data_path, Poster post)
    : persistent_(std::move(persistent_path)), data_(std::move(data_path)), post_(std::move(post)) {}

bool DiskFiles::Exists(const std::string& path) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::optional<Bytes> DiskFiles::ReadAll(const std::string& path) const { return ReadWholeFile(path); }

bool DiskFiles::WriteAtomically(const std::string& path, const Bytes& content) { return WriteFileAtomically(path, content); }

bool DiskFiles::Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    log::Error("cannot rename " + from + " to " + to + ": " + std::strerror(errno));
    return false;
  }
  SyncFolderOf(to);
  return true;
}

void DiskFiles::RequestRead(const std::string& path, std::function<void(std::optional<Bytes>)> done) {
  // Read now, answer in a later frame: the caller must not rely on an immediate answer.
  auto data = ReadWholeFile(path);
  // mutable lets the posted call move the data out to done instead of copying it.
  post_([done = std::move(done), data = std::move(data)]() mutable { done(std::move(data)); });
}

FilePrefs::FilePrefs(std::string path) : path_(std::move(path)) {
  auto data = ReadWholeFile(path_);
  if (!data) return;
  std::istringstream in(std::string(data->begin(), data->end()));
  std::string line;
  while (std::getline(in, line)) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    int value = 0;
    auto [end, err] = std::from_chars(line.data() + eq + 1, line.data() + line.size(), value);
    // The number must fill the rest of the line: "a=3" stores 3, while "a=3x" and "a=" are
    // skipped. A repeated key keeps its last value.
    if (err == std::errc() && end == line.data() + line.size()) values_[line.substr(0, eq)] = value;
  }
}

int FilePrefs::GetInt(const std::string& key, int default_value) const {
  auto it = values_.find(key);
  return it == values_.end() ? default_value : it->second;
}

void FilePrefs::SetInt(const std::string& key, int value) {
  // Loading splits at the first '=', so key "a=b" with value 5 would come back as key "a" with the
  // unreadable value "b=5".
  if (key.empty() || key.find_first_of("=\n\r") != std::string::npos) {
    log::Warn("preference key not stored (it holds '=' or a line break): " + key);
    return;
  }
  values_[key] = value;
}

bool FilePrefs::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void FilePrefs::Save() {
  std::string text;
  for (auto& [key, value] : values_) text += key + "=" + std::to_string(value) + "\n";
  WriteFileAtomically(path_, Bytes(text.begin(), text.end()));
}

}  // namespace plk
