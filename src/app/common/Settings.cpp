// Command-line overrides of the settings.
#include "Settings.h"

#include <charconv>
#include <cstdlib>

namespace plk {

// Walks the arguments once, writing each known flag over the defaults and passing unknown ones on
// in rest. The first malformed flag sets error and ends the walk, so callers must check error
// before using the settings.
ParsedArgs ParseSettings(const std::vector<std::string>& args, Settings defaults) {
  ParsedArgs out{std::move(defaults), {}, {}};
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool has_value = false;
    // Splits at the first equals sign only: --data-dir=/a=b gives the value /a=b.
    if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      has_value = true;
    }
    auto take_value = [&]() -> bool {
      if (has_value) return true;
      if (i + 1 >= args.size()) {
        out.error = arg + " needs a value";
        return false;
      }
      // Moving i on keeps the value from being read as an argument of its own in the next round.
      value = args[++i];
      return true;
    };
    if (arg == "--debug") {
      out.settings.DebugMode = true;
    } else if (arg == "--lang") {
      if (!take_value()) break;
      out.settings.language = value;
    } else if (arg == "--data-dir") {
      if (!take_value()) break;
      out.settings.data_dir = value;
    } else if (arg == "--seed") {
      if (!take_value()) break;
      uint64_t seed = 0;
      auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), seed);
      // Checking end as well as err refuses trailing text: 12x parses as 12 but stops at the x.
      if (err != std::errc() || end != value.data() + value.size()) {
        out.error = "--seed needs a whole number, not \"" + value + "\"";
        break;
      }
      out.settings.seed = seed;
    } else if (arg == "--video-load") {
      if (!take_value()) break;
      char* end = nullptr;
      double seconds = std::strtod(value.c_str(), &end);
      // Empty text needs its own test, because strtod then leaves end on the terminator, just as
      // after a full parse.
      if (value.empty() || *end != '\0' || seconds < 0) {
        out.error = "--video-load needs a number of seconds, not \"" + value + "\"";
        break;
      }
      out.settings.HouseVideoLoadSeconds = seconds;
    } else if (arg == "--no-videos") {
      out.settings.HouseVideoFails = true;
    } else {
      // Passes on the argument as typed, so --renderer=software reaches the desktop's own parser
      // with its value.
      out.rest.push_back(args[i]);
    }
  }
  return out;
}

}  // namespace plk
