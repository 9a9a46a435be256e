/*
 * Tests TIniFile: finding entries by name without regard to case, refusing files above
 * kMaxFileBytes, parsing integers, flags and decimal numbers, and rewriting only the written
 * entries when UpdateFile runs. Each test walks a table of rows, giving every row a fresh
 * TempWorkDir, placing bytes under kDoc, constructing a TIniFile and checking one outcome. Reading
 * happens in the constructor, so a refused file already fails there. Writes stay in memory until
 * UpdateFile, and a failed UpdateFile must leave the folder exactly as it found it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "PlatformErrorMessage.h"
#include "TempWorkDir.h"
#include "document/IniFile.h"

namespace pegelwart {
namespace {

namespace fs = std::filesystem;
using test::PlatformErrorMessage;
using test::TempWorkDir;

constexpr const char* kDoc = "doc.pgw";
// A default no row's file holds, so getting the default back is told apart from an empty value.
const std::string kMissing = "<fehlt>";

// The file as bytes (Windows-1252), or no file at all.
void Place(const std::optional<std::string>& bytes) {
    // With nullopt nothing is written, so the TIniFile finds no file, which must read as no
    // entries.
    if (bytes) TempWorkDir::WriteBytes(kDoc, *bytes);
}

TEST(IniFile, FindsEntriesByNameWithoutRegardToCase) {
    struct Row {
        const char* name;
        std::optional<std::string> file;
        const char* section;
        const char* key;
        std::string value;  // as ReadString gives it, kMissing for the default
    };
    // Key bytes in Windows-1252 must match the UTF-8 name passed to ReadString in any case. The
    // first of repeated keys or sections wins, and a later same-named section is never read. A
    // UTF-8 byte-order mark is skipped only at the very start; elsewhere it becomes part of the
    // key, so the key is not found.
    const Row rows[] = {
        {"keyInOtherCase", "[Koerpermasse]\r\nGROESSE=180\r\n", "koerpermasse", "Groesse", "180"},
        {"umlautKeyInOtherCase", "[Mageninhalt]\r\nF\xDCLLEGRAD=3\r\n", "Mageninhalt", "Füllegrad", "3"},
        {"blanksAroundNamesAndValue", "[ Zeitraum ]\r\n \tBeginnStd = 20 Uhr \t\r\n", "Zeitraum", "BeginnStd",
         "20 Uhr"},
        {"valueAfterTheFirstEquals", "[Summe]\r\n0=a=b\r\n", "Summe", "0", "a=b"},
        {"emptyValueIsNoMissingEntry", "[Summe]\r\n0=\r\n", "Summe", "0", ""},
        {"quotesBelongToTheValue", "[Summe]\r\n0=\"Bier\"\r\n", "Summe", "0", "\"Bier\""},
        {"windows1252Value", "[Summe]\r\n0=Kr\xE4uterlik\xF6r\r\n", "Summe", "0", "Kräuterlikör"},
        {"lfAndCrLineEnds", "[A]\nK=1\r[B]\r\nK=2", "B", "K", "2"},
        {"firstOfRepeatedKeys", "[A]\r\nK=1\r\nk=2\r\n", "A", "K", "1"},
        {"firstOfRepeatedSections", "[A]\r\nK=1\r\n[a]\r\nK=2\r\nL=3\r\n", "A", "K", "1"},
        {"laterRepeatedSectionUnread", "[A]\r\nK=1\r\n[a]\r\nK=2\r\nL=3\r\n", "A", "L", kMissing},
        {"entryBeforeTheFirstSection", "K=1\r\n[A]\r\nL=2\r\n", "A", "K", kMissing},
        {"keyOfAnotherSection", "[A]\r\nK=1\r\n[B]\r\n", "B", "K", kMissing},
        {"missingFile", std::nullopt, "A", "K", kMissing},
        {"byteOrderMarkBeforeTheFirstSection", "\xEF\xBB\xBF[Algorithmus]\r\nWatson=1\r\n", "Algorithmus", "Watson",
         "1"},
        {"byteOrderMarkInsideTheFileIsText", "[A]\r\n\xEF\xBB\xBFK=1\r\n", "A", "K", kMissing},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh folder per row keeps one row's file from being read by the next.
        TempWorkDir dir;
        Place(row.file);
        const TIniFile ini(kDoc, FormatSettings());
        EXPECT_EQ(ini.ReadString(row.section, row.key, kMissing), row.value);
    }
}

// A document far larger than any the program writes is refused, not read
// as empty: Open would lose the calculation for nothing, and Save would
// claim the file cannot be written.
TEST(IniFile, RefusesAFileAboveTheBound) {
    struct Row {
        const char* name;
        std::string fileName;
        std::uintmax_t size;
        std::string error;  // empty: read
    };
    // At 150 characters the name is longer than the 100 that the error message quotes before its
    // ellipsis.
    const std::string longName(150, 'n');
    const Row rows[] = {
        {"atTheBound", kDoc, TIniFile::kMaxFileBytes, ""},
        {"oneByteAbove", kDoc, TIniFile::kMaxFileBytes + 1, "Die Datei doc.pgw ist zu groß für ein Pegelwart-Dokument"},
        {"longNameQuotedShort", longName, TIniFile::kMaxFileBytes + 1,
         "Die Datei " + longName.substr(0, 100) + "… ist zu groß für ein Pegelwart-Dokument"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir dir;
        // One real entry, then a comment line padded with 'x' to exactly row.size bytes, so only
        // the size decides whether K reads back as 1.
        std::string bytes = "[A]\r\nK=1\r\n;";
        bytes.resize(row.size, 'x');
        TempWorkDir::WriteBytes(row.fileName, bytes);

        if (row.error.empty()) {
            EXPECT_EQ(TIniFile(row.fileName, FormatSettings()).ReadString("A", "K", kMissing), "1");
        } else {
            // Constructing alone must fail, so the lambda does nothing but construct.
            EXPECT_EQ(PlatformErrorMessage([&] { TIniFile(row.fileName, FormatSettings()); }), row.error);
        }
    }
}

TEST(IniFile, ReadsAFolderInPlaceAsNoEntries) {
    TempWorkDir dir;
    // A folder under the document's name is read as an empty document, so the default 7 comes back
    // instead of an error.
    fs::create_directory(kDoc);
    EXPECT_EQ(TIniFile(kDoc, FormatSettings()).ReadInteger("A", "K", 7), 7);
}

TEST(IniFile, ReadsIntegersAndFlags) {
    struct Row {
        const char* name;
        const char* text;                   // nullptr: no entry
        std::optional<std::int32_t> value;  // nullopt: the default
    };
    // Hex needs the 0x prefix, digits and no sign; values outside int32 are refused rather than
    // wrapped. The smallest value is written as -2147483647 - 1 because the literal 2147483648
    // does not fit an int.
    const Row rows[] = {
        {"decimal", "26", 26},
        {"negative", "-5", -5},
        {"plusSign", "+3", 3},
        {"zero", "0", 0},
        {"two", "2", 2},
        {"hexLowerCase", "0x1a", 26},
        {"hexUpperCase", "0X1A", 26},
        {"hexZero", "0x0", 0},
        {"blanksAround", "  12 ", 12},
        {"largest", "2147483647", 2147483647},
        {"smallest", "-2147483648", -2147483647 - 1},
        {"aboveLargest", "2147483648", std::nullopt},
        {"hexAboveLargest", "0x80000000", std::nullopt},
        {"trailingText", "12abc", std::nullopt},
        {"innerBlank", "1 2", std::nullopt},
        {"fraction", "1,5", std::nullopt},
        {"word", "ja", std::nullopt},
        {"empty", "", std::nullopt},
        {"hexWithoutDigits", "0x", std::nullopt},
        {"signedHex", "-0x1A", std::nullopt},
        {"twoSigns", "--5", std::nullopt},
        {"missing", nullptr, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir dir;
        Place(row.text ? std::optional<std::string>("[A]\r\nK=" + std::string(row.text) + "\r\n") : std::nullopt);
        const TIniFile ini(kDoc, FormatSettings());
        EXPECT_EQ(ini.ReadInteger("A", "K", 7), row.value.value_or(7));
        // ReadBool accepts what ReadInteger accepts, with nonzero meaning true; on a refused or
        // missing value the defaults false and true differ, so "ja" gives false then true while
        // "2" gives true both times.
        EXPECT_EQ(ini.ReadBool("A", "K", false), row.value.value_or(0) != 0);
        EXPECT_EQ(ini.ReadBool("A", "K", true), row.value.value_or(1) != 0);
    }
}

TEST(IniFile, ReadsNumbersWithTheDecimalSeparator) {
    struct Row {
        const char* name;
        char separator;
        const char* text;             // nullptr: no entry
        std::optional<double> value;  // nullopt: the default
    };
    // Only the configured separator is accepted; an exponent may follow, and a value that
    // overflows, as 1E999 does, gives the default.
    const Row rows[] = {
        {"commaUnderComma", ',', "25,12", 25.12},
        {"pointUnderPoint", '.', "25.12", 25.12},
        {"commaUnderPoint", '.', "25,12", std::nullopt},
        {"pointUnderComma", ',', "25.12", std::nullopt},
        {"wholeUnderPoint", '.', "180", 180},
        {"exponent", ',', "1,8e2", 180},
        {"smallExponent", ',', "1E-5", 0.00001},
        {"negative", ',', "-2,5", -2.5},
        {"blanksAround", ',', " 80 ", 80},
        {"empty", ',', "", std::nullopt},
        {"overflow", ',', "1E999", std::nullopt},
        {"word", ',', "viel", std::nullopt},
        {"missing", ',', nullptr, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir dir;
        Place(row.text ? std::optional<std::string>("[A]\r\nK=" + std::string(row.text) + "\r\n") : std::nullopt);
        // The brace form sets the decimal separator the parser accepts for this row.
        const TIniFile ini(kDoc, FormatSettings{row.separator});
        EXPECT_EQ(ini.ReadFloat("A", "K", 0.5), row.value.value_or(0.5));
    }
}

TEST(IniFile, WritesChangeOnlyTheirEntries) {
    struct Row {
        const char* name;
        std::optional<std::string> before;
        std::function<void(TIniFile&)> write;
        std::string after;
    };
    // New sections and keys appear in the order first written, and "a" lands in section A. Numbers
    // use the comma and switch to exponent form for very small or large values. A replaced entry
    // keeps its key's spelling and line end but loses the blanks. New keys go after a section's
    // last entry, ahead of comments and blank lines. A leading byte-order mark is dropped.
    const Row rows[] = {
        {"newFileInOrderOfFirstWrite", std::nullopt,
         [](TIniFile& ini) {
             ini.WriteString("A", "K", "1");
             ini.WriteString("B", "X", "2");
             ini.WriteString("a", "L", "3");
         },
         "[A]\r\nK=1\r\nL=3\r\n[B]\r\nX=2\r\n"},
        {"typedValuesUnderComma", std::nullopt,
         [](TIniFile& ini) {
             ini.WriteBool("A", "Ja", true);
             ini.WriteBool("A", "Nein", false);
             ini.WriteInteger("A", "Index", -1);
             ini.WriteFloat("A", "Gramm", 5.12);
             ini.WriteFloat("A", "Klein", 0.00001);
             ini.WriteFloat("A", "Gross", 2.5e15);
             ini.WriteString("A", "Text", " Bier ");
         },
         "[A]\r\nJa=1\r\nNein=0\r\nIndex=-1\r\nGramm=5,12\r\nKlein=1E-5\r\nGross=2,5E15\r\nText= Bier \r\n"},
        {"windows1252Names", std::nullopt,
         [](TIniFile& ini) {
             ini.WriteInteger("Mageninhalt", "Füllegrad", 1);
             ini.WriteString("Summe", "0", "Kräuterlikör");
         },
         "[Mageninhalt]\r\nF\xFCllegrad=1\r\n[Summe]\r\n0=Kr\xE4uterlik\xF6r\r\n"},
        {"noWritesKeepEveryByte", "; Kopf\n\r\n[A]\rK = \"1\"\r\n\r\n[a]\r\nfrei\r\n#K=2", [](TIniFile&) {},
         "; Kopf\n\r\n[A]\rK = \"1\"\r\n\r\n[a]\r\nfrei\r\n#K=2"},
        {"replacedInPlaceWithItsSpellingAndLineEnd", "[a]\r\n  KEY = alt \n[B]\r\n",
         [](TIniFile& ini) { ini.WriteString("A", "Key", "neu"); }, "[a]\r\nKEY=neu\n[B]\r\n"},
        {"umlautKeyInOtherCaseReplaced", "[Mageninhalt]\r\nF\xDCLLEGRAD=3\r\n",
         [](TIniFile& ini) { ini.WriteInteger("Mageninhalt", "Füllegrad", 1); }, "[Mageninhalt]\r\nF\xDCLLEGRAD=1\r\n"},
        {"missingEntryAfterTheLastEntry", "[A]\r\nK=1\r\n;L=2\r\nfrei\r\n\r\n[B]\r\nX=2\r\n",
         [](TIniFile& ini) {
             ini.WriteString("A", "N", "3");
             ini.WriteString("A", "M", "4");
         },
         "[A]\r\nK=1\r\nN=3\r\nM=4\r\n;L=2\r\nfrei\r\n\r\n[B]\r\nX=2\r\n"},
        {"missingEntryOfASectionWithoutEntries", "[A]\r\n\r\n[B]\r\n",
         [](TIniFile& ini) { ini.WriteString("A", "K", "1"); }, "[A]\r\nK=1\r\n\r\n[B]\r\n"},
        {"missingEntryAfterALastLineWithoutEnd", "[A]\r\nK=1", [](TIniFile& ini) { ini.WriteString("A", "L", "2"); },
         "[A]\r\nK=1\r\nL=2\r\n"},
        {"missingSectionAtTheEnd", "; Kopf\r\nK=0\r\n[A]\r\nK=1", [](TIniFile& ini) { ini.WriteString("B", "K", "2"); },
         "; Kopf\r\nK=0\r\n[A]\r\nK=1\r\n[B]\r\nK=2\r\n"},
        {"firstOfRepeatedSectionsAndKeys", "[A]\r\nK=1\r\nK=2\r\n[a]\r\nK=3\r\n",
         [](TIniFile& ini) {
             ini.WriteString("A", "K", "9");
             ini.WriteString("A", "N", "4");
         },
         "[A]\r\nK=9\r\nK=2\r\nN=4\r\n[a]\r\nK=3\r\n"},
        {"byteOrderMarkDroppedFirstSectionKept", "\xEF\xBB\xBF[A]\r\nK=1\r\n",
         [](TIniFile& ini) { ini.WriteString("A", "K", "2"); }, "[A]\r\nK=2\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir dir;
        Place(row.before);
        TIniFile ini(kDoc, FormatSettings());
        row.write(ini);
        // FileState gives "<missing>" for an absent file; either way the file must still hold its
        // old state until UpdateFile.
        EXPECT_EQ(TempWorkDir::FileState(kDoc), row.before.value_or("<missing>")) << "written before UpdateFile";

        ini.UpdateFile();

        EXPECT_EQ(TempWorkDir::FileState(kDoc), row.after);
        // Only the document remains, so any file used while rewriting is gone.
        EXPECT_EQ(TempWorkDir::Entries(), std::set<std::string>{kDoc});
    }
}

TEST(IniFile, UpdateFileFailsWithoutTouchingWhatIsThere) {
    struct Row {
        const char* name;
        std::string fileName;
        std::function<void()> arrange;
        std::set<std::string> folder;  // the entries of the working folder afterwards
    };
    // A folder, a FIFO and a missing parent folder each make the write fail in a different way.
    const Row rows[] = {
        {"folderInPlace", kDoc, [] { fs::create_directory(kDoc); }, {kDoc}},
        {"fifoInPlace", kDoc, [] { ASSERT_EQ(::mkfifo(kDoc, 0644), 0); }, {kDoc}},
        {"folderMissing", "fehlt/doc.pgw", [] {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir dir;
        row.arrange();
        // symlink_status records the type of the entry itself, so the check afterwards shows a
        // folder or FIFO was not replaced and a missing path stays missing.
        const fs::file_type before = fs::symlink_status(row.fileName).type();
        TIniFile ini(row.fileName, FormatSettings());
        ini.WriteString("A", "K", "1");

        EXPECT_EQ(PlatformErrorMessage([&] { ini.UpdateFile(); }),
                  "nach " + row.fileName + " kann nicht geschrieben werden");

        EXPECT_EQ(fs::symlink_status(row.fileName).type(), before);
        // The same entries as before: the failed write leaves no new file behind.
        EXPECT_EQ(TempWorkDir::Entries(), row.folder);
    }
}

TEST(IniFile, AFailedWriteQuotesALongNameShort) {
    TempWorkDir dir;
    // A 300-character folder that does not exist makes the write fail; the message quotes only its
    // first 100 characters, then an ellipsis.
    const std::string fileName = std::string(300, 'd') + "/doc.pgw";
    TIniFile ini(fileName, FormatSettings());
    ini.WriteString("A", "K", "1");
    EXPECT_EQ(PlatformErrorMessage([&] { ini.UpdateFile(); }),
              "nach " + fileName.substr(0, 100) + "… kann nicht geschrieben werden");
}

}  // namespace
}  // namespace pegelwart
