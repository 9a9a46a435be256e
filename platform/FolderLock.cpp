#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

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

bool SomethingElseThanAFileAt(const std::string& lockFile) {
    struct stat named {};
    return ::lstat(lockFile.c_str(), &named) == 0 && !S_ISREG(named.st_mode);
}

// Whether the name still leads to the open file. A file deleted or replaced
// between the open and the lock keeps nobody out: the next start makes a
// new one at the name and locks that.
bool StillNamed(int file, const std::string& lockFile) {
    struct stat open {
    }, named{};
    return ::fstat(file, &open) == 0 && ::lstat(lockFile.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

}  // namespace

FolderLock::FolderLock(const std::string& lockFile) {
    // Once more when the file went in the meantime, say because the program
    // that held it ended and the user tidied up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        state_ = TryOnce(lockFile);
        if (state_ != State::Taken || StillNamed(file_.get(), lockFile)) return;
    }
    file_.Close();
    state_ = State::Blocked;
}

FolderLock::State FolderLock::TryOnce(const std::string& lockFile) {
    file_ = FileDescriptor(OpenLockFile(lockFile));
    if (!file_.valid()) return SomethingElseThanAFileAt(lockFile) ? State::Blocked : State::Unavailable;
    struct stat opened {};
    if (::fstat(file_.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return State::Blocked;
    int result;
    do result = ::flock(file_.get(), LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) return State::Taken;
    return errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
}

}  // namespace pegelwart
