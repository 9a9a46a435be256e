#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "FlushLog.h"
#include "PlatformErrorMessage.h"
#include "document/IniFile.h"
#include "platform/Win1252.h"

namespace pegelwart {
namespace {

namespace fs = std::filesystem;
using test::DocumentFixture;
using test::DocumentState;
using test::Lines;
using test::PlatformErrorMessage;
using test::ScratchBytes;
using test::TempWorkDir;

constexpr const char* kDoc = "doc.pgw";

std::string Document(const Lines& lines) { return ScratchBytes(lines); }

// Line `index` of a shipped catalogue, as the bytes of the file.
std::string CatalogueLine(const char* file, std::size_t index) {
    const std::string bytes = TempWorkDir::ReadBytes(fs::path(PEGELWART_DATA_DIR) / file);
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) start = bytes.find("\r\n", start) + 2;
    return bytes.substr(start, bytes.find("\r\n", start) - start);
}

// The list box lines of the example: 500 ml of the 5 per cent drink and
// 20 ml of the 32 per cent one, as Windows-1252 bytes.
std::string FirstDrink() { return CatalogueLine("getraenke.txt", 0) + " - " + CatalogueLine("menge.txt", 8); }
std::string SecondDrink() { return CatalogueLine("getraenke.txt", 6) + " - " + CatalogueLine("menge.txt", 1); }

// A number text written with a comma, under `separator`.
std::string Number(std::string text, char separator) {
    for (char& c : text)
        if (c == ',') c = separator;
    return text;
}

// Watson, a man of 180 cm, 80 kg and 30 years after a small meal, drinking
// from 20:00 to 23:30, with the two drinks above.
void EnterExample(DocumentFixture& run) {
    run.window.SetRadioChecked(RadioId::RadioButton5, true);
    run.window.SetRadioChecked(RadioId::RadioButton3, true);
    run.window.SetComboItemIndex(ComboId::ComboBox3, 1);
    run.values.Groesse = 180;
    run.values.Gewicht = 80;
    run.values.Alter = 30;
    // The body fields are not what is saved: the module values are.
    run.SetFields({"175", "70", "31", "20", "0", "23", "30"});
    run.drinks.AlkoholInGramm = 25.12;
    const char separator = run.format.DecimalSeparator;
    run.SetDrinks({Win1252ToUtf8(FirstDrink()), Win1252ToUtf8(SecondDrink())}, {"20", Number("5,12", separator)},
                  {"500", "20"});
}

std::string ExampleDocument(char separator) {
    return Document({"[Algorithmus]",
                     "Watson=1",
                     "Widmark=0",
                     "[Koerpermasse]",
                     "Groesse=180",
                     "Gewicht=80",
                     "Alter=30",
                     "[Geschlecht]",
                     "maennlich=1",
                     "weiblich=0",
                     "[Mageninhalt]",
                     "F\xFCllegrad=1",
                     "[Zeitraum]",
                     "BeginnStd=20",
                     "BeginnMin=0",
                     "EndeStd=23",
                     "EndeMin=30",
                     "[Gesamt]",
                     "AlkoholInGramm=" + Number("25,12", separator),
                     "[Summe]",
                     "0=" + FirstDrink(),
                     "1=" + SecondDrink(),
                     "[ListeItems]",
                     "Zahl=2",
                     "[Getraenke]",
                     "0=20",
                     "1=" + Number("5,12", separator),
                     "[Menge]",
                     "0=500",
                     "1=20"});
}

// A file that, merged with the example, is `size` bytes long: a section
// of its own with one long comment line.
std::string FileMergedTo(std::uintmax_t size) {
    std::string bytes = "[Fremd]\r\n;";
    bytes.resize(size - 2 - ExampleDocument(',').size(), 'x');
    return bytes;
}

// The state that opening ExampleDocument(separator) leaves.
std::function<void(DocumentState&)> ExampleOpened(char separator) {
    return [separator](DocumentState& s) {
        s.fields = s.values = {"180", "80", "30", "20", "0", "23", "30"};
        s.method = "Watson";
        s.sex = "männlich";
        s.stomach = 1;
        s.alkoholInGramm = 25.12;
        s.listeItemsZahl = 2;
        s.listBox = {Win1252ToUtf8(FirstDrink()), Win1252ToUtf8(SecondDrink())};
        s.getrunken = {"20", Number("5,12", separator)};
        s.mengeGesamt = {"500", "20"};
    };
}

TEST(Save, WritesTheExampleIntoANewFile) {
    for (char separator : {',', '.'}) {
        SCOPED_TRACE(std::string("separator ") + separator);
        DocumentFixture run;
        run.format.DecimalSeparator = separator;
        EnterExample(run);
        const DocumentState before = run.Capture();

        run.SaveAs("neu.pgw");

        EXPECT_EQ(TempWorkDir::ReadBytes("neu.pgw"), ExampleDocument(separator));
        EXPECT_EQ(run.Capture().Text(), before.Text());
        EXPECT_EQ(TempWorkDir::Entries(), (std::set<std::string>{"getrunken.txt", "mengegesamt.txt", "neu.pgw"}));
    }
}

// Open, then Save into a new file with nothing in between: the same bytes.
TEST(Save, WritesBackWhatOpenRead) {
    struct Row {
        const char* name;
        char separator;
        std::string document;
        std::function<void(DocumentState&)> opened;
    };
    const Row rows[] = {
        {"exampleUnderComma", ',', ExampleDocument(','), ExampleOpened(',')},
        {"exampleUnderPoint", '.', ExampleDocument('.'), ExampleOpened('.')},
        {"umlautsNoChoicesExtremeNumbers", ',',
         Document({"[Algorithmus]",
                   "Watson=0",
                   "Widmark=0",
                   "[Koerpermasse]",
                   "Groesse=0",
                   "Gewicht=1E-5",
                   "Alter=2,5E15",
                   "[Geschlecht]",
                   "maennlich=0",
                   "weiblich=0",
                   "[Mageninhalt]",
                   "F\xFCllegrad=-1",
                   "[Zeitraum]",
                   "BeginnStd=0",
                   "BeginnMin=0",
                   "EndeStd=0",
                   "EndeMin=0",
                   "[Gesamt]",
                   "AlkoholInGramm=0,0001",
                   "[Summe]",
                   "0=Kr\xE4uterlik\xF6r / 30 % - 20 ml",
                   "[ListeItems]",
                   "Zahl=1",
                   "[Getraenke]",
                   "0=4,8",
                   "[Menge]",
                   "0=20"}),
         [](DocumentState& s) {
             s.fields = s.values = {"0", "1E-5", "2,5E15", "0", "0", "0", "0"};
             s.method = s.sex = "-";
             s.stomach = -1;
             s.alkoholInGramm = 0.0001;
             s.listeItemsZahl = 1;
             s.listBox = {"Kräuterlikör / 30 % - 20 ml"};
             s.getrunken = {"4,8"};
             s.mengeGesamt = {"20"};
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture run;
        run.format.DecimalSeparator = row.separator;
        // Choices unlike every document's, so that each one read shows.
        run.window.SetRadioChecked(RadioId::RadioButton6, true);
        run.window.SetRadioChecked(RadioId::RadioButton4, true);
        run.window.SetComboItemIndex(ComboId::ComboBox3, 3);
        TempWorkDir::WriteBytes(kDoc, row.document);
        DocumentState expected = run.Capture();
        row.opened(expected);
        expected.getrunkenFile = ScratchBytes(expected.getrunken);
        expected.mengeGesamtFile = ScratchBytes(expected.mengeGesamt);

        run.Open(kDoc);
        EXPECT_EQ(run.Capture().Text(), expected.Text());
        run.SaveAs("neu.pgw");

        EXPECT_EQ(TempWorkDir::ReadBytes("neu.pgw"), row.document);
    }
}

TEST(Save, StomachWithoutChoiceWritesMinusOne) {
    DocumentFixture run;
    TempWorkDir::WriteBytes(kDoc, Document({"[Mageninhalt]", "F\xFCllegrad=7"}));
    run.Open(kDoc);
    run.SaveAs("neu.pgw");
    EXPECT_NE(TempWorkDir::ReadBytes("neu.pgw").find("\r\nF\xFCllegrad=-1\r\n"), std::string::npos);
}

// Comments, blank lines, a foreign section, names in other case, a quoted
// value, a line without "=", a last line without its end, a missing entry
// and section, and the drinks of a longer list saved before.
TEST(Save, IntoAHandEditedFileChangesOnlyItsEntries) {
    DocumentFixture run;
    const fs::path data = PEGELWART_TEST_DATA_DIR;
    TempWorkDir::WriteBytes(kDoc, TempWorkDir::ReadBytes(data / "hand-edited.pgw"));
    EnterExample(run);
    run.drinks.AlkoholInGramm = 24.8;
    run.SetDrinks({"Bier / 5 % - 0,5 l", "Kräuterlikör / 30 % - 20 ml"}, {"20", "4,8"}, {"500", "20"});

    run.SaveAs(kDoc);

    EXPECT_EQ(TempWorkDir::ReadBytes(kDoc), TempWorkDir::ReadBytes(data / "hand-edited-saved.pgw"));
    run.Open(kDoc);
    EXPECT_EQ(run.window.ListBoxLines(), (Lines{"Bier / 5 % - 0,5 l", "Kräuterlikör / 30 % - 20 ml"}));
}

TEST(Save, CancelWritesNothing) {
    DocumentFixture run;
    EnterExample(run);
    run.SaveAs(kDoc);
    const std::string saved = TempWorkDir::ReadBytes(kDoc);
    run.values.Groesse = 190;
    run.window.SetEditText(EditId::Edit7, "");
    run.saveDialog.Cancel();

    run.Save1();

    EXPECT_EQ(run.saveDialog.shown, 2);
    EXPECT_EQ(TempWorkDir::ReadBytes(kDoc), saved);
    EXPECT_EQ(run.window.EditText(EditId::Edit7), "");
}

// Nothing is written unless all of it can be: the document stays as it was,
// or absent, and no new file is left beside it. Clock fields already set to
// "0" keep it.
TEST(Save, FailureLeavesTheDocumentAsItWas) {
    struct Row {
        const char* name;
        std::string fileName;
        bool existing;  // whether a document stands there before
        std::function<void(DocumentFixture&)> arrange;
        std::string error;
        Lines clockFields;  // Edit6 to Edit9 afterwards
    };
    const Row rows[] = {
        {"clockFieldNoNumber",
         kDoc,
         true,
         [](DocumentFixture& run) {
             run.SetFields({"", "", "", "20", "", "23", "3O"});
         },
         "'3O' ist kein gültiger Gleitkommawert",
         {"20", "0", "23", "3O"}},
        {"scratchLineNoNumber",
         kDoc,
         true,
         [](DocumentFixture& run) {
             run.SetDrinks({"Bier", "Korn"}, {"20", "5.12"}, {"500", "20"});
         },
         "'5.12' ist kein gültiger Gleitkommawert",
         {"20", "0", "23", "30"}},
        {"folderInPlace",
         kDoc,
         false,
         [](DocumentFixture&) { fs::create_directory(kDoc); },
         "nach doc.pgw kann nicht geschrieben werden",
         {"20", "0", "23", "30"}},
        {"newFileInMissingFolder",
         "fehlt/doc.pgw",
         false,
         [](DocumentFixture&) {},
         "nach fehlt/doc.pgw kann nicht geschrieben werden",
         {"20", "0", "23", "30"}},
        // Refused before an empty clock field is set to "0".
        {"fileAboveTheBound",
         kDoc,
         false,
         [](DocumentFixture& run) {
             std::string bytes = TempWorkDir::ReadBytes(fs::path(PEGELWART_TEST_DATA_DIR) / "hand-edited.pgw");
             bytes.resize(TIniFile::kMaxFileBytes + 1, ';');
             TempWorkDir::WriteBytes(kDoc, bytes);
             run.window.SetEditText(EditId::Edit7, "");
         },
         "Die Datei doc.pgw ist zu groß für ein Pegelwart-Dokument",
         {"20", "", "23", "30"}},
        // What Open would refuse is not written either.
        {"documentBeyondTheBound",
         kDoc,
         false,
         [](DocumentFixture&) { TempWorkDir::WriteBytes(kDoc, FileMergedTo(TIniFile::kMaxFileBytes + 1)); },
         "Die Datei doc.pgw ist zu groß für ein Pegelwart-Dokument",
         {"20", "0", "23", "30"}},
        {"utf16Document",
         kDoc,
         false,
         [](DocumentFixture& run) {
             TempWorkDir::WriteBytes(kDoc, std::string("\xFF\xFE[\0F\0r\0e\0m\0d\0]\0\r\0\n\0", 20));
             run.window.SetEditText(EditId::Edit7, "");
         },
         "Die Datei doc.pgw ist in UTF-16 gespeichert und daher kein Pegelwart-Dokument",
         {"20", "", "23", "30"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture run;
        if (row.existing)
            TempWorkDir::WriteBytes(row.fileName,
                                    TempWorkDir::ReadBytes(fs::path(PEGELWART_TEST_DATA_DIR) / "hand-edited.pgw"));
        EnterExample(run);
        row.arrange(run);
        const std::string document = TempWorkDir::FileState(row.fileName);
        const std::set<std::string> folder = TempWorkDir::Entries();

        EXPECT_EQ(PlatformErrorMessage([&] { run.SaveAs(row.fileName); }), row.error);

        EXPECT_EQ(TempWorkDir::FileState(row.fileName), document);
        EXPECT_EQ(TempWorkDir::Entries(), folder);
        EXPECT_EQ((Lines{run.window.EditText(EditId::Edit6), run.window.EditText(EditId::Edit7),
                         run.window.EditText(EditId::Edit8), run.window.EditText(EditId::Edit9)}),
                  row.clockFields);
    }
}

// Save writes what Open reads: a document right at the bound, and it opens.
TEST(Save, MergesIntoAFileUpToTheBound) {
    DocumentFixture run;
    const std::string bytes = FileMergedTo(TIniFile::kMaxFileBytes);
    TempWorkDir::WriteBytes(kDoc, bytes);
    EnterExample(run);

    run.SaveAs(kDoc);

    EXPECT_EQ(TempWorkDir::ReadBytes(kDoc), bytes + "\r\n" + ExampleDocument(','));
    EXPECT_NO_THROW(run.Open(kDoc));
}

// A byte-order mark in front (editors saving in UTF-8 write one) neither
// hides the first section, which would then be written a second time, nor
// is it written back.
TEST(Save, IntoAFileWithAByteOrderMarkWritesNoneAndEverySectionOnce) {
    DocumentFixture run;
    TempWorkDir::WriteBytes(kDoc, "\xEF\xBB\xBF" + Document({"[Algorithmus]", "Watson=0", "Widmark=1"}));
    EnterExample(run);

    run.SaveAs(kDoc);

    EXPECT_EQ(TempWorkDir::ReadBytes(kDoc), ExampleDocument(','));
}

// Documents kept as links into shared folders: the file the link leads to
// gets the new content, and its folder is flushed once the new file stands
// there, so that a power loss cannot undo the save.
TEST(Save, ThroughALinkWritesItsTargetAndFlushesItsFolder) {
    DocumentFixture run;
    fs::create_directory("geteilt");
    TempWorkDir::WriteBytes("geteilt/echt.pgw", Document({"[Fremd]", "x=1"}));
    fs::create_symlink("geteilt/echt.pgw", kDoc);
    EnterExample(run);
    test::TakeFlushes();

    run.SaveAs(kDoc);

    EXPECT_EQ(TempWorkDir::ReadBytes("geteilt/echt.pgw"), Document({"[Fremd]", "x=1"}) + ExampleDocument(','));
    EXPECT_TRUE(fs::is_symlink(kDoc));
    EXPECT_EQ(fs::read_symlink(kDoc), "geteilt/echt.pgw");
    const std::vector<test::Flush> flushes = test::TakeFlushes();
    ASSERT_FALSE(flushes.empty());
    EXPECT_TRUE(flushes.back().folder);
    EXPECT_EQ(flushes.back().path, fs::canonical("geteilt").string());
    EXPECT_EQ(flushes.back().entries, std::set<std::string>{"echt.pgw"});
}

// A hand-edited value too large for fifteen digits rounded up: what Save
// writes reads back, and Open and Save again give the same bytes.
TEST(Save, WritesTheLargestNumbersSoThatTheyReadBack) {
    DocumentFixture run;
    const std::string line = "Riesenfass / 5 % - 1,7976931348623157E308 ml";
    TempWorkDir::WriteBytes(kDoc, Document({"[Summe]", "0=" + line, "[ListeItems]", "Zahl=1", "[Getraenke]",
                                            "0=1,7976931348623157E308", "[Menge]", "0=-1,7976931348623157E308"}));
    run.Open(kDoc);
    run.SaveAs("neu.pgw");
    const std::string saved = TempWorkDir::ReadBytes("neu.pgw");
    EXPECT_NE(saved.find("\r\n0=" + line + "\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[Getraenke]\r\n0=1,79769313486231E308\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[Menge]\r\n0=-1,79769313486231E308\r\n"), std::string::npos) << saved;

    run.Open("neu.pgw");
    run.SaveAs("wieder.pgw");

    EXPECT_EQ(run.window.ListBoxLines(), Lines{line});
    EXPECT_EQ(TempWorkDir::ReadBytes("wieder.pgw"), saved);
}

// The new file written beside the document must itself be a valid name when
// the document's name uses nearly all of the 255 bytes a name may have.
TEST(Save, ReplacesADocumentWithTheLongestName) {
    const std::string longName = std::string(250, 'n') + ".pgw";
    DocumentFixture run;
    TempWorkDir::WriteBytes(longName, "[Fremd]\r\nx=1\r\n");
    EnterExample(run);

    run.SaveAs(longName);

    EXPECT_EQ(TempWorkDir::ReadBytes(longName), "[Fremd]\r\nx=1\r\n" + ExampleDocument(','));
    EXPECT_EQ(TempWorkDir::Entries(), (std::set<std::string>{"getrunken.txt", "mengegesamt.txt", longName}));
}

}  // namespace
}  // namespace pegelwart
