// JSON-lines analytics; see JsonLinesAnalytics.h.
#include "JsonLinesAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/Log.h"

namespace plk::sdl {
namespace {

std::string UtcNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const long long millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];  // roomy enough for any year the compiler can imagine
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03lldZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
  return text;
}

}  // namespace

std::string JsonEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += ch;
    }
  }
  return out;
}

void JsonLinesAnalytics::CustomEvent(const std::string& name) {
  const std::string line = "{\"event\": \"" + JsonEscape(name) + "\", \"time\": \"" + UtcNow() + "\"}\n";
  // One write() of the whole line on an O_APPEND descriptor: the kernel places it at the end in one
  // piece, so neither a crash nor another writer of the file leaves half a line (a buffered stream
  // writes a long line in pieces). Opened per event: events are rare, and each is in the file on return.
  // O_NOFOLLOW: a link planted under the name never turns an event into a write somewhere else.
  const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    log::Warn("analytics: cannot open " + path_ + ": " + std::strerror(errno));
    return;
  }
  ssize_t written;
  do {
    written = ::write(fd, line.data(), line.size());
  } while (written < 0 && errno == EINTR);  // interrupted before anything was written: nothing to cut
  if (written < 0)
    log::Warn("analytics: cannot append to " + path_ + ": " + std::strerror(errno));
  else if (static_cast<size_t>(written) != line.size())
    log::Warn("analytics: only " + std::to_string(written) + " of " + std::to_string(line.size()) +
              " bytes appended to " + path_);
  ::close(fd);
}

}  // namespace plk::sdl
