/*
 * Checks ReplaceFile, which writes a new file beside the named one and renames it into place, and
 * ReadRegularFile, which reads a regular file up to a byte bound. Each test works in a fresh
 * TempWorkDir with relative names and compares TempWorkDir::Entries before and after the call. A
 * temporary file left behind, or any change to links, permissions or owners, therefore fails the
 * test. Durability picks how much reaches the disk, as seen in the flush log, and
 * AtLink::WriteTarget makes the save follow links to the file at their end. Rows that change
 * owners or make devices need root and are skipped otherwise.
 */
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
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

// The user "nobody", who stands for another user (the tests run as root in CI).
constexpr uid_t kOtherUser = 65534;

// A Unix socket bound at `name`, left standing when the descriptor closes.
void BindSocket(const char* name) {
    // A stream socket of the local family; only the entry it leaves in the folder matters.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // snprintf cuts a name longer than sun_path instead of writing past it, and the names here are
    // short.
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", name);
    // bind is what puts the socket entry into the folder.
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// What kind of thing stands at the name, links not followed.
std::string Kind(const fs::path& name) {
    // symlink_status reports a link itself, so a link to a FIFO shows as link, not fifo.
    switch (fs::symlink_status(name).type()) {
        case fs::file_type::regular: return "file";
        case fs::file_type::symlink: return "link";
        case fs::file_type::fifo: return "fifo";
        case fs::file_type::socket: return "socket";
        // Only character devices get a name; block devices fall to other.
        case fs::file_type::character: return "device";
        case fs::file_type::directory: return "folder";
        case fs::file_type::not_found: return "missing";
        default: return "other";
    }
}

// Sets the umask while it lives.
class ScopedUmask {
public:
    // umask sets the new mask and returns the old one, which the destructor puts back, so one
    // test's mask does not reach the next.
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
    // Without AtLink the name itself is replaced. A link there becomes a regular file and its
    // target keeps its content, and the target of a dangling link is never made.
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
        // Only the saved name is expected, plus anderes.txt when it existed before. A temporary
        // file still present would show as an extra entry.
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
    // The failures come from the name: a folder already there, a read-only file, a folder that
    // does not exist, and a path ending in a slash.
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
        // The entries and the file's state are taken after preparing and before the save, and both
        // must be unchanged after the failed save.
        const std::set<std::string> entries = TempWorkDir::Entries();
        const std::string state = TempWorkDir::FileState(row.fileName);

        EXPECT_FALSE(ReplaceFile(row.fileName, "neu\r\n", Durability::Content));

        EXPECT_EQ(TempWorkDir::FileState(row.fileName), state);
        EXPECT_EQ(TempWorkDir::Entries(), entries);
    }
}

TEST(ReplaceFile, KeepsThePermissionsOfTheOldFile) {
    TempWorkDir dir;
    // With umask 022 a new file gets 0644, which is 0666 with the group and others write bits
    // cleared: umaskDefault.
    const ScopedUmask umask(022);
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    const fs::perms umaskDefault = ownerOnly | fs::perms::group_read | fs::perms::others_read;

    TempWorkDir::WriteBytes("privat.txt", "alt");
    fs::permissions("privat.txt", ownerOnly);
    // The old file's 0600 carries over to its replacement instead of the umask default.
    ASSERT_TRUE(ReplaceFile("privat.txt", "neu", Durability::Content));
    EXPECT_EQ(Permissions("privat.txt"), ownerOnly);

    // A name with no file before it gets the umask default.
    ASSERT_TRUE(ReplaceFile("neu.txt", "neu", Durability::Content));
    EXPECT_EQ(Permissions("neu.txt"), umaskDefault);

    // A link hands on nothing of its target.
    fs::create_symlink("privat.txt", "link.txt");
    ASSERT_TRUE(ReplaceFile("link.txt", "neu", Durability::Content));
    EXPECT_EQ(Permissions("link.txt"), umaskDefault);
    // The link's target keeps its 0600.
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
    // A relative link text resolves against the link's own folder, so ../echt.pgw in unter reaches
    // the file in the working folder. A dangling link makes the file it names.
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
        // The first component of the target is expected among the entries after the save. An
        // existing subfolder such as geteilt is already listed, while a file made for a dangling
        // link is new.
        entries.insert(fs::path(row.target).begin()->string());
        const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
        // An existing target is set to 0600 so that the save's keeping of permissions through the
        // links can be checked.
        const bool existed = fs::exists(row.target);
        if (existed) fs::permissions(row.target, ownerOnly);
        std::map<std::string, fs::path> linkTargets;
        // Each link's text is recorded to prove that the save leaves the links themselves as they
        // were.
        for (const std::string& link : row.links) linkTargets[link] = fs::read_symlink(link);

        EXPECT_TRUE(ReplaceFile(row.fileName, "neu", Durability::Content, AtLink::WriteTarget));

        EXPECT_EQ(TempWorkDir::ReadBytes(row.target), "neu");
        // The content must land in a regular file at the target, not in a link put there.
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
        // The target's folder must hold only the target, so no temporary file stays beside it.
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
             // Each link names the other, so following them never ends at a file.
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

        // Each of the three rows must give false, with doc.pgw still a link and nothing added.
        EXPECT_FALSE(ReplaceFile("doc.pgw", "neu", Durability::Content, AtLink::WriteTarget));

        EXPECT_TRUE(fs::is_symlink("doc.pgw"));
        EXPECT_EQ(TempWorkDir::Entries(), entries);
    }
}

// The kernel's rule for links in shared folders, applied at every link of
// the chain: in a sticky folder that everyone may write, a link planted by
// another user is not followed (its victim stays), one of the user or of the
// folder's owner is; elsewhere any link is.
TEST(ReplaceFile, FollowsALinkInASharedStickyFolderOnlyFromTheUserOrTheFoldersOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a link to another user";
    const uid_t self = ::geteuid();
    struct Row {
        const char* name;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool behindOwnLink;  // saved through a link of the user's own that leads to the planted one
        bool followed;
    };
    // Only the rows with a stranger's link in a sticky folder that others may write are refused.
    // That holds whether the planted link is saved directly or reached through the user's own
    // link.
    const Row rows[] = {
        {"strangersLinkInStickyFolder", 01777, self, kOtherUser, false, false},
        {"strangersLinkFurtherDownTheChain", 01777, self, kOtherUser, true, false},
        {"ownLinkInStickyFolder", 01777, self, self, false, true},
        {"folderOwnersLinkInStickyFolder", 01777, kOtherUser, kOtherUser, false, true},
        {"strangersLinkInSharedFolderWithoutStickyBit", 0777, self, kOtherUser, false, true},
        {"strangersLinkInStickyFolderOthersMayNotWrite", 01775, self, kOtherUser, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir dir;
        TempWorkDir::WriteBytes("opfer.odt", "Diplomarbeit");
        fs::create_directory("geteilt");
        ASSERT_EQ(::chmod("geteilt", row.folderMode), 0);
        ASSERT_EQ(::chown("geteilt", row.folderOwner, row.folderOwner), 0);
        // The planted link points at the victim by absolute path, so it reaches it from inside
        // geteilt.
        fs::create_symlink(fs::absolute("opfer.odt"), "geteilt/bericht.pdf");
        // lchown changes the owner of the link itself, not of opfer.odt.
        ASSERT_EQ(::lchown("geteilt/bericht.pdf", row.linkOwner, row.linkOwner), 0);
        // The user's own link in the working folder leads to the planted one, which puts the
        // planted link second in the chain.
        if (row.behindOwnLink) fs::create_symlink("geteilt/bericht.pdf", "mein.pdf");
        const std::string saved = row.behindOwnLink ? "mein.pdf" : "geteilt/bericht.pdf";
        const std::set<std::string> entries = TempWorkDir::Entries();

        EXPECT_EQ(ReplaceFile(saved, "neu", Durability::ContentAndName, AtLink::WriteTarget), row.followed);

        // A refused save leaves the victim's text as it was, and a followed one writes through to
        // it.
        EXPECT_EQ(TempWorkDir::ReadBytes("opfer.odt"), row.followed ? "neu" : "Diplomarbeit");
        EXPECT_EQ(Kind("geteilt/bericht.pdf"), "link");
        EXPECT_EQ(TempWorkDir::Entries(), entries);
        // geteilt must hold only the link, so no temporary file was made beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator("geteilt"), fs::directory_iterator()), 1);
    }
}

// What the user keeps is a file: a FIFO, a socket or a device at the name,
// or at the end of its links, stays as it is and nothing is written.
TEST(ReplaceFile, RefusesWhatIsNoRegularFileAtTheEndOfTheLinks) {
    struct Row {
        const char* name;
        std::function<void()> prepare;
        const char* at;  // where the special file stands
        std::string kind;
        bool needsRoot;
    };
    // The link row checks the end of the chain: the FIFO at rohr must still stand, and the link at
    // bericht.pdf is not replaced.
    const Row rows[] = {
        {"fifo", [] { ASSERT_EQ(::mkfifo("bericht.pdf", 0600), 0); }, "bericht.pdf", "fifo", false},
        {"socket", [] { BindSocket("bericht.pdf"); }, "bericht.pdf", "socket", false},
        // The kernel's null device, made here rather than /dev/null itself.
        {"device", [] { ASSERT_EQ(::mknod("bericht.pdf", S_IFCHR | 0666, ::makedev(1, 3)), 0); }, "bericht.pdf",
         "device", true},
        {"linkToFifo",
         [] {
             ASSERT_EQ(::mkfifo("rohr", 0600), 0);
             fs::create_symlink("rohr", "bericht.pdf");
         },
         "rohr", "fifo", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Making a character device needs root, so that row is skipped otherwise.
        if (row.needsRoot && ::geteuid() != 0) continue;
        TempWorkDir dir;
        row.prepare();
        const std::set<std::string> entries = TempWorkDir::Entries();

        EXPECT_FALSE(ReplaceFile("bericht.pdf", "neu", Durability::ContentAndName, AtLink::WriteTarget));

        // Kind reads the entry without following links, so the special file's kind must be
        // unchanged.
        EXPECT_EQ(Kind(row.at), row.kind);
        EXPECT_EQ(TempWorkDir::Entries(), entries);
    }
}

// A save killed between writing and renaming leaves its temporary file; the
// next save of the same file removes it once it is a minute old, when it is
// the user's own regular file. Nothing else is touched.
TEST(ReplaceFile, RemovesItsOwnStaleTemporariesOfTheSameFile) {
    struct Row {
        const char* name;
        std::string entry;
        std::function<void(const std::string&)> make;
        std::chrono::seconds age;
        bool removed;
        bool needsRoot = false;
    };
    const auto file = [](const std::string& name) { TempWorkDir::WriteBytes(name, "halb"); };
    // The link's target gets its own content so that the test can show it was not touched.
    const auto link = [](const std::string& name) {
        TempWorkDir::WriteBytes("ziel.pgw", "bleibt");
        fs::create_symlink("ziel.pgw", name);
    };
    const auto folder = [](const std::string& name) { fs::create_directory(name); };
    const auto strangers = [](const std::string& name) {
        TempWorkDir::WriteBytes(name, "halb");
        ASSERT_EQ(::chown(name.c_str(), kOtherUser, kOtherUser), 0);
    };
    using std::chrono::seconds;
    // Only a regular file of the user is removed, and only when it is named dot, saved name,
    // .pegelwart- and exactly six letters or digits, and is older than a minute. At 120 s it goes,
    // while at 50 s and 0 s it stays. A link, a folder, another file's name, a missing mark, five
    // or seven characters, a dot in the suffix and another user's file all stay.
    const Row rows[] = {
        {"ownOldFile", ".doc.pgw.pegelwart-a1B2c3", file, seconds(120), true},
        {"ownFreshFile", ".doc.pgw.pegelwart-a1B2c3", file, seconds(0), false},
        {"justUnderAMinute", ".doc.pgw.pegelwart-a1B2c3", file, seconds(50), false},
        {"oldLink", ".doc.pgw.pegelwart-a1B2c3", link, seconds(120), false},
        {"oldFolder", ".doc.pgw.pegelwart-a1B2c3", folder, seconds(120), false},
        {"anotherFilesTemporary", ".brief.pgw.pegelwart-a1B2c3", file, seconds(120), false},
        {"withoutTheMark", ".doc.pgw.a1B2c3", file, seconds(120), false},
        {"suffixTooShort", ".doc.pgw.pegelwart-a1B2c", file, seconds(120), false},
        {"suffixTooLong", ".doc.pgw.pegelwart-a1B2c3d", file, seconds(120), false},
        {"suffixNotLetters", ".doc.pgw.pegelwart-a1B2.3", file, seconds(120), false},
        {"anotherUsersFile", ".doc.pgw.pegelwart-a1B2c3", strangers, seconds(120), false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.needsRoot && ::geteuid() != 0) continue;
        TempWorkDir dir;
        TempWorkDir::WriteBytes("doc.pgw", "alt");
        row.make(row.entry);
        const auto then = std::chrono::system_clock::now() - row.age;
        // Both the access and modification times are set back by the row's age, with whole
        // seconds.
        const timespec times[2] = {{std::chrono::system_clock::to_time_t(then), 0},
                                   {std::chrono::system_clock::to_time_t(then), 0}};
        // AT_SYMLINK_NOFOLLOW sets the times of a link itself, so the link row's age is that of
        // the link and not of ziel.pgw.
        ASSERT_EQ(::utimensat(AT_FDCWD, row.entry.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
        // The expected entries are everything present now, minus the temporary only when the row
        // says it goes.
        std::set<std::string> expected = TempWorkDir::Entries();
        if (row.removed) expected.erase(row.entry);

        // The save must succeed in every row, whatever stands beside the file.
        ASSERT_TRUE(ReplaceFile("doc.pgw", "neu", Durability::Content, AtLink::WriteTarget));

        EXPECT_EQ(TempWorkDir::ReadBytes("doc.pgw"), "neu");
        EXPECT_EQ(TempWorkDir::Entries(), expected);
        // Only the link row makes ziel.pgw, and its content must be unchanged.
        if (fs::exists("ziel.pgw")) {
            EXPECT_EQ(TempWorkDir::ReadBytes("ziel.pgw"), "bleibt");
        }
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
    // None flushes nothing. Content flushes the new file. ContentAndName flushes the new file and
    // then the folder.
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
        // Draining the log here keeps flushes from before the save out of the count.
        test::TakeFlushes();

        ASSERT_TRUE(ReplaceFile("ordner/liste.txt", "neu", row.durability));

        EXPECT_EQ(TempWorkDir::ReadBytes("ordner/liste.txt"), "neu");
        const std::vector<test::Flush> flushes = test::TakeFlushes();
        ASSERT_EQ(flushes.size(), row.flushes);
        if (row.flushes >= 1) {
            EXPECT_FALSE(flushes[0].folder);
            // The new file is made in the folder of the saved name, compared as a canonical path.
            EXPECT_EQ(fs::path(flushes[0].path).parent_path(), fs::canonical("ordner"));
            // Its name is a dot, the saved name, .pegelwart- and six letters or digits, the same
            // pattern the stale-temporary test uses.
            EXPECT_TRUE(std::regex_match(fs::path(flushes[0].path).filename().string(),
                                         std::regex(R"(\.liste\.txt\.pegelwart-[A-Za-z0-9]{6})")))
                << flushes[0].path << ": the new file, flushed before its rename under a name of its own kind";
        }
        if (row.flushes == 2) {
            EXPECT_TRUE(flushes[1].folder);
            EXPECT_EQ(flushes[1].path, fs::canonical("ordner").string());
            // When the folder is flushed it lists only liste.txt, so the temporary name is already
            // gone.
            EXPECT_EQ(flushes[1].entries, std::set<std::string>{"liste.txt"}) << "flushed before the rename";
        }
    }
}

TEST(ReplaceFile, RootKeepsTheOwnerOfTheOldFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    TempWorkDir dir;
    TempWorkDir::WriteBytes("fremd.txt", "alt");
    // As root the old file is given to uid and gid 65534, and the replacement must keep both
    // rather than take root's.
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
    // The lambda captures name and maxBytes by reference, and reading.get() runs before the
    // return, so both outlive the thread's use of them.
    auto reading = std::async(std::launch::async, [&] { return ReadRegularFile(name, maxBytes); });
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "still reading " << name << " after 5 s";
        // Opening the FIFO for writing without blocking lets a reader stuck in open go on, and
        // closing at once gives it end of file. When no reader waits, open fails and nothing is
        // done.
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
    // Returns a preparation that links datei.txt to the given path.
    const auto linkTo = [](const char* target) { return [target] { fs::create_symlink(target, "datei.txt"); }; };
    // The bound is inclusive: the content is 12 bytes, so maxBytes 12 reads it and 11 fails. A
    // link to a regular file is followed, while missing names, folders, FIFOs and devices give
    // nothing. The 64 MiB bound for /dev/zero shows that it is refused for its kind, not for
    // running past a small bound.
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
        // Each row reads through ReadWithoutHanging, so the FIFO row fails instead of blocking if
        // the read waits for a writer.
        EXPECT_EQ(ReadWithoutHanging("datei.txt", row.maxBytes), row.bytes);
    }
}

}  // namespace
}  // namespace pegelwart
