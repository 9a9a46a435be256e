#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "ScopedEnv.h"
#include "TempWorkDir.h"
#include "platform/FileTypeRegistration.h"

namespace pegelwart {
namespace {

namespace fs = std::filesystem;
using test::ScopedEnv;
using test::TempWorkDir;

constexpr const char* kPackage = "mime/packages/pegelwart-pgw.xml";
constexpr const char* kEntry = "applications/pegelwart-pgwfile.desktop";

const std::string kExpectedPackage =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "  <mime-type type=\"application/x-pgwfile\">\n"
    "    <comment>pgw File</comment>\n"
    "    <glob pattern=\"*.pgw\"/>\n"
    "  </mime-type>\n"
    "</mime-info>\n";

std::string ExpectedEntry(const std::string& exec) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Pegelwart\n"
           "NoDisplay=true\n"
           "MimeType=application/x-pgwfile;\n"
           "Exec=" + exec + "\n";
}

// A data folder that does not exist yet, and a tool folder without the
// database tools unless a test puts fakes there.
class FileTypeRegistrationTest : public testing::Test {
protected:
    void Register(const std::string& programPath) {
        TRegExtension registration(dataHome.string(), tools.string());
        registration.Add(".pgw", programPath);
        registration.Register();
    }

    TempWorkDir dir;
    fs::path dataHome = dir.Path() / "data";
    fs::path tools = dir.Path() / "bin";
};

TEST_F(FileTypeRegistrationTest, WritesMimePackageAndDesktopEntry) {
    Register("/opt/pegelwart/bin/pegelwart");
    EXPECT_EQ(TempWorkDir::ReadBytes(dataHome / kPackage), kExpectedPackage);
    EXPECT_EQ(TempWorkDir::ReadBytes(dataHome / kEntry),
              ExpectedEntry("\"/opt/pegelwart/bin/pegelwart\" %f"));
}

TEST_F(FileTypeRegistrationTest, ReplacesWhatAnEarlierStartWrote) {
    fs::create_directories(dataHome / "mime/packages");
    fs::create_directories(dataHome / "applications");
    TempWorkDir::WriteBytes(dataHome / kPackage, "alt und viel zu lang, alt und viel zu lang");
    TempWorkDir::WriteBytes(dataHome / kEntry, "alt und viel zu lang, alt und viel zu lang");
    Register("/neu/pegelwart");
    EXPECT_EQ(TempWorkDir::ReadBytes(dataHome / kPackage), kExpectedPackage);
    EXPECT_EQ(TempWorkDir::ReadBytes(dataHome / kEntry), ExpectedEntry("\"/neu/pegelwart\" %f"));
}

// The Exec value is read by unescaping the string (\\ → \) and then the
// quoting (\" \` \$ \\ → the character) and the field codes (%% → %).
TEST_F(FileTypeRegistrationTest, QuotesTheProgramPathForExec) {
    struct Row {
        const char* name;
        std::string programPath;
        std::string exec;
    };
    const Row rows[] = {
        {"blank", "/home/max mustermann/pegelwart", R"("/home/max mustermann/pegelwart" %f)"},
        {"doubleQuote", R"(/tmp/a"b/pegelwart)", R"("/tmp/a\\"b/pegelwart" %f)"},
        {"percent", "/tmp/100%/pegelwart", R"("/tmp/100%%/pegelwart" %f)"},
        {"dollar", "/tmp/$HOME/pegelwart", R"("/tmp/\\$HOME/pegelwart" %f)"},
        {"backtick", "/tmp/`id`/pegelwart", R"("/tmp/\\`id\\`/pegelwart" %f)"},
        {"backslash", R"(/tmp/a\b/pegelwart)", R"("/tmp/a\\\\b/pegelwart" %f)"},
        {"allTogether", R"(/home/a b"c%d$e/pegelwart)", R"("/home/a b\\"c%%d\\$e/pegelwart" %f)"},
        {"umlaut", "/home/jörg/pegelwart", R"("/home/jörg/pegelwart" %f)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Register(row.programPath);
        EXPECT_EQ(TempWorkDir::ReadBytes(dataHome / kEntry), ExpectedEntry(row.exec));
    }
}

TEST_F(FileTypeRegistrationTest, FailuresAreSilentAndStopTheWriting) {
    struct Row {
        const char* name;
        fs::path blockedByFile;
        fs::path blockedByFolder;
    };
    const Row rows[] = {
        {"dataHomeIsAFile", "data", {}},
        {"packageIsAFolder", {}, "data/mime/packages/pegelwart-pgw.xml"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(dataHome);
        if (!row.blockedByFolder.empty()) fs::create_directories(row.blockedByFolder);
        if (!row.blockedByFile.empty()) TempWorkDir::WriteBytes(row.blockedByFile, "kein Ordner");
        EXPECT_NO_THROW(Register("/opt/pegelwart/bin/pegelwart"));
        EXPECT_FALSE(fs::exists(dataHome / kEntry));
    }
}

struct ToolReport {
    std::string argument;
    std::string output;
    std::string errors;
    std::string parent;
};

// Waits for a fake tool to report; the tools run detached, so nothing else
// tells when they are done.
ToolReport ReportOf(const fs::path& tool) {
    const fs::path file = tool.string() + ".ran";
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
    // Each fake reports its argument, where its output goes and its parent.
    const std::string fake =
        "#!/bin/sh\n"
        "PATH=/usr/bin:/bin\n"
        "out=$(readlink /proc/$$/fd/1)\n"
        "err=$(readlink /proc/$$/fd/2)\n"
        "printf '%s\\n%s\\n%s\\n%s\\n' \"$1\" \"$out\" \"$err\" \"$PPID\" > \"$0.part\"\n"
        "mv \"$0.part\" \"$0.ran\"\n";
    fs::create_directories(tools);
    for (const char* name : {"update-mime-database", "update-desktop-database"}) {
        TempWorkDir::WriteBytes(tools / name, fake);
        fs::permissions(tools / name, fs::perms::owner_all);
    }

    Register("/opt/pegelwart/bin/pegelwart");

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
        const ToolReport report = ReportOf(tools / row.tool);
        EXPECT_EQ(report.argument, row.argument.string());
        EXPECT_EQ(report.output, "/dev/null");
        EXPECT_EQ(report.errors, "/dev/null");
        EXPECT_NE(report.parent, std::to_string(getpid()));
    }
}

TEST(XdgDataHome, FallsBackToTheHomeFolder) {
    struct Row {
        const char* name;
        const char* xdgDataHome;
        std::string expected;
    };
    const Row rows[] = {
        {"set", "/srv/daten", "/srv/daten"},
        {"unset", nullptr, "/home/max/.local/share"},
        {"empty", "", "/home/max/.local/share"},
        {"relativeIsInvalid", "daten", "/home/max/.local/share"},
    };
    ScopedEnv home("HOME", "/home/max");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScopedEnv xdg("XDG_DATA_HOME", row.xdgDataHome);
        EXPECT_EQ(XdgDataHome(), row.expected);
    }
}

}  // namespace
}  // namespace pegelwart
