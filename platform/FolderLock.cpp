#include "platform/FolderLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <vector>

namespace pegelwart {

namespace {

// Never through a link, never blocking on whatever else stands at the name.
// Opened for writing where it may be: NFS carries the lock as a byte-range
// lock, whose exclusive form needs a descriptor open for writing.
int OpenLockFile(const std::string& lockFile) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // Readable by others, it could be opened and locked by them.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
    if (fd >= 0 || (errno != EACCES && errno != EROFS)) return fd;
    return ::open(lockFile.c_str(), O_RDONLY | kFlags);
}

// The user's name, or the number of a user without one.
std::string UserName(uid_t user) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return found->pw_name;
    return std::to_string(user);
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
    if (!file_.valid()) {
        struct stat named {};
        if (::lstat(lockFile.c_str(), &named) != 0) return State::Unavailable;
        if (!S_ISREG(named.st_mode)) return State::Blocked;
        // Another user's file that this one may not even read.
        return named.st_uid != ::geteuid() ? OwnedByOtherUser(named) : State::Unavailable;
    }
    struct stat opened {};
    if (::fstat(file_.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return State::Blocked;
    if (opened.st_uid != ::geteuid()) {
        file_.Close();
        return OwnedByOtherUser(opened);
    }
    // Left readable by others by an earlier version. On a read-only file
    // system it stays so, and the lock works all the same.
    if ((opened.st_mode & (S_IRWXG | S_IRWXO)) != 0) ::fchmod(file_.get(), S_IRUSR | S_IWUSR);
    int result;
    do result = ::flock(file_.get(), LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) return State::Taken;
    return errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
}

FolderLock::State FolderLock::OwnedByOtherUser(const struct stat& file) {
    owner_ = UserName(file.st_uid);
    return State::OtherUsers;
}

}  // namespace pegelwart
