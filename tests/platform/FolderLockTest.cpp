#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <gtest/gtest.h>

#include <cstring>

#include <filesystem>
#include <optional>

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

}  // namespace
}  // namespace pegelwart
