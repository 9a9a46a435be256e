/*
 * Checks PrivateRuntimeFolder, which takes an xdgRuntimeDir path (null meaning unset) and a
 * temporary folder, and returns the folder to use or nothing. The XDG folder is returned only when
 * it is an absolute path to a real folder owned by the effective user with mode 0700. Otherwise a
 * folder named pegelwart-<euid> in the temporary folder is returned, made when missing or kept
 * when it already meets the same rule. Each row starts from cleared entries, so what one row made
 * cannot satisfy another.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "TempWorkDir.h"
#include "platform/RuntimeFolder.h"

namespace pegelwart {
namespace {

namespace fs = std::filesystem;
using test::TempWorkDir;

void MakeFolder(const fs::path& folder, mode_t mode) {
    // The mode is set after creation because create_directory applies the umask, which could clear
    // bits of the mode asked.
    fs::create_directory(folder);
    ::chmod(folder.c_str(), mode);
}

TEST(RuntimeFolder, OnlyAFolderOfThisUserWithMode0700) {
    TempWorkDir dir;
    const fs::path xdg = dir.Path() / "xdg";
    const fs::path temp = dir.Path() / "tmp";
    // With effective uid 1000 this is <temp>/pegelwart-1000, the fallback most rows expect.
    const std::string own = (temp / ("pegelwart-" + std::to_string(::geteuid()))).string();
    struct Row {
        const char* name;
        std::function<void()> prepare;
        const char* xdgRuntimeDir;  // "" stands for unset
        std::optional<std::string> expected;
    };
    const std::string xdgText = xdg.string();
    // A relative XDG path is refused even when a usable folder stands under that name. A missing
    // folder, a wide mode, a link and another owner are refused as well, and each falls back to
    // the own folder. An own folder of the wrong kind, or a missing temporary folder, gives
    // nothing.
    const Row rows[] = {
        {"xdgUsable", [&] { MakeFolder(xdg, 0700); }, xdgText.c_str(), xdgText},
        {"xdgUnsetMakesOwn", [] {}, "", own},
        {"xdgRelative", [&] { MakeFolder("xdg", 0700); }, "xdg", own},
        {"xdgMissing", [] {}, xdgText.c_str(), own},
        {"xdgOpenToOthers", [&] { MakeFolder(xdg, 0755); }, xdgText.c_str(), own},
        {"xdgALink",
         [&] {
             MakeFolder(dir.Path() / "real", 0700);
             fs::create_symlink(dir.Path() / "real", xdg);
         },
         xdgText.c_str(), own},
        {"xdgOfAnotherUser",
         [&] {
             MakeFolder(xdg, 0700);
             ASSERT_EQ(::chown(xdg.c_str(), ::geteuid() + 1, ::getegid()), 0);
         },
         xdgText.c_str(), own},
        {"ownExistingKept", [&] { MakeFolder(own, 0700); }, "", own},
        {"ownOpenToOthers", [&] { MakeFolder(own, 0777); }, "", std::nullopt},
        {"ownOfAnotherUser",
         [&] {
             MakeFolder(own, 0700);
             ASSERT_EQ(::chown(own.c_str(), ::geteuid() + 1, ::getegid()), 0);
         },
         "", std::nullopt},
        {"ownALink",
         [&] {
             MakeFolder(dir.Path() / "real", 0700);
             fs::create_symlink(dir.Path() / "real", own);
         },
         "", std::nullopt},
        {"ownAFile", [&] { TempWorkDir::WriteBytes(own, ""); }, "", std::nullopt},
        {"noTempFolder", [&] { fs::remove_all(temp); }, "", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Giving a folder to another user is for root alone.
        if (::geteuid() != 0 && std::string_view(row.name).ends_with("OfAnotherUser")) continue;
        // Every row starts with no xdg or real entry and an empty temporary folder.
        fs::remove_all(xdg);
        fs::remove_all(dir.Path() / "xdg");
        fs::remove_all(dir.Path() / "real");
        fs::remove_all(temp);
        fs::create_directory(temp);
        row.prepare();
        // An empty field in the row becomes a null pointer, which stands for an unset variable.
        const char* xdgRuntimeDir = row.xdgRuntimeDir[0] == '\0' ? nullptr : row.xdgRuntimeDir;
        EXPECT_EQ(PrivateRuntimeFolder(xdgRuntimeDir, temp.string()), row.expected);
    }
    // A folder it made is private; one of the wrong kind is left as it was.
    fs::remove_all(temp);
    fs::create_directory(temp);
    ASSERT_TRUE(PrivateRuntimeFolder(nullptr, temp.string()));
    // A folder the call makes must carry exactly the owner rights of 0700.
    EXPECT_EQ(fs::status(own).permissions() & fs::perms::all, fs::perms::owner_all);
    ::chmod(own.c_str(), 0777);
    // Once it has been opened to everyone, the next call refuses it and leaves the mode at 0777.
    EXPECT_FALSE(PrivateRuntimeFolder(nullptr, temp.string()));
    EXPECT_EQ(fs::status(own).permissions() & fs::perms::all, fs::perms::all);
}

}  // namespace
}  // namespace pegelwart
