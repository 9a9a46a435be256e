#include "platform/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/FileDescriptor.h"

namespace pegelwart {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// What marks the program's temporary files: ".doc.pgw.pegelwart-" and six
// letters or digits. A kill between writing and renaming leaves one behind,
// and the next save of the same file recognises it by this.
constexpr std::string_view kTemporaryMark = ".pegelwart-";
constexpr std::size_t kTemporarySuffixLength = 6;
constexpr char kTemporaryLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

// "." and (the start of) the target's name: short enough that the mark and
// the suffix never push a name past the usual limit of 255 bytes.
std::string TemporaryPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string().substr(0, 200) + std::string(kTemporaryMark);
}

// A new, empty file beside `target`, named by TemporaryPrefix and six random
// letters; the kernel gives it rw-rw-rw- less the umask and the folder's
// default ACL, as any new file. Sets `temporary` to its name.
int CreateTemporaryBeside(const std::filesystem::path& target, std::string& temporary) {
    const std::filesystem::path folder = FolderOf(target);
    const std::string prefix = TemporaryPrefix(target);
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kTemporaryLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(kTemporarySuffixLength, ' ');
        for (char& c : suffix) c = kTemporaryLetters[pick(random)];
        temporary = (folder / (prefix + suffix)).string();
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Removes what a save of `target` that was killed before its rename left
// beside it: the user's own regular files of this target's temporary name,
// untouched for more than a minute (so never the temporary of a save that is
// still running). Links and other kinds are never followed or removed.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    constexpr std::time_t kStaleAfterSeconds = 60;
    const std::string prefix = TemporaryPrefix(target);
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(FolderOf(target).c_str()), ::closedir);
    if (!folder) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(folder.get())) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + kTemporarySuffixLength || !name.starts_with(prefix) ||
            name.substr(prefix.size()).find_first_not_of(kTemporaryLetters) != std::string_view::npos)
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(folder.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && now - info.st_mtime > kStaleAfterSeconds)
            ::unlinkat(::dirfd(folder.get()), entry->d_name, 0);
    }
}

// A file that the user may not write, or that nobody may write (the
// read-only attribute of other systems), stays as it is even where the folder
// would allow replacing it.
bool IsWriteProtected(const std::filesystem::path& name, const struct stat& existing) {
    return (existing.st_mode & 0222) == 0 || ::access(name.c_str(), W_OK) != 0;
}

// The new file takes over the old one's owner and permissions where it may
// (giving a file away is for root; some file systems keep fixed modes), so
// that replacing it changes only its content.
void TakeOverAttributes(int fd, const struct stat& existing) {
    [[maybe_unused]] const int ownerTaken = ::fchown(fd, existing.st_uid, existing.st_gid);
    [[maybe_unused]] const int modeTaken = ::fchmod(fd, existing.st_mode & 07777);
}

// The kernel's rule for links in shared folders (fs.protected_symlinks),
// which it applies only to the links it follows itself, not to those this
// code reads: in a sticky folder that everyone may write, such as /tmp,
// another user may plant a link, so one is followed only when it belongs to
// the user or to the folder's owner.
bool MayFollow(const std::filesystem::path& link, const struct stat& linkInfo) {
    if (linkInfo.st_uid == ::geteuid()) return true;
    struct stat folder {};
    if (::stat(FolderOf(link).c_str(), &folder) != 0) return false;
    constexpr mode_t kSharedSticky = S_ISVTX | S_IWOTH;
    return (folder.st_mode & kSharedSticky) != kSharedSticky || folder.st_uid == linkInfo.st_uid;
}

// The file that the chain of links at `name` ends in, or `name` itself when
// no link stands there. Nothing for a loop, a chain longer than the kernel
// follows, or a link that the kernel's rule above would not follow.
std::optional<std::filesystem::path> EndOfLinks(std::filesystem::path name) {
    constexpr int kMaxLinks = 40;
    for (int link = 0; link <= kMaxLinks; ++link) {
        struct stat info {};
        if (::lstat(name.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return name;
        if (!MayFollow(name, info)) return std::nullopt;
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(name, error);
        if (error) return std::nullopt;
        // A relative target counts from the link's folder; the kernel
        // resolves any ".." in it from where that folder really is.
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    return std::nullopt;
}

// Without this the rename lives only in memory until the file system gets
// round to it. A folder that refuses to be flushed (some file systems do)
// changes nothing: the new file is in place either way.
void FlushFolderOf(const std::filesystem::path& file) {
    const FileDescriptor fd(::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) return;
    [[maybe_unused]] const int flushed = ::fsync(fd.get());
}

}  // namespace

namespace {

// The open regular file of at most maxBytes, with its size; -1 for anything else.
FileDescriptor OpenRegularFile(const std::string& name, std::uintmax_t maxBytes, std::size_t& size) {
    // Opening a device can do something by itself (a tape rewinds), so
    // anything else is turned away before it is opened.
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return FileDescriptor(-1);
    // It may have been swapped since. O_NONBLOCK: opening a FIFO for reading
    // would otherwise wait for a writer.
    FileDescriptor fd(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return fd;
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return FileDescriptor(-1);
    size = static_cast<std::size_t>(info.st_size);
    return fd;
}

// Reads until the end or until more than `limit` bytes are in; nothing on a
// failed read or past the limit.
std::optional<std::string> ReadAtMost(int fd, std::size_t limit, std::size_t expected) {
    std::string bytes;
    bytes.reserve(std::min(expected, limit));
    std::vector<char> buffer(std::min<std::size_t>(64 * 1024, limit + 1));
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
        if (bytes.size() > limit) return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::string& name, std::uintmax_t maxBytes) {
    std::size_t size = 0;
    const FileDescriptor fd = OpenRegularFile(name, maxBytes, size);
    if (fd.get() < 0) return std::nullopt;
    // The file may have grown since it was measured.
    return ReadAtMost(fd.get(), static_cast<std::size_t>(std::min<std::uintmax_t>(maxBytes, SIZE_MAX - 1)), size);
}

std::optional<std::string> ReadRegularFileStart(const std::string& name, std::uintmax_t maxBytes, std::size_t count) {
    std::size_t size = 0;
    const FileDescriptor fd = OpenRegularFile(name, maxBytes, size);
    if (fd.get() < 0) return std::nullopt;
    std::string bytes(std::min(count, size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

bool ReplaceFile(const std::string& name, std::string_view bytes, Durability durability, AtLink atLink) {
    const std::optional<std::filesystem::path> end =
        atLink == AtLink::WriteTarget ? EndOfLinks(name) : std::filesystem::path(name);
    if (!end || !end->has_filename()) return false;
    const std::filesystem::path& target = *end;
    struct stat existing {};
    const bool exists = ::lstat(target.c_str(), &existing) == 0;
    const bool replacesRegularFile = exists && S_ISREG(existing.st_mode);
    if (replacesRegularFile && IsWriteProtected(target, existing)) return false;
    // What the user keeps is a file: a FIFO, a socket or a device at the end
    // of the name stays as it is, as Open refuses to read one.
    if (atLink == AtLink::WriteTarget && exists && !replacesRegularFile) return false;

    RemoveStaleTemporaries(target);
    std::string temporary;
    FileDescriptor fd(CreateTemporaryBeside(target, temporary));
    if (fd.get() < 0) return false;
    if (replacesRegularFile) TakeOverAttributes(fd.get(), existing);
    const bool written =
        WriteAll(fd.get(), bytes) && (durability == Durability::None || ::fsync(fd.get()) == 0) && fd.Close();
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (durability == Durability::ContentAndName) FlushFolderOf(target);
    return true;
}

}  // namespace pegelwart
