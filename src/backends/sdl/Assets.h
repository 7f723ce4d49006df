// Where the bundled assets (fonts, pictures) live on the desktop.
#pragma once

#include <string>
#include "backends/shared/BackendSide.h"

namespace plk::sdl {

// The assets folder: $PLINKETO_ASSETS when set and not empty, else the folder the build was made with.
std::string AssetsDir();

}  // namespace plk::sdl
