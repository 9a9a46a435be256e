#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FlushLog.h"
#include "TempWorkDir.h"
#include "platform/SafeFile.h"

namespace pegelwart {
namespace {

namespace fs = std::filesystem;
using test::TempWorkDir;

// Everything in the working folder, so that a left-over temporary file shows.
fs::perms Permissions(const fs::path& file) { return fs::symlink_status(file).permissions(); }

// Sets the umask while it lives.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(previous_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t previous_;
};

TEST(ReplaceFile, WritesANewFileInPlaceOfWhateverStoodThere) {
    struct Row {
        const char* name;
        std::function<void()> prepare;
        std::string otherAfter;  // the state of "anderes.txt" afterwards
    };
    const Row rows[] = {
        {"nothing", [] {}, "<missing>"},
        {"regularFile", [] { TempWorkDir::WriteBytes("liste.txt", "alt\r\nalt\r\n"); }, "<missing>"},
        {"linkToAnotherFile",
         [] {
             TempWorkDir::WriteBytes("anderes.txt", "wichtig\r\n");
             fs::create_symlink("anderes.txt", "liste.txt");
         },
         "wichtig\r\n"},
        {"danglingLink", [] { fs::create_symlink("anderes.txt", "liste.txt"); }, "<missing>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir dir;
        row.prepare();

        EXPECT_TRUE(ReplaceFile("liste.txt", "neu\r\n", Durability::Content));

        EXPECT_EQ(TempWorkDir::FileState("liste.txt"), "neu\r\n");
        EXPECT_EQ(TempWorkDir::FileState("anderes.txt"), row.otherAfter);
        const std::set<std::string> expected = row.otherAfter == "<missing>"
                                                   ? std::set<std::string>{"liste.txt"}
                                                   : std::set<std::string>{"anderes.txt", "liste.txt"};
        EXPECT_EQ(TempWorkDir::Entries(), expected);
    }
}

TEST(ReplaceFile, FailureLeavesEverythingAsItWas) {
    struct Row {
        const char* name;
        std::string fileName;
        std::function<void()> prepare;
    };
    const Row rows[] = {
        {"folderInPlace", "liste.txt", [] { fs::create_directory("liste.txt"); }},
        // Refused even for root, who could write it.
        {"writeProtected", "liste.txt",
         [] {
             TempWorkDir::WriteBytes("liste.txt", "alt\r\n");
             fs::permissions("liste.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         }},
        {"missingFolder", "fehlt/liste.txt", [] {}},
        {"noFileName", "ordner/", [] { fs::create_directory("ordner"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir dir;
        row.prepare();
        const std::set<std::string> entries = TempWorkDir::Entries();
        const std::string state = TempWorkDir::FileState(row.fileName);

        EXPECT_FALSE(ReplaceFile(row.fileName, "neu\r\n", Durability::Content));

        EXPECT_EQ(TempWorkDir::FileState(row.fileName), state);
        EXPECT_EQ(TempWorkDir::Entries(), entries);
    }
}

TEST(ReplaceFile, KeepsThePermissionsOfTheOldFile) {
    TempWorkDir dir;
    const ScopedUmask umask(022);
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    const fs::perms umaskDefault = ownerOnly | fs::perms::group_read | fs::perms::others_read;

    TempWorkDir::WriteBytes("privat.txt", "alt");
    fs::permissions("privat.txt", ownerOnly);
    ASSERT_TRUE(ReplaceFile("privat.txt", "neu", Durability::Content));
    EXPECT_EQ(Permissions("privat.txt"), ownerOnly);

    ASSERT_TRUE(ReplaceFile("neu.txt", "neu", Durability::Content));
    EXPECT_EQ(Permissions("neu.txt"), umaskDefault);

    // A link hands on nothing of its target.
    fs::create_symlink("privat.txt", "link.txt");
    ASSERT_TRUE(ReplaceFile("link.txt", "neu", Durability::Content));
    EXPECT_EQ(Permissions("link.txt"), umaskDefault);
    EXPECT_EQ(Permissions("privat.txt"), ownerOnly);
}

// Documents kept as links into shared folders: the file at the end of the
// links gets the new content, made beside it, and the links stay.
TEST(ReplaceFile, WritesTheTargetOfLinksWhenAsked) {
    struct Row {
        const char* name;
        std::string fileName;  // what is saved
        std::function<void()> prepare;
        std::string target;  // where the content goes
        std::set<std::string> links;
    };
    const Row rows[] = {
        {"noLink", "doc.pgw", [] { TempWorkDir::WriteBytes("doc.pgw", "alt"); }, "doc.pgw", {}},
        {"linkBeside",
         "doc.pgw",
         [] {
             TempWorkDir::WriteBytes("echt.pgw", "alt");
             fs::create_symlink("echt.pgw", "doc.pgw");
         },
         "echt.pgw",
         {"doc.pgw"}},
        {"chainIntoAnotherFolder",
         "doc.pgw",
         [] {
             fs::create_directory("geteilt");
             TempWorkDir::WriteBytes("geteilt/echt.pgw", "alt");
             fs::create_symlink("geteilt/echt.pgw", "zwischen.pgw");
             fs::create_symlink("zwischen.pgw", "doc.pgw");
         },
         "geteilt/echt.pgw",
         {"doc.pgw", "zwischen.pgw"}},
        {"relativeToTheLinksFolder",
         "unter/doc.pgw",
         [] {
             fs::create_directory("unter");
             TempWorkDir::WriteBytes("echt.pgw", "alt");
             fs::create_symlink("../echt.pgw", "unter/doc.pgw");
         },
         "echt.pgw",
         {"unter/doc.pgw"}},
        {"absoluteLink",
         "doc.pgw",
         [] {
             TempWorkDir::WriteBytes("echt.pgw", "alt");
             fs::create_symlink(fs::absolute("echt.pgw"), "doc.pgw");
         },
         "echt.pgw",
         {"doc.pgw"}},
        {"danglingLinkMakesItsTarget",
         "doc.pgw",
         [] { fs::create_symlink("echt.pgw", "doc.pgw"); },
         "echt.pgw",
         {"doc.pgw"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir dir;
        row.prepare();
        std::set<std::string> entries = TempWorkDir::Entries();
        entries.insert(fs::path(row.target).begin()->string());
        const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
        const bool existed = fs::exists(row.target);
        if (existed) fs::permissions(row.target, ownerOnly);
        std::map<std::string, fs::path> linkTargets;
        for (const std::string& link : row.links) linkTargets[link] = fs::read_symlink(link);

        EXPECT_TRUE(ReplaceFile(row.fileName, "neu", Durability::Content, AtLink::WriteTarget));

        EXPECT_EQ(TempWorkDir::ReadBytes(row.target), "neu");
        EXPECT_FALSE(fs::is_symlink(row.target));
        for (const auto& [link, target] : linkTargets) {
            EXPECT_TRUE(fs::is_symlink(link)) << link;
            EXPECT_EQ(fs::read_symlink(link), target) << link;
        }
        if (existed) {
            EXPECT_EQ(Permissions(row.target), ownerOnly);
        }
        // No temporary file left in either folder.
        EXPECT_EQ(TempWorkDir::Entries(), entries);
        const fs::path targetFolder = fs::path(row.target).parent_path();
        if (!targetFolder.empty()) {
            EXPECT_EQ(std::distance(fs::directory_iterator(targetFolder), fs::directory_iterator()), 1);
        }
    }
}

TEST(ReplaceFile, RefusesLinksThatLeadNowhere) {
    struct Row {
        const char* name;
        std::function<void()> prepare;
    };
    const Row rows[] = {
        {"loop",
         [] {
             fs::create_symlink("zwischen.pgw", "doc.pgw");
             fs::create_symlink("doc.pgw", "zwischen.pgw");
         }},
        {"intoAMissingFolder", [] { fs::create_symlink("fehlt/echt.pgw", "doc.pgw"); }},
        {"atAFolder",
         [] {
             fs::create_directory("ordner");
             fs::create_symlink("ordner", "doc.pgw");
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir dir;
        row.prepare();
        const std::set<std::string> entries = TempWorkDir::Entries();

        EXPECT_FALSE(ReplaceFile("doc.pgw", "neu", Durability::Content, AtLink::WriteTarget));

        EXPECT_TRUE(fs::is_symlink("doc.pgw"));
        EXPECT_EQ(TempWorkDir::Entries(), entries);
    }
}

// What reaches the disk: nothing for files rebuilt at every start; else the
// new file before the rename, and the rename itself only when asked, by
// flushing the folder once the new name stands in it.
TEST(ReplaceFile, FlushesAsMuchAsAsked) {
    struct Row {
        const char* name;
        Durability durability;
        std::size_t flushes;
    };
    const Row rows[] = {
        {"None", Durability::None, 0},
        {"Content", Durability::Content, 1},
        {"ContentAndName", Durability::ContentAndName, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir dir;
        fs::create_directory("ordner");
        TempWorkDir::WriteBytes("ordner/liste.txt", "alt");
        test::TakeFlushes();

        ASSERT_TRUE(ReplaceFile("ordner/liste.txt", "neu", row.durability));

        EXPECT_EQ(TempWorkDir::ReadBytes("ordner/liste.txt"), "neu");
        const std::vector<test::Flush> flushes = test::TakeFlushes();
        ASSERT_EQ(flushes.size(), row.flushes);
        if (row.flushes >= 1) {
            EXPECT_FALSE(flushes[0].folder);
            EXPECT_EQ(fs::path(flushes[0].path).parent_path(), fs::canonical("ordner"));
            EXPECT_NE(fs::path(flushes[0].path).filename(), "liste.txt") << "the new file is flushed before its rename";
        }
        if (row.flushes == 2) {
            EXPECT_TRUE(flushes[1].folder);
            EXPECT_EQ(flushes[1].path, fs::canonical("ordner").string());
            EXPECT_EQ(flushes[1].entries, std::set<std::string>{"liste.txt"}) << "flushed before the rename";
        }
    }
}

TEST(ReplaceFile, RootKeepsTheOwnerOfTheOldFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    TempWorkDir dir;
    TempWorkDir::WriteBytes("fremd.txt", "alt");
    ASSERT_EQ(::chown("fremd.txt", 65534, 65534), 0);
    ASSERT_TRUE(ReplaceFile("fremd.txt", "neu", Durability::Content));
    struct stat info {};
    ASSERT_EQ(::stat("fremd.txt", &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
}

// Reads on another thread, so that a read waiting for a FIFO's writer fails
// the test instead of hanging it: after a while the test plays the writer.
std::optional<std::string> ReadWithoutHanging(const std::string& name, std::uintmax_t maxBytes) {
    auto reading = std::async(std::launch::async, [&] { return ReadRegularFile(name, maxBytes); });
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "still reading " << name << " after 5 s";
        const int writer = ::open(name.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }
    return reading.get();
}

TEST(ReadRegularFile, ReadsOnlyRegularFilesWithinTheBound) {
    struct Row {
        const char* name;
        std::function<void()> prepare;
        std::uintmax_t maxBytes;
        std::optional<std::string> bytes;
    };
    const std::string content = "Bier\r\nWein\r\n";
    const auto regular = [content] { TempWorkDir::WriteBytes("datei.txt", content); };
    const auto linkTo = [](const char* target) { return [target] { fs::create_symlink(target, "datei.txt"); }; };
    const Row rows[] = {
        {"regular", regular, 100, content},
        {"empty", [] { TempWorkDir::WriteBytes("datei.txt", ""); }, 100, ""},
        {"exactlyAtTheBound", regular, content.size(), content},
        {"oneByteOverTheBound", regular, content.size() - 1, std::nullopt},
        {"linkToRegularFile",
         [content] {
             TempWorkDir::WriteBytes("ziel.txt", content);
             fs::create_symlink("ziel.txt", "datei.txt");
         },
         100, content},
        {"missing", [] {}, 100, std::nullopt},
        {"folder", [] { fs::create_directory("datei.txt"); }, 100, std::nullopt},
        {"fifo", [] { ASSERT_EQ(::mkfifo("datei.txt", 0600), 0); }, 100, std::nullopt},
        {"linkToDevNull", linkTo("/dev/null"), 100, std::nullopt},
        {"linkToDevZero", linkTo("/dev/zero"), 64 * 1024 * 1024, std::nullopt},
        // Reports a size of 0 but holds more: the bound holds while reading.
        {"growsBeyondItsReportedSize", linkTo("/proc/self/status"), 16, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir dir;
        row.prepare();
        EXPECT_EQ(ReadWithoutHanging("datei.txt", row.maxBytes), row.bytes);
    }
}

}  // namespace
}  // namespace pegelwart
