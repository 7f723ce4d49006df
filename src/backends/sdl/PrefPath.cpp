// Per-user folder lookup; see PrefPath.h.
#include "PrefPath.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace plk::sdl {
namespace {

constexpr const char* ORGANISATION = "Vornholt";
constexpr const char* APPLICATION = "Plinketo";

std::string WithoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// SDL builds its path from XDG_DATA_HOME whatever it holds: an empty value lands at the file system
// root and a relative one below whatever folder the game was started in. The XDG rules say to
// ignore any value that is not an absolute path, so hide those for the call.
std::string SdlPrefPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const std::string ignored = xdg && xdg[0] != '/' ? xdg : "";
  const bool hide = xdg && xdg[0] != '/';
  if (hide) unsetenv("XDG_DATA_HOME");
  char* path = SDL_GetPrefPath(ORGANISATION, APPLICATION);
  if (hide) setenv("XDG_DATA_HOME", ignored.c_str(), 1);
  if (!path) throw std::runtime_error(std::string("no per-user folder (use --data-dir): ") + SDL_GetError());
  std::string result = path;
  SDL_free(path);
  return WithoutTrailingSeparator(result);
}

}  // namespace

std::string PersistentFolder(const std::string& override_dir) {
  if (override_dir.empty()) return SdlPrefPath();
  // Each missing folder is made 0700, as SDL makes the per-user one: progress is the player's alone.
  std::error_code ec;
  std::filesystem::path made;
  for (const auto& part : std::filesystem::path(override_dir)) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
      ec.assign(errno, std::generic_category());
      break;
    }
  }
  if (!std::filesystem::is_directory(override_dir))
    throw std::runtime_error("cannot use " + override_dir + " as the data folder: " + ec.message());
  return WithoutTrailingSeparator(override_dir);
}

}  // namespace plk::sdl
