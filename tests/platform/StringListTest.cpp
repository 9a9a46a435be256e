/*
 * Tests TStringList's file loading and saving, its indexed access and its name=value lookups, each
 * table-driven case working in a TempWorkDir so that plain names like "liste.txt" land in a
 * temporary folder. Loading is held to splitting at CR, LF and CRLF, stopping at a zero byte,
 * decoding Windows-1252 and, on any refusal, raising the open error named after the file while the
 * list keeps its old lines. Saving is held to CRLF and Windows-1252 bytes, to no fsync call as
 * logged by FlushLog, and to leaving the target as it was on failure.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FlushLog.h"
#include "PlatformErrorMessage.h"
#include "TempWorkDir.h"
#include "platform/StringList.h"

namespace pegelwart {
namespace {

namespace fs = std::filesystem;
using test::PlatformErrorMessage;
using test::TempWorkDir;
using Lines = std::vector<std::string>;

// Builds the list through Add alone, so seeding a test list relies on no other member.
TStringList ListOf(const Lines& lines) {
    TStringList list;
    for (const std::string& line : lines) list.Add(line);
    return list;
}

TEST(StringListFile, LoadSplitsAtEveryKindOfLineEnd) {
    struct Row {
        const char* name;
        std::string bytes;
        Lines lines;
    };
    // Each row pairs raw file bytes with the lines loading must give: a line end closes a line, so
    // a trailing "\r\n" adds no empty line, while "\n\r" counts as two ends and so yields an empty
    // line between. Rows holding a zero byte use the length-taking string constructor, since a
    // plain literal would stop at that byte.
    const Row rows[] = {
        {"empty", "", {}},
        {"crLf", "a\r\nb\r\n", {"a", "b"}},
        {"crOnly", "a\rb\r", {"a", "b"}},
        {"lfOnly", "a\nb\n", {"a", "b"}},
        {"mixed", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"lastLineWithoutEnd", "a\r\nb", {"a", "b"}},
        {"emptyLineInMiddle", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"lfThenCrAreTwoEnds", "a\n\rb", {"a", "", "b"}},
        {"onlyLineEnd", "\r\n", {""}},
        {"zeroByteEndsText", std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
        {"zeroByteFirst", std::string("\0a\r\n", 4), {}},
        {"windows1252", "Lik\xF6r\r\n\x80 2\r\n", {"Likör", "€ 2"}},
    };
    TempWorkDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir::WriteBytes("liste.txt", row.bytes);
        // Seeded with "alt" so that the "empty" and "zeroByteFirst" rows prove loading replaces
        // the list rather than appending to it.
        TStringList list = ListOf({"alt"});
        list.LoadFromFile("liste.txt");
        EXPECT_EQ(list.Lines(), row.lines);
    }
}

// The lists saved are the scratch files, rebuilt at every start: replaced
// whole, but not flushed to disk.
TEST(StringListFile, SaveWritesWindows1252WithCrLf) {
    TempWorkDir dir;
    // Drains fsync records left by earlier code, so the check below sees only what this save
    // caused.
    test::TakeFlushes();
    ListOf({"13,2", "Likör", "", "€"}).SaveToFile("getrunken.txt");
    // Every line ends in CRLF, the empty third line and the last one too.
    EXPECT_EQ(TempWorkDir::ReadBytes("getrunken.txt"), "13,2\r\nLik\xF6r\r\n\r\n\x80\r\n");
    // An empty log means SaveToFile made no fsync call.
    EXPECT_TRUE(test::TakeFlushes().empty());

    TStringList read;
    // Reading the file back must give the same lines, so saving and loading round-trip these
    // characters.
    read.LoadFromFile("getrunken.txt");
    EXPECT_EQ(read.Lines(), (Lines{"13,2", "Likör", "", "€"}));
}

TEST(StringListFile, SaveOfEmptyListReplacesFileByZeroBytes) {
    TempWorkDir dir;
    TempWorkDir::WriteBytes("getrunken.txt", "13,2\r\n20\r\n");
    // Saving an empty list still truncates the existing file instead of skipping the write.
    TStringList().SaveToFile("getrunken.txt");
    ASSERT_TRUE(std::filesystem::exists("getrunken.txt"));
    EXPECT_EQ(std::filesystem::file_size("getrunken.txt"), 0u);
}

TEST(StringListFile, LoadFailureNamesFileAndKeepsContent) {
    struct Row {
        const char* name;
        std::function<void()> prepare;
        std::uintmax_t maxBytes;
        std::size_t maxLineChars;
    };
    // The default size bound and a generous line bound, so that in each row only its named cause
    // can fail.
    constexpr std::uintmax_t kAnySize = TStringList::kDefaultMaxFileBytes;
    constexpr std::size_t kAnyLine = 1000;
    // The returned preparer captures the bytes by value, so it stays valid after the row table is
    // built.
    const auto fileOf = [](std::string bytes) { return [bytes] { TempWorkDir::WriteBytes("liste.txt", bytes); }; };
    // The first four rows put something other than a regular file under the name; the rest break a
    // bound: "1\r\n22\r\n" is 7 bytes against 6, "ööö" is three characters against 2 although the
    // first line fits, and the unterminated "22" is two characters against 1.
    const Row rows[] = {
        {"missing", [] {}, kAnySize, kAnyLine},
        {"folder", [] { fs::create_directory("liste.txt"); }, kAnySize, kAnyLine},
        {"fifo", [] { ASSERT_EQ(::mkfifo("liste.txt", 0600), 0); }, kAnySize, kAnyLine},
        {"linkToDevZero", [] { fs::create_symlink("/dev/zero", "liste.txt"); }, kAnySize, kAnyLine},
        {"oneByteOverTheBound", fileOf("1\r\n22\r\n"), 6, kAnyLine},
        {"lineOneCharacterTooLong", fileOf("1\r\n\xF6\xF6\xF6\r\n4444\r\n"), kAnySize, 2},
        {"lastLineWithoutEndTooLong", fileOf("1\r\n22"), kAnySize, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh folder per row, since rows leave a folder, FIFO or link named liste.txt that the
        // next row could not overwrite.
        TempWorkDir dir;
        row.prepare();
        TStringList list = ListOf({"bleibt"});
        EXPECT_EQ(PlatformErrorMessage([&] { list.LoadFromFile("liste.txt", row.maxBytes, row.maxLineChars); }),
                  "Datei liste.txt kann nicht geöffnet werden");
        // A refused load neither clears the list nor fills it partly.
        EXPECT_EQ(list.Lines(), Lines{"bleibt"});
    }
}

// Told from the first byte, it agrees with what loading gives.
TEST(StringListFile, FileHasLinesAsLoadingWouldTell) {
    struct Row {
        const char* name;
        std::string bytes;
        bool hasLines;
    };
    // A zero byte first gives no lines although text follows it, while a lone "\r\n" gives one
    // empty line and so counts.
    const Row rows[] = {
        {"empty", "", false},
        {"zeroByteFirst",
         std::string("\0"
                     "13,2\r\n",
                     7),
         false},
        {"lineEndOnly", "\r\n", true},
        {"lineWithoutEnd", "20", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir dir;
        TempWorkDir::WriteBytes("liste.txt", row.bytes);
        TStringList loaded;
        loaded.LoadFromFile("liste.txt");

        EXPECT_EQ(TStringList::FileHasLines({"liste.txt", "liste.txt"}), row.hasLines);
        // Loading serves as the reference the quick check must agree with.
        EXPECT_EQ(loaded.Count() > 0, row.hasLines);
    }
}

TEST(StringListFile, FileHasLinesRefusesWhatLoadingRefuses) {
    TempWorkDir dir;
    TempWorkDir::WriteBytes("liste.txt", "1\r\n");
    // Padding with zero bytes leaves the text as the single line "1", so a refusal can only come
    // from the size being one byte over the default bound.
    fs::resize_file("liste.txt", TStringList::kDefaultMaxFileBytes + 1);
    fs::create_directory("ordner");
    // An oversized file, a folder and a missing name each give the same open error that loading
    // gives.
    for (const char* name : {"liste.txt", "ordner", "fehlt.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(PlatformErrorMessage([&] {
                      TStringList::FileHasLines({name, name});
                  }),
                  std::string("Datei ") + name + " kann nicht geöffnet werden");
    }
}

TEST(StringListFile, LoadReadsUpToItsBounds) {
    TempWorkDir dir;
    // "ö" is one character though two bytes inside; what follows the zero
    // byte is no text, so its long line does not count.
    const std::string bytes = std::string("1\r\n\xF6\xF6\xF6\r\n4\0", 10) + "55555";
    TempWorkDir::WriteBytes("liste.txt", bytes);
    TStringList list;
    // The size bound equals the file size exactly and "ööö" fills the line bound of 3 exactly, so
    // both limits are inclusive.
    list.LoadFromFile("liste.txt", bytes.size(), 3);
    EXPECT_EQ(list.Lines(), (Lines{"1", "ööö", "4"}));

    // Without bounds given, 64 MiB are read and a byte more is refused.
    fs::resize_file("liste.txt", TStringList::kDefaultMaxFileBytes);
    // The padding after "4" lies behind the zero byte and adds no lines.
    list.LoadFromFile("liste.txt");
    EXPECT_EQ(list.Lines(), (Lines{"1", "ööö", "4"}));
    fs::resize_file("liste.txt", TStringList::kDefaultMaxFileBytes + 1);
    EXPECT_EQ(PlatformErrorMessage([&] { list.LoadFromFile("liste.txt"); }),
              "Datei liste.txt kann nicht geöffnet werden");
}

TEST(StringListFile, SaveFailureNamesFileAndLeavesItAsItWas) {
    struct Row {
        const char* name;
        std::string fileName;
        std::function<void()> prepare;
    };
    // Three ways saving fails: a folder in the file's place, a missing parent folder and a file
    // without write permission.
    const Row rows[] = {
        {"folderInPlace", "ordner.txt", [] { fs::create_directory("ordner.txt"); }},
        {"missingFolder", "fehlt/liste.txt", [] {}},
        {"writeProtected", "liste.txt",
         [] {
             TempWorkDir::WriteBytes("liste.txt", "alt\r\n");
             fs::permissions("liste.txt", fs::perms::owner_read);
         }},
    };
    const TStringList list = ListOf({"1"});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir dir;
        row.prepare();
        // The state is taken before the save so that any change made by the failed save would
        // show.
        const std::string before = TempWorkDir::FileState(row.fileName);
        EXPECT_EQ(PlatformErrorMessage([&] { list.SaveToFile(row.fileName); }),
                  "Datei " + row.fileName + " kann nicht erstellt werden");
        EXPECT_EQ(TempWorkDir::FileState(row.fileName), before);
    }
}

TEST(StringList, DeleteMovesLaterLinesUp) {
    TStringList list = ListOf({"a", "b", "c"});
    // Removing index 1 moves "c" from index 2 to index 1 and lowers the count to 2.
    list.Delete(1);
    EXPECT_EQ(list.Lines(), (Lines{"a", "c"}));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Strings(1), "c");
}

TEST(StringList, IndexOutsideListNamesTheIndex) {
    TStringList list = ListOf({"a", "b", "c"});
    // Below zero, equal to the count and beyond it; the message quotes the index exactly as
    // passed.
    for (int index : {-1, 3, 5}) {
        SCOPED_TRACE(index);
        const std::string message = "Der Index der Liste überschreitet das Maximum (" + std::to_string(index) + ")";
        EXPECT_EQ(PlatformErrorMessage([&] { list.Delete(index); }), message);
        EXPECT_EQ(PlatformErrorMessage([&] { list.Strings(index); }), message);
    }
    // The failed Delete calls removed nothing.
    EXPECT_EQ(list.Count(), 3);
    list.Clear();
    // In an empty list even index 0 is outside.
    EXPECT_EQ(PlatformErrorMessage([&] { list.Delete(0); }), "Der Index der Liste überschreitet das Maximum (0)");
}

TEST(StringListValues, ReadsFirstLineWithMatchingName) {
    const TStringList list =
        ListOf({"Bier 5 %", "Name=erste", "name=zweite", "a=b=c", "10=50", "1x", "ÄRGER=groß", "leer="});
    struct Row {
        const char* name;
        const char* value;
    };
    // Names match whole and ignore case, umlauts included, and the first match wins, so "NAME"
    // gives "erste", not "zweite". The value is split off at the first '=' only ("a" gives "b=c");
    // "1" matches neither "10=50" nor "1x"; a line without '=' is no pair; and "leer=" gives the
    // same empty value as the missing "fehlt".
    const Row rows[] = {
        {"Name", "erste"}, {"NAME", "erste"}, {"a", "b=c"},      {"10", "50"}, {"1", ""},
        {"1x", ""},        {"Bier 5 %", ""},  {"ärger", "groß"}, {"leer", ""}, {"fehlt", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(list.Value(row.name), row.value);
    }
}

TEST(StringListValues, SetReplacesFirstMatchInPlaceOrAppends) {
    TStringList list = ListOf({"Wein", "10=50", "x=1", "X=2"});
    // "1" matches nothing and is appended as "1=10"; "X" rewrites the first match "x=1" in place,
    // with the name as passed, and leaves "X=2"; "10" rewrites "10=50".
    list.SetValue("1", "10");
    list.SetValue("X", "3");
    list.SetValue("10", "1000");
    EXPECT_EQ(list.Lines(), (Lines{"Wein", "10=1000", "X=3", "X=2", "1=10"}));
    EXPECT_EQ(list.Value("1"), "10");
}

TEST(StringListValues, CatalogueLineNamedLikeAPairIsReplaced) {
    TStringList list = ListOf({"Bier", "Wein", "3=Sekt"});
    // Values 0, 5, 10, 15 for names 0 to 3: only "3" meets a line, "3=Sekt", which is rewritten in
    // place; "Bier" and "Wein" hold no '=' and stay, so 0, 1 and 2 are appended in order.
    for (int position = 0; position < 4; ++position)
        list.SetValue(std::to_string(position), std::to_string(position * 5));
    EXPECT_EQ(list.Lines(), (Lines{"Bier", "Wein", "3=15", "0=0", "1=5", "2=10"}));
}

TEST(StringListFile, ErrorsQuoteALongNameShort) {
    TempWorkDir dir;
    const std::string fileName = std::string(300, 'l') + "/liste.txt";
    // The message quotes the first 100 characters of the name followed by an ellipsis, both for
    // loading and for saving.
    const std::string quoted = fileName.substr(0, 100) + "…";
    TStringList list;
    EXPECT_EQ(PlatformErrorMessage([&] { list.LoadFromFile(fileName); }),
              "Datei " + quoted + " kann nicht geöffnet werden");
    EXPECT_EQ(PlatformErrorMessage([&] { list.SaveToFile(fileName); }),
              "Datei " + quoted + " kann nicht erstellt werden");
}

}  // namespace
}  // namespace pegelwart
