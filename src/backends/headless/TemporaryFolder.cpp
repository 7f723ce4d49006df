// A temporary folder that removes itself; see TemporaryFolder.h.
#include "TemporaryFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace plk::headless {

// mkdtemp picks a name no one else has and makes the folder for this user alone (0700).
TemporaryFolder::TemporaryFolder(std::string_view prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder in " + pattern);
  path_ = std::move(pattern);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ec;  // a folder already gone, or a file still in use, must not end the program
  std::filesystem::remove_all(path_, ec);
}

}  // namespace plk::headless
