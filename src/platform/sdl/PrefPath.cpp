// Per-user folder lookup; see PrefPath.h.
#include "PrefPath.h"

#include <SDL.h>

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

// SDL builds its path from XDG_DATA_HOME even when that is empty, which lands at the file system
// root; an empty value means "unset" to every other program, so hide it for the call.
std::string SdlPrefPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const bool hide_empty = xdg && !*xdg;
  if (hide_empty) unsetenv("XDG_DATA_HOME");
  char* path = SDL_GetPrefPath(ORGANISATION, APPLICATION);
  if (hide_empty) setenv("XDG_DATA_HOME", "", 1);
  if (!path) throw std::runtime_error(std::string("no per-user folder (use --data-dir): ") + SDL_GetError());
  std::string result = path;
  SDL_free(path);
  return WithoutTrailingSeparator(result);
}

}  // namespace

std::string PersistentFolder(const std::string& override_dir) {
  if (override_dir.empty()) return SdlPrefPath();
  std::error_code ec;
  std::filesystem::create_directories(override_dir, ec);
  if (!std::filesystem::is_directory(override_dir))
    throw std::runtime_error("cannot use " + override_dir + " as the data folder: " + ec.message());
  return WithoutTrailingSeparator(override_dir);
}

}  // namespace plk::sdl
