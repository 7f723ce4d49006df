// Where the photographs are: plain files for the synchronous loader and the start-up check, an
// address inside the package for the asynchronous one.
#pragma once

#include <string>

#include "engine/Services.h"

namespace plk {

// The data folder, "/Raw/" on iOS or "/StreamingAssets/" elsewhere, the photo name, ".jpg".
std::string PhotoFilePath(const Files& files, RuntimePlatform platform, const std::string& photo_name);
// On Android the photographs lie inside the installed package; elsewhere the same file as above.
std::string PhotoPackageAddress(const Files& files, RuntimePlatform platform, const std::string& photo_name);

}  // namespace plk
