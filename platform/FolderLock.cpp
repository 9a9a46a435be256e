#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace pegelwart {

namespace {

// Never through a link, never blocking on whatever else stands at the name.
// Opened for writing where it may be: NFS carries the lock as a byte-range
// lock, whose exclusive form needs a descriptor open for writing.
int OpenLockFile(const std::string& lockFile) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
    if (fd >= 0 || (errno != EACCES && errno != EROFS)) return fd;
    return ::open(lockFile.c_str(), O_RDONLY | kFlags);
}

}  // namespace

FolderLock::FolderLock(const std::string& lockFile) : file_(OpenLockFile(lockFile)), state_(State::Unavailable) {
    if (!file_.valid()) return;
    int result;
    do result = ::flock(file_.get(), LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        state_ = State::Taken;
    else if (errno == EWOULDBLOCK)
        state_ = State::HeldElsewhere;
}

}  // namespace pegelwart
