// A fresh folder of its own in the system's temporary folder, removed with all it holds at the end.
#pragma once

#include <string>
#include <string_view>
#include "backends/shared/BackendSide.h"

namespace plk::headless {

// Tests and tools write saves, preferences and pictures; none of that may touch the player's own
// files or another run's, and none of it may stay behind.
class TemporaryFolder {
 public:
  // The folder's name starts with `prefix`, so a folder left by a killed run says where it came from.
  explicit TemporaryFolder(std::string_view prefix = "plinketo");
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace plk::headless
