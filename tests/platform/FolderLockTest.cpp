#include <gtest/gtest.h>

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

TEST(FolderLock, NothingElseAtTheNameIsUsed) {
    TempWorkDir dir;
    fs::create_directory(dir.Path() / "folder");
    fs::create_symlink(dir.Path() / "target", dir.Path() / "link");
    EXPECT_EQ(FolderLock((dir.Path() / "folder").string()).Result(), FolderLock::State::Unavailable);
    EXPECT_EQ(FolderLock((dir.Path() / "link").string()).Result(), FolderLock::State::Unavailable);
    EXPECT_FALSE(fs::exists(dir.Path() / "target")) << "a link's target is never created";
    EXPECT_EQ(FolderLock((dir.Path() / "missing" / ".lock").string()).Result(), FolderLock::State::Unavailable);
}

}  // namespace
}  // namespace pegelwart
