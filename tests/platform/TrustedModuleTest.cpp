/*
 * Checks LoadTrustedModule, which loads a shared object only when the file and the folders above
 * it pass ownership and permission checks, and UntrustedFileReason, which states why a path fails
 * them. Each row builds a tree in a fresh TempWorkDir, copies in the test module with Plant, then
 * loosens modes, changes owners or puts a link, folder or FIFO in place. A loaded module must
 * answer 42 through PegelwartPlantedAnswer and leave kRanVariable set, which is unset before each
 * row; a refused one must leave it unset and give the row's reason after the test folder's
 * absolute path.
 */
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "TempWorkDir.h"
#include "platform/TrustedModule.h"

namespace pegelwart {
namespace {

namespace fs = std::filesystem;
using test::TempWorkDir;

constexpr uid_t kOtherUser = 65534;  // "nobody", another user
constexpr const char* kRanVariable = "PEGELWART_PLANTED_MODULE_RAN";

// Copies the module to `to`, making the folders on the way (0755).
void Plant(const fs::path& to) {
    // Each folder on the relative path, up to its first component, gets 0755 explicitly, so the
    // creating umask never decides whether a row is refused; folders above the test folder stay
    // untouched.
    fs::create_directories(to.parent_path());
    for (fs::path folder = to.parent_path(); !folder.empty(); folder = folder.parent_path())
        fs::permissions(folder, fs::perms(0755));
    // Overwriting lets a row plant where a file already lies.
    fs::copy_file(PEGELWART_PLANTED_MODULE, to, fs::copy_options::overwrite_existing);
    fs::permissions(to, fs::perms(0755));
}

// ASSERT inside these void helpers ends only the helper, not the row; the failure is still
// recorded.
void Mode(const char* name, mode_t mode) { ASSERT_EQ(::chmod(name, mode), 0) << name; }
void Owner(const char* name, uid_t owner) { ASSERT_EQ(::lchown(name, owner, owner), 0) << name; }

// The print module of an installed program lies in a folder of root's, of
// a build in the user's own; a module (or a folder above it) that another
// user may replace or owns is never loaded, and its code never runs. The
// test folder lies in /tmp, a sticky folder that everyone may write.
TEST(LoadTrustedModule, LoadsOnlyWhatNoOtherUserCanReplace) {
    struct Row {
        const char* name;
        std::function<void()> prepare;
        std::string refusal;  // empty: loaded; else why, from the test folder on
        bool needsRoot = false;
    };
    const char* const kModule = "lib/pegelwart/modul.so";
    // A sticky folder writable by all is accepted while a group-writable one is refused; through a
    // link, the target's folders count, so a module reached through a link into "offen" is
    // refused.
    const Row rows[] = {
        {"ownFolders", [=] { Plant(kModule); }, ""},
        {"stickyFolderForAllAbove",
         [=] {
             Plant(kModule);
             Mode("lib", 01777);
         },
         ""},
        {"linkToAGoodModule",
         [] {
             Plant("echt/modul.so");
             fs::create_directories("lib/pegelwart");
             fs::create_symlink("../../echt/modul.so", "lib/pegelwart/modul.so");
         },
         ""},
        {"worldWritableFolder",
         [=] {
             Plant(kModule);
             Mode("lib/pegelwart", 0777);
         },
         "/lib/pegelwart ist für andere Benutzer beschreibbar"},
        {"groupWritableFolderAbove",
         [=] {
             Plant(kModule);
             Mode("lib", 0775);
         },
         "/lib ist für andere Benutzer beschreibbar"},
        {"groupWritableModule",
         [=] {
             Plant(kModule);
             Mode(kModule, 0775);
         },
         "/lib/pegelwart/modul.so ist für andere Benutzer beschreibbar"},
        {"linkIntoAWorldWritableFolder",
         [] {
             Plant("offen/modul.so");
             Mode("offen", 0777);
             fs::create_directories("lib/pegelwart");
             fs::create_symlink("../../offen/modul.so", "lib/pegelwart/modul.so");
         },
         "/offen ist für andere Benutzer beschreibbar"},
        {"folderOfAnotherUser",
         [=] {
             Plant(kModule);
             Owner("lib/pegelwart", kOtherUser);
         },
         "/lib/pegelwart gehört weder dem Benutzer noch root (sondern der Kennung 65534)", true},
        {"moduleOfAnotherUser",
         [=] {
             Plant(kModule);
             Owner(kModule, kOtherUser);
         },
         "/lib/pegelwart/modul.so gehört weder dem Benutzer noch root (sondern der Kennung 65534)", true},
        {"folderInPlace", [=] { fs::create_directories(kModule); },
         "/lib/pegelwart/modul.so ist keine gewöhnliche Datei"},
        {"fifoInPlace",
         [=] {
             fs::create_directories("lib/pegelwart");
             ASSERT_EQ(::mkfifo(kModule, 0755), 0);
         },
         "/lib/pegelwart/modul.so ist keine gewöhnliche Datei"},
        {"missing", [] { fs::create_directories("lib/pegelwart"); },
         "/lib/pegelwart/modul.so: No such file or directory"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Owner rows need lchown to another user, which needs root, so they are skipped otherwise.
        if (row.needsRoot && ::geteuid() != 0) continue;
        TempWorkDir dir;
        ::unsetenv(kRanVariable);
        row.prepare();
        // Absolute, because UntrustedFileReason refuses a relative path.
        const std::string path = (fs::current_path() / kModule).string();
        std::string refusal;

        void* module = LoadTrustedModule(path, refusal);

        if (row.refusal.empty()) {
            ASSERT_NE(module, nullptr) << refusal;
            const auto answer = reinterpret_cast<int (*)()>(::dlsym(module, "PegelwartPlantedAnswer"));
            ASSERT_NE(answer, nullptr);
            EXPECT_EQ(answer(), 42);
            EXPECT_NE(std::getenv(kRanVariable), nullptr);
            // After a successful load, the check alone agrees that nothing is wrong.
            EXPECT_EQ(UntrustedFileReason(path), std::nullopt);
        } else {
            EXPECT_EQ(module, nullptr);
            EXPECT_EQ(std::getenv(kRanVariable), nullptr) << "the refused module ran";
            // The expected reason starts at the test folder, so the absolute prefix is added here;
            // the "missing" row ends in the system's error text.
            EXPECT_EQ(refusal, fs::current_path().string() + row.refusal);
        }
    }
}

TEST(UntrustedFileReason, NamesARelativePath) {
    EXPECT_EQ(UntrustedFileReason("lib/modul.so"), "lib/modul.so ist kein absoluter Pfad");
}

}  // namespace
}  // namespace pegelwart
