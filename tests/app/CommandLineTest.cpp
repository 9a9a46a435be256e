/*
 * Checks ParseCommandLine and AnswerWithoutWindow. A table of argument lists, run as one named
 * gtest case per row, settles which argument becomes the document, which option sets the action
 * and the user-folder flag, and which unknown option is reported. Qt's documented options, and the
 * values they take, count as none of the program's own. A second test shows that a document
 * reached through a linked folder is the file the shell would open. A last table checks the exit
 * code of each answer and the text written to each stream.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Identity.h"
#include "tests/support/TempWorkDir.h"

namespace pegelwart {
namespace {

using Action = CommandLine::Action;

// One row of the table: the arguments after the program name, and what ParseCommandLine must find
// in them.
struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<std::string> document;  // relative to the start folder
    // Expected --user-folder flag; it is set wherever the option stands before a "--", as
    // DocumentBeforeUserFolder shows, and even when a later option is unknown.
    bool userFolder = false;
    // Expected action; among help, version and an unknown option, the one that comes first
    // decides, as the Wins and Before rows show.
    Action action = Action::Start;
    // The option named in a UsageError, exactly as given ("--user-folder=/tmp" whole); empty for
    // every other action.
    std::string unknownOption = {};
};

// The row's name stands for it in test lists, instead of its bytes.
void PrintTo(const CommandLineCase& row, std::ostream* out) { *out << row.name; }

// Traced: {"-platform", "offscreen", "a.pgw", "-session", "s1"} skips -platform with offscreen and
// -session with s1, leaving a.pgw as the only name. With two names left, as in TwoNamesOpenNone,
// no document is opened. With "--platform" the two dashes make it unknown, so "xcb" becomes the
// document.
const CommandLineCase kCases[] = {
    {"NoArgument", {}, std::nullopt},
    {"RelativeName", {"rechnung.pgw"}, "rechnung.pgw"},
    // As the shell means it: "alt" may be a link to another folder.
    {"NameThroughParentIsNotCleaned", {"alt/../neu/rechnung.pgw"}, "alt/../neu/rechnung.pgw"},
    {"AbsoluteName", {"/srv/dokumente/a b.pgw"}, "/srv/dokumente/a b.pgw"},
    {"UnknownSingleDashOption", {"-x", "a.pgw"}, "a.pgw", false, Action::UsageError, "-x"},
    {"VersionLikeSingleDashIsUnknown", {"-v"}, std::nullopt, false, Action::UsageError, "-v"},
    {"LoneDashIsUnknown", {"-"}, std::nullopt, false, Action::UsageError, "-"},
    {"NameBesideSingleDash", {"-reverse", "rechnung.pgw"}, "rechnung.pgw"},
    {"DashNameAfterDoubleDash", {"--", "-rechnung.pgw"}, "-rechnung.pgw"},
    {"TwoNamesOpenNone", {"a.pgw", "b.pgw"}, std::nullopt},
    {"EmptyName", {""}, std::nullopt},
    {"NotUtf8Name",
     {"r\xFC"
      "ckblick.pgw"},
     "r\xFC"
     "ckblick.pgw"},
    {"UserFolder", {"--user-folder"}, std::nullopt, true},
    {"UserFolderWithDocument", {"--user-folder", "rechnung.pgw"}, "rechnung.pgw", true},
    {"DocumentBeforeUserFolder", {"rechnung.pgw", "--user-folder"}, "rechnung.pgw", true},
    {"UserFolderAfterDoubleDashIsADocument", {"--", "--user-folder"}, "--user-folder"},
    {"Help", {"--help"}, std::nullopt, false, Action::ShowHelp},
    {"VersionBesideDocument", {"a.pgw", "--version"}, "a.pgw", false, Action::ShowVersion},
    {"FirstOfHelpAndVersionWins", {"--version", "--help"}, std::nullopt, false, Action::ShowVersion},
    {"UnknownOption", {"--irgendwas"}, std::nullopt, false, Action::UsageError, "--irgendwas"},
    {"UnknownBeforeHelp", {"--user-folder", "--bogus", "--help"}, std::nullopt, true, Action::UsageError, "--bogus"},
    {"OptionWithValueIsUnknown", {"--user-folder=/tmp"}, std::nullopt, false, Action::UsageError, "--user-folder=/tmp"},
    {"HelpAfterDoubleDashIsADocument", {"--", "--help"}, "--help"},
    {"ShortHelp", {"-h"}, std::nullopt, false, Action::ShowHelp},
    {"QuestionMarkHelp", {"-?"}, std::nullopt, false, Action::ShowHelp},
    {"ShortHelpAmongQtOptions", {"-reverse", "-h", "a.pgw"}, "a.pgw", false, Action::ShowHelp},
    {"VersionBeforeShortHelp", {"--version", "-?"}, std::nullopt, false, Action::ShowVersion},
    {"UnknownBeforeShortHelp", {"--bogus", "-h"}, std::nullopt, false, Action::UsageError, "--bogus"},
    {"ShortHelpAfterDoubleDashIsADocument", {"--", "-h"}, "-h"},
    // Only the exact short helps are ours, and only Qt's documented options
    // are Qt's.
    {"LongSingleDashIsNoHelp", {"-help"}, std::nullopt, false, Action::UsageError, "-help"},
    {"UndocumentedQtOptionIsUnknown", {"-nograb"}, std::nullopt, false, Action::UsageError, "-nograb"},
    // Then its value is a name like any other.
    {"QtOptionWithTwoDashesIsUnknown", {"--platform", "xcb"}, "xcb", false, Action::UsageError, "--platform"},
    {"UnknownAfterQtOptions", {"-style", "fusion", "-reverse", "-v"}, std::nullopt, false, Action::UsageError, "-v"},
    // Before Qt has taken its options out, their values are no names.
    {"QtOptionsAreNoneOfOurs", {"-platform", "offscreen", "-style", "fusion"}, std::nullopt},
    {"QtOptionValueBesideDocument", {"-platform", "offscreen", "a.pgw", "-session", "s1"}, "a.pgw"},
    {"QtOptionsWithValuesJoined", {"-style=fusion", "-stylesheet=a.qss", "-qmljsdebugger=port:1234"}, std::nullopt},
    {"EveryDocumentedQtOption",
     {"-platform",
      "xcb",
      "-platformpluginpath",
      "/p",
      "-platformtheme",
      "t",
      "-plugin",
      "p",
      "-qwindowgeometry",
      "1x1",
      "-qwindowicon",
      "i",
      "-qwindowtitle",
      "t",
      "-session",
      "s",
      "-display",
      ":0",
      "-geometry",
      "1x1",
      "-style",
      "fusion",
      "-stylesheet",
      "a.qss",
      "-reverse",
      "-widgetcount",
      "a.pgw"},
     "a.pgw"},
};

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, FindsOptionsAndTheDocumentAbsolute) {
    const test::TempWorkDir startFolder;
    const CommandLineCase& row = GetParam();
    const CommandLine commandLine = ParseCommandLine(row.arguments);
    EXPECT_EQ(commandLine.action, row.action);
    EXPECT_EQ(commandLine.unknownOption, row.unknownOption);
    EXPECT_EQ(commandLine.userFolder, row.userFolder);
    // A row without a document checks only that none was found; the path checks below need one.
    if (!row.document) {
        EXPECT_FALSE(commandLine.document.has_value());
        return;
    }
    ASSERT_TRUE(commandLine.document.has_value());
    // Joined without cleaning, so the ".." of NameThroughParentIsNotCleaned must come back as
    // typed. The current folder is read at the time of the check, the same one ParseCommandLine
    // saw.
    const std::filesystem::path expected = std::filesystem::current_path() / *row.document;
    EXPECT_EQ(*commandLine.document, expected.string());
    EXPECT_TRUE(std::filesystem::path(*commandLine.document).is_absolute());
}

// The last argument names each generated test after its row, so row names must be unique and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CommandLineCase>& row) {
                             return std::string(row.param.name);
                         });

// `pegelwart sub/../doc.pgw` opens the file that `cat sub/../doc.pgw` shows:
// with sub a link into another folder, that folder's parent holds it, not
// the start folder.
TEST(CommandLine, DocumentThroughALinkedFolderIsTheShellsFile) {
    namespace fs = std::filesystem;
    // Comes before the folders and files below, which are made by relative names in the current
    // folder.
    const test::TempWorkDir startFolder;
    fs::create_directories("anderswo/innen");
    test::TempWorkDir::WriteBytes("anderswo/doc.pgw", "anderswo");
    test::TempWorkDir::WriteBytes("doc.pgw", "Startordner");
    // sub points into anderswo/innen, so sub/.. is anderswo and not the start folder. A second
    // doc.pgw with other bytes tells the two apart.
    fs::create_directory_symlink("anderswo/innen", "sub");

    const CommandLine commandLine = ParseCommandLine({"sub/../doc.pgw"});

    ASSERT_TRUE(commandLine.document.has_value());
    // Reading the file shows which doc.pgw was taken: "anderswo", not "Startordner".
    EXPECT_EQ(test::TempWorkDir::ReadBytes(*commandLine.document), "anderswo");
    // Resolved, so that the dialogs and a program taking it over need not.
    EXPECT_EQ(*commandLine.document, (fs::canonical("anderswo") / "doc.pgw").string());
}

// A row without an exit code must lead to a normal start with nothing printed. Help and version
// print to out and end with 0; an unknown option prints to err and ends with 2.
TEST(AnswerWithoutWindow, HelpAndVersionEndWithZeroAnUnknownOptionWithTwo) {
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        std::optional<int> exitCode;
        std::vector<std::string> outHolds;
        std::vector<std::string> errHolds;
    };
    // Pieces that must each appear somewhere in the usage text, not the whole text; the last three
    // show that Qt's options are listed in it as well.
    const std::vector<std::string> usage{"Aufruf: pegelwart [--user-folder] [DATEI.pgw]\n",
                                         "\n  --user-folder ",
                                         "\n  -h, --help ",
                                         "\n  --version ",
                                         " -platform WERT,",
                                         " -reverse,",
                                         " -qmljsdebugger=WERT,"};
    std::vector<std::string> unknown = usage;
    // For an unknown option, err names it first and then carries the same usage pieces.
    unknown.insert(unknown.begin(), "pegelwart: unbekannte Option „--bogus“\n");
    std::vector<std::string> unknownSingleDash = usage;
    unknownSingleDash.insert(unknownSingleDash.begin(), "pegelwart: unbekannte Option „-v“\n");
    const Row rows[] = {
        {"start", {"--user-folder", "a.pgw"}, std::nullopt, {}, {}},
        {"help", {"--help"}, 0, usage, {}},
        {"shortHelp", {"-h"}, 0, usage, {}},
        {"questionMarkHelp", {"-?"}, 0, usage, {}},
        {"version", {"--version"}, 0, {std::string("Pegelwart ") + kVersion + "\n"}, {}},
        {"unknownOption", {"--bogus"}, 2, {}, unknown},
        {"unknownSingleDashOption", {"-v"}, 2, {}, unknownSingleDash},
        {"qtOptionsStart", {"-platform", "offscreen", "-style=fusion", "-reverse"}, std::nullopt, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(AnswerWithoutWindow(ParseCommandLine(row.arguments), out, err), row.exitCode);
        // A stream must stay empty exactly when the row expects nothing from it, so help writes
        // nothing to err and a start writes to neither stream.
        EXPECT_EQ(out.str().empty(), row.outHolds.empty()) << out.str();
        EXPECT_EQ(err.str().empty(), row.errHolds.empty()) << err.str();
        for (const std::string& text : row.outHolds) EXPECT_NE(out.str().find(text), std::string::npos) << text;
        for (const std::string& text : row.errHolds) EXPECT_NE(err.str().find(text), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace pegelwart
