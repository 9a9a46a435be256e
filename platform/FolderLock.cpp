#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace pegelwart {

FolderLock::FolderLock(const std::string& lockFile)
    // Never through a link, never blocking on whatever else stands at the name.
    : file_(::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666)),
      state_(State::Unavailable) {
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
