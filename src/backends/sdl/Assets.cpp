// Assets folder lookup; see Assets.h.
#include "Assets.h"

#include <cstdlib>

namespace plk::sdl {

std::string AssetsDir() {
  // An installed or moved build points at its assets without being rebuilt.
  if (const char* env = std::getenv("PLINKETO_ASSETS"); env && *env) return env;
  return PLINKETO_ASSETS_DIR;
}

}  // namespace plk::sdl
