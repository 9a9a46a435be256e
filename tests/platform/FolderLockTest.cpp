#include <fcntl.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>

#include <filesystem>
#include <optional>
#include <string>

#include "TempWorkDir.h"
#include "platform/FolderLock.h"

namespace pegelwart {
namespace {

namespace fs = std::filesystem;
using test::TempWorkDir;

TEST(FolderLock, OneOwnerAtATimeAndNoneAfterItEnds) {
    TempWorkDir dir;
    const std::string name = (dir.Path() / ".lock").string();
    std::optional<FolderLock> first(std::in_place, name);
    EXPECT_EQ(first->Result(), FolderLock::State::Taken);
    EXPECT_EQ(FolderLock(name).Result(), FolderLock::State::HeldElsewhere);
    // The file stays behind, as it does when a program is killed.
    first.reset();
    ASSERT_TRUE(fs::is_regular_file(name));
    EXPECT_EQ(FolderLock(name).Result(), FolderLock::State::Taken);
}

// Whatever else stands at the name refuses the lock instead of letting every
// start run unlocked; only a folder where nothing can be made runs without.
TEST(FolderLock, NothingElseAtTheNameIsUsed) {
    TempWorkDir dir;
    fs::create_directory(dir.Path() / "folder");
    fs::create_symlink(dir.Path() / "target", dir.Path() / "link");
    fs::create_symlink(dir.Path() / "folder", dir.Path() / "folderLink");
    ASSERT_EQ(::mkfifo((dir.Path() / "fifo").c_str(), 0600), 0);
    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, (dir.Path() / "socket").c_str());
    ASSERT_EQ(::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const struct {
        const char* name;
        FolderLock::State state;
    } rows[] = {
        {"folder", FolderLock::State::Blocked},     {"link", FolderLock::State::Blocked},
        {"folderLink", FolderLock::State::Blocked}, {"fifo", FolderLock::State::Blocked},
        {"socket", FolderLock::State::Blocked},     {"missing/.lock", FolderLock::State::Unavailable},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FolderLock((dir.Path() / row.name).string()).Result(), row.state);
    }
    EXPECT_FALSE(fs::exists(dir.Path() / "target")) << "a link's target is never created";
}

// Another user who can open the file can hold its lock and keep its owner
// out; only the owner may open a new one, and an own file that others may
// read (left by an earlier version) is made the owner's alone.
TEST(FolderLock, OnlyItsOwnerCanOpenTheLockFile) {
    TempWorkDir dir;
    const mode_t umaskBefore = ::umask(0);
    const std::string fresh = (dir.Path() / "fresh").string();
    EXPECT_EQ(FolderLock(fresh).Result(), FolderLock::State::Taken);
    const std::string older = (dir.Path() / "older").string();
    TempWorkDir::WriteBytes(older, "");
    fs::permissions(older, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read | fs::perms::others_write);
    EXPECT_EQ(FolderLock(older).Result(), FolderLock::State::Taken);
    ::umask(umaskBefore);
    for (const std::string& name : {fresh, older}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fs::status(name).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

// A lock file of another user (planted, or left by another user's start)
// is refused whatever its mode, naming its owner, and stays as it is.
TEST(FolderLock, AnotherUsersLockFileIsRefused) {
    constexpr uid_t kNobody = 65534;
    const passwd* nobody = ::getpwuid(kNobody);
    const std::string owner = nobody ? nobody->pw_name : std::to_string(kNobody);
    const struct {
        const char* name;
        fs::perms mode;
    } rows[] = {
        {"readableByAll",
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read},
        {"ownersAlone", fs::perms::owner_read | fs::perms::owner_write},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir dir;
        const std::string name = (dir.Path() / ".lock").string();
        TempWorkDir::WriteBytes(name, "");
        fs::permissions(name, row.mode);
        if (::chown(name.c_str(), kNobody, kNobody) != 0) GTEST_SKIP() << "another user's file needs root to be made";

        const FolderLock lock(name);

        EXPECT_EQ(lock.Result(), FolderLock::State::OtherUsers);
        EXPECT_EQ(lock.Owner(), owner);
        struct stat after {};
        ASSERT_EQ(::stat(name.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, kNobody);
        EXPECT_EQ(fs::status(name).permissions(), row.mode);
    }
}

// The attack itself, as a second user: the lock file the owner made cannot
// be opened (so its lock cannot be held), and the second user's own start
// there is refused, naming the owner.
TEST(FolderLock, ASecondUserCannotHoldTheOwnersLock) {
    if (::geteuid() != 0) GTEST_SKIP() << "a second user needs root to be simulated";
    constexpr uid_t kNobody = 65534;
    TempWorkDir dir;
    fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const std::string name = (dir.Path() / ".lock").string();
    EXPECT_EQ(FolderLock(name).Result(), FolderLock::State::Taken);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(10);
        if (::access(dir.Path().c_str(), X_OK) != 0) ::_exit(20);
        if (FileDescriptor(::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK)).valid()) ::_exit(11);
        const FolderLock second(name);
        if (second.Result() != FolderLock::State::OtherUsers) ::_exit(12);
        ::_exit(second.Owner() == "root" ? 0 : 13);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 20) GTEST_SKIP() << "the temporary folder is out of the second user's reach";
    // 11: the file opened; 12: not refused as another user's; 13: wrong owner named.
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FolderLock(name).Result(), FolderLock::State::Taken);
}

}  // namespace
}  // namespace pegelwart
