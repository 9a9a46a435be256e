/*
 * Tests TRegExtension, which registers the .pgw type for the user. It writes a shared-mime-info
 * package and a desktop entry with NoDisplay=true under the user's data folder, flushes their
 * folders, and starts the two database tools detached. Each fixture test works in a fresh
 * TempWorkDir holding a data folder, a system data folder and a tool folder; Register builds a
 * registration from them, adds ".pgw" with a command and registers. Fake shell tools write report
 * files that ReportOf polls for. The rows cover Exec quoting, inputs that are skipped, silent
 * failures, leaving current files alone, and giving way to an installed entry.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "FlushLog.h"
#include "ScopedEnv.h"
#include "TempWorkDir.h"
#include "platform/FileTypeRegistration.h"
#include "platform/Identity.h"

namespace pegelwart {
namespace {

namespace fs = std::filesystem;
using test::ScopedEnv;
using test::TempWorkDir;
using Command = std::vector<std::string>;

// Paths relative to the data home. Their folders, mime and applications, are also what the tools
// are expected to get as arguments.
constexpr const char* kPackage = "mime/packages/pegelwart-pgw.xml";
constexpr const char* kEntry = "applications/pegelwart-pgwfile.desktop";

// Compared whole, so any change in the bytes the package writer produces fails the tests.
const std::string kExpectedPackage =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "  <mime-type type=\"application/x-pgwfile\">\n"
    "    <comment>pgw File</comment>\n"
    "    <glob pattern=\"*.pgw\"/>\n"
    "  </mime-type>\n"
    "</mime-info>\n";

// The fixed lines of the entry with Exec last. exec is the quoted command followed by " %f", for
// example "\"/neu/pegelwart\" %f".
std::string ExpectedEntry(const std::string& exec) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Pegelwart\n"
           "NoDisplay=true\n"
           "MimeType=application/x-pgwfile;\n"
           "Exec=" +
           exec + "\n";
}

// owner_all gives the owner read, write and execute permission, so the shell script can be run
// through its #! line.
void MakeExecutable(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    TempWorkDir::WriteBytes(file, content);
    fs::permissions(file, fs::perms::owner_all);
}

// A data folder that does not exist yet, a system data folder, and a tool
// folder without the database tools unless a test puts fakes there.
class FileTypeRegistrationTest : public testing::Test {
protected:
    // Each call builds a new TRegExtension from the fixture's three folders, with a one-folder
    // system list. Only the files on disk carry over from one call to the next.
    void Register(const Command& command) {
        TRegExtension registration(dataHome.string(), tools.string(), {systemData.string()});
        registration.Add(".pgw", command);
        registration.Register();
    }

    // Each fake reports, in its own file named after $RUN, its argument,
    // where its output goes and its parent. $RUN reaches it through the
    // environment the registration passes on.
    void InstallFakeTools() {
        // PATH is fixed so readlink, printf and mv are found. The readlinks show where stdout and
        // stderr point. The four lines are the first argument, both targets and the parent's pid.
        // They go to a .part file that is then renamed to .ran, so ReportOf never reads a report
        // that is only half written.
        const std::string fake =
            "#!/bin/sh\n"
            "PATH=/usr/bin:/bin\n"
            "out=$(readlink /proc/$$/fd/1)\n"
            "err=$(readlink /proc/$$/fd/2)\n"
            "printf '%s\\n%s\\n%s\\n%s\\n' \"$1\" \"$out\" \"$err\" \"$PPID\" > \"$0.$RUN.part\"\n"
            "mv \"$0.$RUN.part\" \"$0.$RUN.ran\"\n";
        // The same script goes under both tool names. $0 is the script's path, so each tool's
        // report lands beside it.
        for (const char* name : kTools) MakeExecutable(tools / name, fake);
    }

    static constexpr const char* kTools[] = {"update-mime-database", "update-desktop-database"};
    TempWorkDir dir;
    // The fixture creates none of these folders, so the tests can tell whether the registration
    // creates them.
    fs::path dataHome = dir.Path() / "data";
    fs::path systemData = dir.Path() / "system";
    fs::path tools = dir.Path() / "bin";
};

TEST_F(FileTypeRegistrationTest, WritesMimePackageAndDesktopEntry) {
    // Discards flushes recorded before this test, so the later call returns only those of this
    // Register.
    test::TakeFlushes();
    Register({"/opt/pegelwart/bin/pegelwart"});
    EXPECT_EQ(TempWorkDir::ReadBytes(dataHome / kPackage), kExpectedPackage);
    EXPECT_EQ(TempWorkDir::ReadBytes(dataHome / kEntry), ExpectedEntry("\"/opt/pegelwart/bin/pegelwart\" %f"));

    // A power loss must not take the renames back: each folder is flushed
    // once its file stands in it.
    std::vector<std::string> flushedFolders;
    for (const test::Flush& flush : test::TakeFlushes())
        if (flush.folder) flushedFolders.push_back(flush.path);
    // Exactly two folder flushes are expected, the package's folder before the entry's. canonical
    // resolves both paths into the form the flushes are recorded in.
    EXPECT_EQ(flushedFolders, (std::vector<std::string>{fs::canonical(dataHome / kPackage).parent_path().string(),
                                                        fs::canonical(dataHome / kEntry).parent_path().string()}));
}

TEST_F(FileTypeRegistrationTest, ReplacesWhatAnEarlierStartWrote) {
    fs::create_directories(dataHome / "mime/packages");
    fs::create_directories(dataHome / "applications");
    // The old contents are longer than the new ones. A write that only overwrote the start of a
    // file would leave a tail behind and fail the comparisons.
    TempWorkDir::WriteBytes(dataHome / kPackage, "alt und viel zu lang, alt und viel zu lang");
    TempWorkDir::WriteBytes(dataHome / kEntry, "alt und viel zu lang, alt und viel zu lang");
    Register({"/neu/pegelwart"});
    EXPECT_EQ(TempWorkDir::ReadBytes(dataHome / kPackage), kExpectedPackage);
    EXPECT_EQ(TempWorkDir::ReadBytes(dataHome / kEntry), ExpectedEntry("\"/neu/pegelwart\" %f"));
}

// The Exec value is read by unescaping the string (\\ → \) and then the
// quoting (\" \` \$ \\ → the character) and the field codes (%% → %).
TEST_F(FileTypeRegistrationTest, QuotesEveryArgumentForExec) {
    struct Row {
        const char* name;
        Command command;
        std::string exec;
    };
    // Each argument goes in double quotes. The quoting puts a backslash before ", `, $ and \, and
    // the string level then doubles each backslash; % becomes %%, while spaces and UTF-8 pass
    // unchanged. For example, a\b becomes a\\b inside the quotes and then a\\\\b in the file.
    const Row rows[] = {
        {"blank", {"/home/max mustermann/pegelwart"}, R"("/home/max mustermann/pegelwart" %f)"},
        {"doubleQuote", {R"(/tmp/a"b/pegelwart)"}, R"("/tmp/a\\"b/pegelwart" %f)"},
        {"percent", {"/tmp/100%/pegelwart"}, R"("/tmp/100%%/pegelwart" %f)"},
        {"dollar", {"/tmp/$HOME/pegelwart"}, R"("/tmp/\\$HOME/pegelwart" %f)"},
        {"backtick", {"/tmp/`id`/pegelwart"}, R"("/tmp/\\`id\\`/pegelwart" %f)"},
        {"backslash", {R"(/tmp/a\b/pegelwart)"}, R"("/tmp/a\\\\b/pegelwart" %f)"},
        {"allTogether", {R"(/home/a b"c%d$e/pegelwart)"}, R"("/home/a b\\"c%%d\\$e/pegelwart" %f)"},
        {"umlaut", {"/home/jörg/pegelwart"}, R"("/home/jörg/pegelwart" %f)"},
        {"withOption", {"/usr/bin/pegelwart", "--user-folder"}, R"("/usr/bin/pegelwart" "--user-folder" %f)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row registers into the same data home. Its entry holds a different command each
        // time, so the entry has to be rewritten.
        Register(row.command);
        EXPECT_EQ(TempWorkDir::ReadBytes(dataHome / kEntry), ExpectedEntry(row.exec));
    }
}

// An unset data folder once became "/.local/share" at the root, a relative
// one a folder below the working folder, and a path that is not UTF-8 an
// entry reading Exec="" %f.
TEST_F(FileTypeRegistrationTest, SkipsWhatCannotBeWrittenAsADesktopEntry) {
    struct Row {
        const char* name;
        std::string dataHome;
        Command command;
    };
    // Kept because the fixture's dataHome is the valid, absolute case the path rows need.
    const std::string absoluteData = dataHome.string();
    // An empty or relative data home, and command paths that are not UTF-8, end in a cut UTF-8
    // sequence, hold a line break or are relative, plus no command at all.
    const Row rows[] = {
        {"dataHomeUnset", "", {"/opt/pegelwart/bin/pegelwart"}},
        {"dataHomeRelative", "daten", {"/opt/pegelwart/bin/pegelwart"}},
        {"pathNotUtf8", absoluteData, {"/opt/p\xFCr/pegelwart"}},
        {"pathTruncatedUtf8", absoluteData, {"/opt/p\xC3"}},
        {"pathWithLineBreak", absoluteData, {"/opt/a\nb/pegelwart"}},
        {"pathRelative", absoluteData, {"bin/pegelwart"}},
        {"noCommand", absoluteData, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // No system folders here, so no installed entry can take part in the outcome.
        TRegExtension registration(row.dataHome, tools.string(), {});
        registration.Add(".pgw", row.command);
        registration.Register();
        EXPECT_FALSE(fs::exists(dataHome));
        // TempWorkDir makes its folder the working folder, so a relative data home such as "daten"
        // would land inside dir and be caught here. The message names the first thing found.
        EXPECT_TRUE(fs::is_empty(dir.Path())) << fs::directory_iterator(dir.Path())->path();
    }
}

TEST_F(FileTypeRegistrationTest, FailuresAreSilentAndStopTheWriting) {
    struct Row {
        const char* name;
        fs::path blockedByFile;
        fs::path blockedByFolder;
    };
    // Either the data home is a plain file, so no folder can be made below it, or a folder stands
    // where the package file goes.
    const Row rows[] = {
        {"dataHomeIsAFile", "data", {}},
        {"packageIsAFolder", {}, "data/mime/packages/pegelwart-pgw.xml"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts without a data home, so that what an earlier row left behind plays no
        // part.
        fs::remove_all(dataHome);
        if (!row.blockedByFolder.empty()) fs::create_directories(row.blockedByFolder);
        if (!row.blockedByFile.empty()) TempWorkDir::WriteBytes(row.blockedByFile, "kein Ordner");
        EXPECT_NO_THROW(Register({"/opt/pegelwart/bin/pegelwart"}));
        // The entry comes after the package, so it must be missing once the package could not be
        // written.
        EXPECT_FALSE(fs::exists(dataHome / kEntry));
    }
}

// The four lines the fake prints, in the same order.
struct ToolReport {
    std::string argument;
    std::string output;
    std::string errors;
    std::string parent;
};

// For example, bin/update-mime-database with run "1" reports in bin/update-mime-database.1.ran.
fs::path ReportFile(const fs::path& tool, const std::string& run) { return tool.string() + "." + run + ".ran"; }

// Waits for a fake tool to report; the tools run detached, so nothing else
// tells when they are done.
ToolReport ReportOf(const fs::path& tool, const std::string& run) {
    const fs::path file = ReportFile(tool, run);
    // Polls every 10 ms, at most 3000 times, which is about 30 seconds, and then reads whatever
    // file is there.
    for (int attempt = 0; attempt < 3000 && !fs::exists(file); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::istringstream lines(TempWorkDir::ReadBytes(file));
    ToolReport report;
    std::getline(lines, report.argument);
    std::getline(lines, report.output);
    std::getline(lines, report.errors);
    std::getline(lines, report.parent);
    return report;
}

TEST_F(FileTypeRegistrationTest, RefreshesBothDatabasesDetached) {
    InstallFakeTools();
    // RUN stays set while Register runs. The tools inherit it and name their reports after it.
    const ScopedEnv run("RUN", "1");
    Register({"/opt/pegelwart/bin/pegelwart"});

    struct Row {
        const char* tool;
        fs::path argument;
    };
    const Row rows[] = {
        {"update-mime-database", dataHome / "mime"},
        {"update-desktop-database", dataHome / "applications"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tool);
        const ToolReport report = ReportOf(tools / row.tool, "1");
        EXPECT_EQ(report.argument, row.argument.string());
        EXPECT_EQ(report.output, "/dev/null");
        EXPECT_EQ(report.errors, "/dev/null");
        // A parent other than the test process shows that the tool was not started as its direct
        // child.
        EXPECT_NE(report.parent, std::to_string(getpid()));
    }
}

// Every start used to rewrite both files and start both tools.
TEST_F(FileTypeRegistrationTest, WritesAndRefreshesNothingWhenTheFilesAreCurrent) {
    InstallFakeTools();
    const Command command{"/usr/bin/pegelwart", "--user-folder"};
    {
        const ScopedEnv run("RUN", "first");
        Register(command);
        // Waits for both reports of the first start before going on, so no tool from it is still
        // running later.
        for (const char* tool : kTools) ReportOf(tools / tool, "first");
    }
    // Modification times are moved back, so a rewrite within the same clock tick would still show
    // as a changed time.
    TempWorkDir::Backdate(dataHome / kPackage);
    TempWorkDir::Backdate(dataHome / kEntry);
    const auto packageTime = fs::last_write_time(dataHome / kPackage);
    const auto entryTime = fs::last_write_time(dataHome / kEntry);
    {
        const ScopedEnv run("RUN", "same");
        Register(command);
    }
    EXPECT_EQ(fs::last_write_time(dataHome / kPackage), packageTime);
    EXPECT_EQ(fs::last_write_time(dataHome / kEntry), entryTime);
    {
        // Tools started for the unchanged files would have been forked
        // before these and reported by the time these have.
        const ScopedEnv run("RUN", "changed");
        // A changed command changes only the entry. The package's time must stay, as checked
        // below.
        Register({"/usr/bin/pegelwart"});
        for (const char* tool : kTools) ReportOf(tools / tool, "changed");
    }
    for (const char* tool : kTools) {
        SCOPED_TRACE(tool);
        EXPECT_TRUE(fs::exists(ReportFile(tools / tool, "changed")));
        EXPECT_FALSE(fs::exists(ReportFile(tools / tool, "same")));
    }
    EXPECT_EQ(fs::last_write_time(dataHome / kPackage), packageTime);
    EXPECT_EQ(TempWorkDir::ReadBytes(dataHome / kEntry), ExpectedEntry(R"("/usr/bin/pegelwart" %f)"));
}

// An installed menu entry that opens the documents takes the place of the
// user's files, whichever program writes them: those of a program run from
// its build folder would otherwise win over the installed one.
TEST_F(FileTypeRegistrationTest, InstalledEntryTakesTheirPlace) {
    // A runnable "pegelwart" in the tool folder and one in a folder with a space in its name.
    // buildFolderProgram names a path that is never created.
    const fs::path program = tools / "pegelwart";
    const fs::path spacedProgram = dir.Path() / "mit leer" / "pegelwart";
    MakeExecutable(program, "#!/bin/sh\n");
    MakeExecutable(spacedProgram, "#!/bin/sh\n");
    // The desktop file generated for the application, named after kApplicationId.
    const std::string shipped =
        TempWorkDir::ReadBytes(fs::path(PEGELWART_GENERATED_DATA_DIR) / (std::string(kApplicationId) + ".desktop"));
    const std::string installed = "[Desktop Entry]\nType=Application\nName=Pegelwart\n";
    const std::string ourType = "MimeType=application/x-pgwfile;\n";
    const Command installedProgram{program.string(), "--user-folder"};
    const Command buildFolderProgram{(dir.Path() / "build/app/pegelwart").string(), "--user-folder"};
    // An entry installed for the user ($XDG_DATA_HOME) and one for the system;
    // empty where none is.
    struct Row {
        const char* name;
        std::string userEntry;
        std::string systemEntry;
        Command command;
        bool userFilesWritten;
    };
    // The user's files stay unwritten only when a visible entry named after kApplicationId, in the
    // user's or the system's applications folder, lists our type in its [Desktop Entry] group and
    // its Exec program exists. The bare name pegelwart is in the tool folder; fehlt and /opt/weg
    // are nowhere. A MimeType line under another group does not count, and Hidden=true rules the
    // entry out.
    const Row rows[] = {
        {"shippedEntry", "", shipped, installedProgram, false},
        {"buildFolderStartBesideTheShippedEntry", "", shipped, buildFolderProgram, false},
        {"programByPath", "", installed + "Exec=" + program.string() + " --user-folder %F\n" + ourType,
         buildFolderProgram, false},
        {"programQuoted", "", installed + "Exec=\"" + spacedProgram.string() + "\" \"--user-folder\" %f\n" + ourType,
         buildFolderProgram, false},
        {"installedForTheUser", installed + "Exec=pegelwart --user-folder %f\n" + ourType, "", buildFolderProgram,
         false},
        {"nothingInstalled", "", "", buildFolderProgram, true},
        {"programNotOnPath", "", installed + "Exec=fehlt --user-folder %f\n" + ourType, installedProgram, true},
        {"programRemoved", "", installed + "Exec=/opt/weg/pegelwart %f\n" + ourType, installedProgram, true},
        {"otherType", "", installed + "Exec=pegelwart --user-folder %f\nMimeType=text/plain;\n", installedProgram,
         true},
        {"typeOfAnotherGroup", "",
         installed + "Exec=pegelwart %f\n\n[Desktop Action neu]\nExec=pegelwart %f\n" + ourType, installedProgram,
         true},
        {"hidden", "", shipped + "Hidden=true\n", installedProgram, true},
        // The user's hidden copy hides the system's entry too.
        {"hiddenForTheUser", installed + "Hidden=true\n", shipped, installedProgram, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(dataHome);
        fs::remove_all(systemData);
        // An earlier start of the program left the user's files behind.
        fs::create_directories(dataHome / "mime/packages");
        fs::create_directories(dataHome / "applications");
        // Stale user files are planted first. A row where they are not written expects them
        // removed, not just left alone.
        TempWorkDir::WriteBytes(dataHome / kPackage, "alt");
        TempWorkDir::WriteBytes(dataHome / kEntry, "alt");
        for (const auto& [folder, entry] :
             {std::pair(dataHome, row.userEntry), std::pair(systemData, row.systemEntry)}) {
            // An empty entry stands for no entry in that folder, so nothing is written there.
            if (entry.empty()) continue;
            fs::create_directories(folder / "applications");
            TempWorkDir::WriteBytes(folder / "applications" / (std::string(kApplicationId) + ".desktop"), entry);
        }

        Register(row.command);

        EXPECT_EQ(fs::exists(dataHome / kPackage), row.userFilesWritten);
        EXPECT_EQ(fs::exists(dataHome / kEntry), row.userFilesWritten);
        if (row.userFilesWritten) {
            EXPECT_EQ(TempWorkDir::ReadBytes(dataHome / kPackage), kExpectedPackage);
            EXPECT_EQ(TempWorkDir::ReadBytes(dataHome / kEntry),
                      ExpectedEntry("\"" + row.command[0] + "\" \"--user-folder\" %f"));
        }
    }
}

TEST(XdgDataHome, FallsBackToTheHomeFolder) {
    struct Row {
        const char* name;
        const char* xdgDataHome;
        const char* home;
        std::string expected;
    };
    // An absolute XDG_DATA_HOME is used as it is. If it is unset, empty or relative, HOME plus
    // /.local/share is used, and the result is empty when HOME is also unset or relative.
    const Row rows[] = {
        {"set", "/srv/daten", "/home/max", "/srv/daten"},
        {"unset", nullptr, "/home/max", "/home/max/.local/share"},
        {"empty", "", "/home/max", "/home/max/.local/share"},
        {"relativeIsInvalid", "daten", "/home/max", "/home/max/.local/share"},
        {"homeUnsetToo", nullptr, nullptr, ""},
        {"homeRelative", nullptr, "max", ""},
        {"bothRelative", "daten", "max", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScopedEnv home("HOME", row.home);
        ScopedEnv xdg("XDG_DATA_HOME", row.xdgDataHome);
        EXPECT_EQ(XdgDataHome(), row.expected);
    }
}

TEST(XdgDataDirs, KeepsTheAbsoluteFolders) {
    struct Row {
        const char* name;
        const char* xdgDataDirs;
        std::vector<std::string> expected;
    };
    // When unset or empty, the two default folders with trailing slashes. Otherwise the value is
    // split at ':' and only absolute folders are kept, so "share::/usr/share:" gives just
    // "/usr/share".
    const Row rows[] = {
        {"unset", nullptr, {"/usr/local/share/", "/usr/share/"}},
        {"empty", "", {"/usr/local/share/", "/usr/share/"}},
        {"set", "/opt/share:/usr/share", {"/opt/share", "/usr/share"}},
        {"relativeAndEmptyDropped", "share::/usr/share:", {"/usr/share"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScopedEnv dirs("XDG_DATA_DIRS", row.xdgDataDirs);
        EXPECT_EQ(XdgDataDirs(), row.expected);
    }
}

}  // namespace
}  // namespace pegelwart
