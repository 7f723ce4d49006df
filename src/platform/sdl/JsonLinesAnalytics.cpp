// JSON-lines analytics; see JsonLinesAnalytics.h.
#include "JsonLinesAnalytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "../Log.h"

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
  // Opened per event: events are rare, and every line is on disk even if the game is killed.
  std::FILE* file = std::fopen(path_.c_str(), "a");
  if (!file || std::fputs(line.c_str(), file) < 0) log::Warn("analytics: cannot append to " + path_);
  if (file) std::fclose(file);
}

}  // namespace plk::sdl
