// One running game per data folder: an advisory lock on a file in that folder.
#pragma once

#include <stdexcept>
#include <string>
#include "backends/shared/BackendSide.h"

namespace plk::sdl {

// Thrown when another game already holds the folder; its message is the one the player sees.
struct AlreadyRunning : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Holds `folder`/plinketo.lock locked for as long as it lives; the system lets go when the process
// ends however it ends, so a crashed game never leaves the folder locked.
class DataFolderLock {
 public:
  // Throws AlreadyRunning when another process holds the folder, std::runtime_error when the lock
  // file cannot be opened.
  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace plk::sdl
