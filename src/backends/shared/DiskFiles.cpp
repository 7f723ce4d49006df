// Whole-file reads, crash-safe writes and the preference file.
#include "DiskFiles.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "engine/Log.h"

namespace plk {
namespace {
// Reads and writes whole files for the game, and builds the Files and Prefs services on that.
// Writing goes through WriteFileAtomically: a temporary file beside the target is filled, synced
// and renamed over it, then the folder is synced. Reading goes through ReadWholeFile, which checks
// the opened file's type and size before loading it. DiskFiles adds a size limit chosen by path
// and answers requested reads through its poster; FilePrefs loads its values once and writes them
// back only on Save.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      // Interrupted before a byte was written: the same range is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    // write may take fewer bytes than asked, so the loop goes on with the rest.
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// A rename changes the folder, not the file, so the folder needs its own fsync for the new name to
// survive a power cut. This is a best effort: the rename has already happened, and a failure here
// is not reported.
void SyncFolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  // A bare name such as "prefs.txt" has no parent path; its folder is the current one.
  if (folder.empty()) folder = ".";
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}
}  // namespace

bool WriteFileAtomically(const std::string& path, const Bytes& content) {
  // A unique name made with O_EXCL: a link or file planted under a guessable name is never opened.
  std::string temp = path + ".tmp.XXXXXX";
  // mkostemp replaces the six X's in `temp` itself, so the messages, the rename and the unlink
  // below use the real name. Being in the target's folder keeps the rename within one file system.
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    log::Error("cannot write " + temp + ": " + std::strerror(errno));
    return false;
  }
  // The content must be on disk before the rename; otherwise a crash could leave the final name
  // pointing at an incomplete file.
  bool ok = WriteAll(fd, content.data(), content.size()) && ::fsync(fd) == 0;
  const int write_error = errno;
  // close stands before `&& ok` so that the descriptor is released even when writing failed.
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    log::Error("cannot write " + temp + ": " + std::strerror(write_error));
    ::unlink(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    log::Error("cannot replace " + path + ": " + std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolderOf(path);
  return true;
}

std::optional<Bytes> ReadWholeFile(const std::string& path, std::size_t max_bytes) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer that never comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // With O_NOFOLLOW, open fails with ELOOP when the last part of the path is a symbolic link. A
    // missing file is an ordinary answer and stays out of the log.
    if (errno == ELOOP)
      log::Error("cannot read " + path + ": it is a symbolic link");
    else if (errno != ENOENT)
      log::Error("cannot read " + path + ": " + std::strerror(errno));
    return std::nullopt;
  }
  struct stat info {};
  std::optional<Bytes> result;
  // Asked of the open descriptor, not the path, so the file that is checked is the one that is
  // read, even if the name is replaced meanwhile.
  if (::fstat(fd, &info) != 0) {
    log::Error("cannot read " + path + ": " + std::strerror(errno));
  } else if (!S_ISREG(info.st_mode)) {
    log::Error("cannot read " + path + ": not a regular file");
  } else if (static_cast<unsigned long long>(info.st_size) > max_bytes) {
    log::Error("cannot read " + path + ": larger than " + std::to_string(max_bytes) + " bytes");
  } else {
    // One byte more than fstat says: a file that grows meanwhile is refused, never cut short.
    Bytes data(static_cast<size_t>(info.st_size) + 1);
    size_t got = 0;
    ssize_t n = 0;
    // Ends at the end of the file (n is 0), on an error, or with the buffer full, which means the
    // file grew. For 100 bytes the buffer has 101: 100 read is a success, 101 a refusal. A file
    // that shrank gives the bytes that were there.
    while (got < data.size() && (n = ::read(fd, data.data() + got, data.size() - got)) != 0) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      got += static_cast<size_t>(n);
    }
    if (n < 0)
      log::Error("cannot read " + path + ": " + std::strerror(errno));
    else if (got == data.size())
      log::Error("cannot read " + path + ": it changed while it was read");
    else
      result.emplace(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(got));
  }
  ::close(fd);
  return result;
}

int RemoveInterruptedWrites(const std::string& folder) {
  // The suffix WriteFileAtomically's temporary names end with: ".tmp." and six characters.
  constexpr std::string_view MARK = ".tmp.";
  constexpr size_t UNIQUE = 6;
  int removed = 0;
  std::error_code ec;
  // With `ec`, a folder that cannot be opened gives an empty range instead of an exception, and
  // the result is 0.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // At least one character must stand before the suffix, which also keeps the subtraction below
    // from wrapping around. "save.tmp.a1B2c3" has 15 characters, so the mark is looked for at 15 -
    // 6 - 5 = 4.
    if (name.size() <= MARK.size() + UNIQUE) continue;
    if (name.compare(name.size() - UNIQUE - MARK.size(), MARK.size(), MARK) != 0) continue;
    // unlink removes a link itself, never what it points to.
    if (::unlink(entry.path().c_str()) == 0) ++removed;
  }
  return removed;
}

DiskFiles::DiskFiles(std::string persistent_path, std::string data_path, Poster post)
    : persistent_(std::move(persistent_path)), data_(std::move(data_path)), post_(std::move(post)) {}

bool DiskFiles::Exists(const std::string& path) const {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

std::size_t DiskFiles::LimitFor(const std::string& path) const {
  // The slash keeps a sibling folder out: with "/data/game", the path "/data/game2/a.jpg" does not
  // match and gets the photograph limit.
  const std::string own = persistent_ + "/";
  return path.compare(0, own.size(), own) == 0 ? OWN_FILE_LIMIT : PHOTOGRAPH_LIMIT;
}

std::optional<Bytes> DiskFiles::ReadAll(const std::string& path) const { return ReadWholeFile(path, LimitFor(path)); }

bool DiskFiles::WriteAtomically(const std::string& path, const Bytes& content) {
  return WriteFileAtomically(path, content);
}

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
  auto data = ReadWholeFile(path, LimitFor(path));
  // `mutable` lets the call move the bytes on to `done` instead of copying them. A failed read is
  // posted too, as an empty optional.
  post_([done = std::move(done), data = std::move(data)]() mutable { done(std::move(data)); });
}

FilePrefs::FilePrefs(std::string path) : path_(std::move(path)) {
  auto data = ReadWholeFile(path_, OWN_FILE_LIMIT);
  // No readable file, as on a first start: the table stays empty and GetInt gives its defaults.
  if (!data) return;
  std::istringstream in(std::string(data->begin(), data->end()));
  std::string line;
  while (std::getline(in, line)) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    int value = 0;
    auto [end, err] = std::from_chars(line.data() + eq + 1, line.data() + line.size(), value);
    // The number must fill the rest of the line: "volume=80" is kept, "volume=80x" and "volume="
    // are dropped. If a key appears twice, the later line wins.
    if (err == std::errc() && end == line.data() + line.size()) values_[line.substr(0, eq)] = value;
  }
}

int FilePrefs::GetInt(const std::string& key, int default_value) const {
  auto it = values_.find(key);
  return it == values_.end() ? default_value : it->second;
}

void FilePrefs::SetInt(const std::string& key, int value) {
  // Such keys would not survive the file: "a=b" with 3 is written as "a=b=3" and read back as key
  // "a" with the value "b=3", which is no number.
  if (key.empty() || key.find_first_of("=\n\r") != std::string::npos) {
    log::Warn("preference key not stored (it holds '=' or a line break): " + key);
    return;
  }
  values_[key] = value;
}

bool FilePrefs::HasKey(const std::string& key) const { return values_.count(key) > 0; }

// Until this runs, SetInt has changed memory only. If the write fails, the values stay in memory
// and a later Save can write them.
void FilePrefs::Save() {
  std::string text;
  for (auto& [key, value] : values_) text += key + "=" + std::to_string(value) + "\n";
  WriteFileAtomically(path_, Bytes(text.begin(), text.end()));
}

}  // namespace plk
