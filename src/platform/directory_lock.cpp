#include "platform/directory_lock.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/dospath.h"

namespace tiporax::platform {
namespace {
int heldLock = -1;  // the open lock file; its open file description holds the lock
}  // namespace

DirectoryLock HoldDirectory(std::string_view directory) {
  ReleaseDirectory();
  std::string path(directory);
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  path += kLockFileName;
  const std::optional<std::string> host = ToHostPath(path);
  if (!host) return DirectoryLock::Failed;
  // Close-on-exec, so a printing child cannot keep the directory locked.
  const int fd = open(host->c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return DirectoryLock::Failed;
  int result;
  do {
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const bool busy = errno == EWOULDBLOCK;
    close(fd);
    return busy ? DirectoryLock::InUse : DirectoryLock::Failed;
  }
  heldLock = fd;
  return DirectoryLock::Held;
}

void ReleaseDirectory() {
  if (heldLock < 0) return;
  close(heldLock);
  heldLock = -1;
}

}  // namespace tiporax::platform
