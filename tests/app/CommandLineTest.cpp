#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TempWorkDir.h"

namespace pegelwart {
namespace {

struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<std::string> document;  // relative to the start folder
};

const CommandLineCase kCases[] = {
    {"NoArgument", {}, std::nullopt},
    {"RelativeName", {"rechnung.pgw"}, "rechnung.pgw"},
    {"NameInSubfolder", {"alt/../neu/rechnung.pgw"}, "neu/rechnung.pgw"},
    {"AbsoluteName", {"/srv/dokumente/a b.pgw"}, "/srv/dokumente/a b.pgw"},
    {"OptionsAreNoDocument", {"--irgendwas", "-x"}, std::nullopt},
    {"NameBesideOption", {"-x", "rechnung.pgw"}, "rechnung.pgw"},
    {"DashNameAfterDoubleDash", {"--", "-rechnung.pgw"}, "-rechnung.pgw"},
    {"TwoNamesOpenNone", {"a.pgw", "b.pgw"}, std::nullopt},
    {"EmptyName", {""}, std::nullopt},
    {"NotUtf8Name", {"r\xFC" "ckblick.pgw"}, "r\xFC" "ckblick.pgw"},
};

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, FindsTheDocumentAbsolute) {
    const test::TempWorkDir startFolder;
    const CommandLineCase& row = GetParam();
    const CommandLine commandLine = ParseCommandLine(row.arguments);
    if (!row.document) {
        EXPECT_FALSE(commandLine.document.has_value());
        return;
    }
    ASSERT_TRUE(commandLine.document.has_value());
    const std::filesystem::path expected = std::filesystem::current_path() / *row.document;
    EXPECT_EQ(*commandLine.document, expected.lexically_normal().string());
    EXPECT_TRUE(std::filesystem::path(*commandLine.document).is_absolute());
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CommandLineCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pegelwart
