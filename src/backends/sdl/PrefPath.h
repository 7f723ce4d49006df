// The per-user folder of the game's own files on the desktop.
#pragma once

#include <string>
#include "backends/shared/BackendSide.h"

namespace plk::sdl {

// `override_dir` when given (created if missing), else SDL's per-user folder for the game; without
// a trailing separator. Throws std::runtime_error when there is no usable folder.
std::string PersistentFolder(const std::string& override_dir = {});

}  // namespace plk::sdl
