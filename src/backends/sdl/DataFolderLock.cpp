// Data folder lock; see DataFolderLock.h.
#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "backends/shared/DiskFiles.h"

namespace plk::sdl {

DataFolderLock::DataFolderLock(const std::string& folder) {
  const std::string path = folder + "/plinketo.lock";
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
  // Two games on one folder would each save over the other's progress: the second one stops.
  int result;
  do {
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int error = errno;
    ::close(fd_);
    if (error == EWOULDBLOCK) throw AlreadyRunning("the game is already running with the data folder " + folder);
    throw std::runtime_error("cannot lock " + path + ": " + std::strerror(error));
  }
  // Now no other game writes here: what a killed one left half-written can go.
  RemoveInterruptedWrites(folder);
}

DataFolderLock::~DataFolderLock() { ::close(fd_); }

}  // namespace plk::sdl
