/*
 * Tests the commands that record, remove and clear consumed drinks: AddDrink, RemoveDrink,
 * ListeLeeren and ExitProgram, together with ReloadAlkoholInGramm. Each command touches the list
 * box lines, the grams and millilitre parts of the form, the two scratch files named by
 * kGetrunkenFile and kMengeGesamtFile, and the running total AlkoholInGramm, and the tests check
 * that these stay in step. Start loads the shipped catalogues with one extra line each, fills the
 * boxes and registers the built-in numbers before every test and again for each table row. Many
 * tests spoil a scratch file with a folder, FIFO, link or permissions, then compare State() before
 * and after to show a failing command leaves everything as it was.
 */
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "form/FormState.h"
#include "FakeUserDialogs.h"
#include "TempWorkDir.h"
#include "drinks/Catalogues.h"
#include "drinks/ConsumedDrinks.h"
#include "platform/PlatformError.h"

namespace pegelwart {
namespace {

namespace fs = std::filesystem;
using test::FakeUserDialogs;
using test::TempWorkDir;
using testing::StrEq;
using testing::ThrowsMessage;
using Lines = std::vector<std::string>;

// Positions in the shipped catalogues.
constexpr int kBier = 0;             // 5 %
// Expected grams below are millilitres × strength % × 0.8, e.g. 500 ml Sherry: 500 × 0.18 × 0.8 =
// 72.
constexpr int kSherry = 3;           // 18 %
constexpr int kWodka = 9;            // 40 %
// The "Selbstgebrannt / ? %" line Start appends after the 12 shipped drinks, so no strength pair
// exists for it.
constexpr int kSelbstgebrannt = 12;  // beyond the strength table
constexpr int k10ml = 0;
constexpr int k330ml = 6;
constexpr int k500ml = 8;
// The "10 l" line Start appends after the 15 shipped amounts, with no millilitre pair.
constexpr int k10Liter = 15;  // beyond the amount table

// The shipped catalogues with one line more than the built-in tables, ready
// as after start-up, and both scratch files empty.
class ConsumedDrinksTest : public testing::Test {
protected:
    void SetUp() override { Start(); }

    // Also for table rows, each in a working folder of its own.
    void Start() {
        // window, drinks and format are references into calculation, so assigning a new
        // Calculation resets them without rebinding.
        window = FormState();
        dialogs = FakeUserDialogs();
        calculation = Calculation(WorkingFolder(fs::current_path()), FormatSettings());
        const fs::path data = PEGELWART_DATA_DIR;
        // The extra lines lie beyond the built-in tables and give choices without numbers.
        TempWorkDir::WriteBytes("getraenke.txt",
                                TempWorkDir::ReadBytes(data / "getraenke.txt") + "Selbstgebrannt / ? %\r\n");
        TempWorkDir::WriteBytes("menge.txt", TempWorkDir::ReadBytes(data / "menge.txt") + "10 l\r\n");
        // Both scratch files start empty, so nothing of an earlier drink is read back.
        TempWorkDir::WriteBytes(kGetrunkenFile, "");
        TempWorkDir::WriteBytes(kMengeGesamtFile, "");
        LoadCatalogues(calculation);
        FillChoiceBoxes(window, drinks);
        RegisterBuiltInNumbers(drinks);
    }

    // Sets both boxes by index, where -1 leaves a box without selection, then adds the drink.
    void Add(int drink, int amount) {
        window.SetComboItemIndex(ComboId::ComboBox1, drink);
        window.SetComboItemIndex(ComboId::ComboBox2, amount);
        AddDrink(calculation);
    }

    // Everything a command may change, as one text, for before/after comparisons.
    std::string State() const {
        // Includes both files as found on disk, so a write undone in memory but left on disk still
        // shows as a difference.
        std::string state = "list box:";
        for (const std::string& line : window.ListBoxLines()) state += " [" + line + "]";
        state += "\ngetrunken:";
        for (const std::string& line : window.Drinks().Part(DrinkPart::Grams)) state += " [" + line + "]";
        state += "\nmengegesamt:";
        for (const std::string& line : window.Drinks().Part(DrinkPart::Millilitres)) state += " [" + line + "]";
        char total[40];
        // %.17g prints enough digits to tell any two doubles apart, so even a rounding change in
        // the total breaks the comparison.
        std::snprintf(total, sizeof total, "%.17g", drinks.AlkoholInGramm);
        return state + "\ntotal: " + total + "\ngetrunken.txt: " + TempWorkDir::FileState(kGetrunkenFile) +
               "\nmengegesamt.txt: " + TempWorkDir::FileState(kMengeGesamtFile);
    }

    TempWorkDir dir;
    FakeUserDialogs dialogs;
    Calculation calculation{WorkingFolder(dir.Path()), FormatSettings()};
    FormState& window = calculation.form;
    DrinkLists& drinks = calculation.drinks;
    FormatSettings& format = calculation.format;
};

// These helpers remove the name first, since create_directory, mkfifo and create_symlink don't
// replace an existing file; a folder under the name makes opening it as a file fail.
void BlockWithFolder(const char* file) {
    fs::remove(file);
    fs::create_directory(file);
}

void MakeFifo(const char* file) {
    fs::remove(file);
    ASSERT_EQ(::mkfifo(file, 0600), 0);
}

void ReplaceByLink(const char* target, const char* file) {
    fs::remove(file);
    fs::create_symlink(target, file);
}

TEST_F(ConsumedDrinksTest, AddWritesNumberTextsOfTheDecimalSeparator) {
    struct Row {
        const char* name;
        char separator;
        std::string grams;
    };
    const Row rows[] = {{"comma", ',', "13,2"}, {"point", '.', "13.2"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir rowDir;
        Start();
        // Only the grams text follows the separator; millilitres stay whole numbers, and the list
        // box line is the catalogue text.
        format.DecimalSeparator = row.separator;

        // 330 ml of 5 % Bier: 330 × 0.05 × 0.8 = 13.2 g.
        Add(kBier, k330ml);

        EXPECT_EQ(window.ListBoxLines(), Lines{"Bier / 5 % - 0,33 l"});
        EXPECT_EQ(window.Drinks().Part(DrinkPart::Millilitres), Lines{"330"});
        EXPECT_EQ(window.Drinks().Part(DrinkPart::Grams), Lines{row.grams});
        EXPECT_EQ(TempWorkDir::ReadBytes(kGetrunkenFile), row.grams + "\r\n");
        EXPECT_EQ(TempWorkDir::ReadBytes(kMengeGesamtFile), "330\r\n");
        EXPECT_DOUBLE_EQ(drinks.AlkoholInGramm, 13.2);
    }
}

TEST_F(ConsumedDrinksTest, SameDrinkTwiceCountsTwice) {
    // 500 × 0.05 × 0.8 = 20 g each; the same choice twice gives two entries and a total of 40.
    Add(kBier, k500ml);
    Add(kBier, k500ml);
    EXPECT_EQ(window.ListBoxLines(), (Lines{"Bier / 5 % - 0,5 l", "Bier / 5 % - 0,5 l"}));
    EXPECT_EQ(window.Drinks().Part(DrinkPart::Grams), (Lines{"20", "20"}));
    EXPECT_EQ(TempWorkDir::ReadBytes(kGetrunkenFile), "20\r\n20\r\n");
    EXPECT_EQ(TempWorkDir::ReadBytes(kMengeGesamtFile), "500\r\n500\r\n");
    EXPECT_DOUBLE_EQ(drinks.AlkoholInGramm, 40);
}

TEST_F(ConsumedDrinksTest, RemovingTheMiddleDrinkKeepsTheOthersInStep) {
    Add(kBier, k330ml);    // 13,2 g
    Add(kSherry, k500ml);  // 72 g
    Add(kWodka, k10ml);    // 3,2 g
    // Selects the Sherry line, the second, by position.
    window.listBoxSelected = 1;

    RemoveDrink(calculation);

    EXPECT_EQ(window.ListBoxLines(), (Lines{"Bier / 5 % - 0,33 l", "Wodka / 40 % - 10 ml"}));
    EXPECT_EQ(window.listBoxRepaints, 1);
    EXPECT_EQ(window.Drinks().Part(DrinkPart::Grams), (Lines{"13,2", "3,2"}));
    EXPECT_EQ(window.Drinks().Part(DrinkPart::Millilitres), (Lines{"330", "10"}));
    EXPECT_EQ(TempWorkDir::ReadBytes(kGetrunkenFile), "13,2\r\n3,2\r\n");
    EXPECT_EQ(TempWorkDir::ReadBytes(kMengeGesamtFile), "330\r\n10\r\n");
    EXPECT_DOUBLE_EQ(drinks.AlkoholInGramm, 13.2 + 3.2);
}

TEST_F(ConsumedDrinksTest, RemoveWithoutSelectionWritesNothingButResums) {
    struct Row {
        const char* name;
        int drinks;
    };
    const Row rows[] = {{"emptyListBox", 0}, {"twoDrinksNoneSelected", 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir rowDir;
        Start();
        for (int i = 0; i < row.drinks; ++i) Add(kBier, k330ml);
        // Changed behind the program's back: the total must come from the file.
        TempWorkDir::WriteBytes(kGetrunkenFile, "1,5\r\n2\r\n");
        // Backdated before the times are taken, so the comparisons below catch any rewrite.
        TempWorkDir::Backdate(kGetrunkenFile);
        TempWorkDir::Backdate(kMengeGesamtFile);
        const auto getrunkenTime = fs::last_write_time(kGetrunkenFile);
        const auto mengeGesamtTime = fs::last_write_time(kMengeGesamtFile);

        RemoveDrink(calculation);

        EXPECT_EQ(window.ListBoxLines().size(), static_cast<std::size_t>(row.drinks));
        EXPECT_EQ(window.listBoxRepaints, 0);
        EXPECT_EQ(fs::last_write_time(kGetrunkenFile), getrunkenTime);
        EXPECT_EQ(fs::last_write_time(kMengeGesamtFile), mengeGesamtTime);
        // 1,5 + 2 = 3.5 from the rewritten file, not 13,2 per added drink: RemoveDrink re-reads
        // the grams even with nothing selected.
        EXPECT_EQ(window.Drinks().Part(DrinkPart::Grams), (Lines{"1,5", "2"}));
        EXPECT_DOUBLE_EQ(drinks.AlkoholInGramm, 3.5);
    }
}

TEST_F(ConsumedDrinksTest, ListeLeerenEmptiesListAndFile) {
    TempWorkDir::WriteBytes(kGetrunkenFile, "1\r\n2\r\n3\r\n4\r\n5\r\n");
    // The part holds a line the file lacks and is cleared all the same.
    window.SetDrinkPart(DrinkPart::Grams, {"alt"});
    ListeLeeren(calculation, kGetrunken);
    EXPECT_EQ(window.Drinks().Count(DrinkPart::Grams), 0);
    EXPECT_TRUE(fs::exists(kGetrunkenFile));
    EXPECT_EQ(fs::file_size(kGetrunkenFile), 0u);
}

TEST_F(ConsumedDrinksTest, ListeLeerenOnAnEmptyFileWritesNothing) {
    // The file is already empty, so ListeLeeren clears the part but leaves the file and its time
    // alone.
    TempWorkDir::Backdate(kGetrunkenFile);
    const auto before = fs::last_write_time(kGetrunkenFile);
    window.SetDrinkPart(DrinkPart::Grams, {"alt"});
    ListeLeeren(calculation, kGetrunken);
    EXPECT_EQ(window.Drinks().Count(DrinkPart::Grams), 0);
    EXPECT_EQ(fs::last_write_time(kGetrunkenFile), before);
}

TEST_F(ConsumedDrinksTest, ExitEmptiesOnlyTheGramsAndCloses) {
    Add(kBier, k330ml);
    Add(kSherry, k500ml);
    // Only the grams file and part are emptied: the millilitre file, the list box and the total of
    // 13,2 + 72 stay, and no dialog appears.
    ExitProgram(dialogs, calculation);
    EXPECT_TRUE(window.closed);
    EXPECT_TRUE(dialogs.events.empty());
    EXPECT_EQ(fs::file_size(kGetrunkenFile), 0u);
    EXPECT_EQ(window.Drinks().Count(DrinkPart::Grams), 0);
    EXPECT_EQ(TempWorkDir::ReadBytes(kMengeGesamtFile), "330\r\n500\r\n");
    EXPECT_EQ(window.ListBoxLines().size(), 2u);
    EXPECT_DOUBLE_EQ(drinks.AlkoholInGramm, 13.2 + 72);
}

// The user asked to leave: the error is shown, and the window closes all the same.
TEST_F(ConsumedDrinksTest, ExitShowsWhyTheGramsFileCannotBeEmptiedAndCloses) {
    struct Row {
        const char* name;
        std::function<void()> spoil;
        const char* error;
    };
    // Every row that keeps the file from being read, including one grown one byte past 64 MiB,
    // gives the open error; only the read-only file, which can be read, fails at the rewrite.
    const char* const cannotOpen = "error: Datei getrunken.txt kann nicht geöffnet werden";
    // A FIFO used to hang the program and /dev/zero to fill its memory.
    const Row rows[] = {
        {"missing", [] { fs::remove(kGetrunkenFile); }, cannotOpen},
        {"fifo", [] { MakeFifo(kGetrunkenFile); }, cannotOpen},
        {"folder", [] { BlockWithFolder(kGetrunkenFile); }, cannotOpen},
        {"linkToDevZero", [] { ReplaceByLink("/dev/zero", kGetrunkenFile); }, cannotOpen},
        {"over64MiB", [] { fs::resize_file(kGetrunkenFile, 64 * 1024 * 1024 + 1); }, cannotOpen},
        {"writeProtected", [] { fs::permissions(kGetrunkenFile, fs::perms::owner_read); },
         "error: Datei getrunken.txt kann nicht erstellt werden"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir rowDir;
        Start();
        Add(kBier, k330ml);
        row.spoil();

        ExitProgram(dialogs, calculation);

        // The error reaches the user as exactly one dialog event, and closing goes ahead.
        EXPECT_EQ(dialogs.events, std::vector<std::string>{row.error});
        EXPECT_TRUE(window.closed);
    }
}

TEST_F(ConsumedDrinksTest, ListeLeerenThatCannotRewriteKeepsListAndFile) {
    TempWorkDir::WriteBytes(kGetrunkenFile, "1\r\n2\r\n");
    // A read-only file fails the rewrite with the create error.
    fs::permissions(kGetrunkenFile, fs::perms::owner_read);
    EXPECT_THAT([&] { ListeLeeren(calculation, kGetrunken); },
                ThrowsMessage<PlatformError>(StrEq("Datei getrunken.txt kann nicht erstellt werden")));
    // The part ends up with the file's two lines: the file is read before the failing rewrite, and
    // the clearing is not applied.
    EXPECT_EQ(window.Drinks().Part(DrinkPart::Grams), (Lines{"1", "2"}));
    EXPECT_EQ(TempWorkDir::ReadBytes(kGetrunkenFile), "1\r\n2\r\n");
}

// Anyone who may put a link into a shared folder must not get the user's
// files emptied or overwritten through it.
TEST_F(ConsumedDrinksTest, LinkInPlaceOfAScratchFileIsReplacedNotFollowed) {
    struct Row {
        const char* name;
        const char* linked;
        std::function<void()> command;
        std::string scratchAfter;
        bool readsFirst;  // then a dangling link fails it as a missing file
    };
    // After two 500 ml Biers of 20 g, a 330 ml one adds 13,2, giving the three grams lines
    // expected below.
    const auto add = [this] { Add(kBier, k330ml); };
    const auto removeSecond = [this] {
        window.listBoxSelected = 1;
        RemoveDrink(calculation);
    };
    const auto exit = [this] { ExitProgram(dialogs, calculation); };
    const Row rows[] = {
        {"addGrams", kGetrunkenFile, add, "20\r\n20\r\n13,2\r\n", false},
        {"addMillilitres", kMengeGesamtFile, add, "500\r\n500\r\n330\r\n", false},
        {"removeGrams", kGetrunkenFile, removeSecond, "20\r\n", false},
        {"removeMillilitres", kMengeGesamtFile, removeSecond, "500\r\n", false},
        {"exit", kGetrunkenFile, exit, "", true},
    };
    for (const Row& row : rows) {
        for (const bool dangling : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (dangling ? " danglingLink" : " linkToAFile"));
            TempWorkDir rowDir;
            Start();
            Add(kBier, k500ml);
            Add(kBier, k500ml);
            // For a link to a file, anderes.txt starts with the scratch file's contents; for a
            // dangling link it doesn't exist.
            if (!dangling) TempWorkDir::WriteBytes("anderes.txt", TempWorkDir::ReadBytes(row.linked));
            ReplaceByLink("anderes.txt", row.linked);
            // The link target must look the same after the command, whether it exists or not.
            const std::string other = TempWorkDir::FileState("anderes.txt");

            // Exit reads the grams file first, so a dangling link counts as a missing file and
            // gives the open error.
            if (dangling && row.readsFirst) {
                row.command();
                EXPECT_EQ(dialogs.events, Lines{"error: Datei getrunken.txt kann nicht geöffnet werden"});
            } else {
                row.command();
                // The scratch name itself now reports the new contents.
                EXPECT_EQ(TempWorkDir::FileState(row.linked), row.scratchAfter);
            }
            EXPECT_EQ(TempWorkDir::FileState("anderes.txt"), other);
        }
    }
}

TEST_F(ConsumedDrinksTest, NumberErrorQuotesAtMostHundredCharacters) {
    // The error quotes only the first 100 characters of the million-character line and an
    // ellipsis.
    const std::string longLine(1'000'000, 'x');
    TempWorkDir::WriteBytes(kGetrunkenFile, "13,2\r\n" + longLine + "\r\n");
    EXPECT_THAT(
        [&] { ReloadAlkoholInGramm(calculation); },
        ThrowsMessage<PlatformError>(StrEq("'" + longLine.substr(0, 100) + "…' ist kein gültiger Gleitkommawert")));
}

TEST_F(ConsumedDrinksTest, ChoiceWithoutBuiltInNumberAddsNothing) {
    struct Row {
        const char* name;
        int drink;
        int amount;
    };
    const Row rows[] = {
        {"drinkBeyondTable", kSelbstgebrannt, k330ml},
        {"amountBeyondTable", kBier, k10Liter},
        {"noDrinkSelected", -1, k330ml},
        {"noAmountSelected", kBier, -1},
    };
    // One drink is recorded first, so each row checks that a non-empty state is left untouched.
    Add(kBier, k330ml);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string before = State();
        // An empty strength or millilitre text fails to parse, quoted as '' in the error.
        EXPECT_THAT([&] { Add(row.drink, row.amount); },
                    ThrowsMessage<PlatformError>(StrEq("'' ist kein gültiger Gleitkommawert")));
        EXPECT_EQ(State(), before);
    }
}

TEST_F(ConsumedDrinksTest, UnwritableScratchFilePutsEverythingBack) {
    struct Row {
        const char* name;
        const char* blocked;
        std::function<void()> command;
    };
    // Wodka 10 ml: 10 × 0.4 × 0.8 = 3,2 g.
    const auto add = [this] { Add(kWodka, k10ml); };
    const auto removeFirst = [this] {
        window.listBoxSelected = 0;
        RemoveDrink(calculation);
    };
    const Row rows[] = {
        {"addMillilitres", kMengeGesamtFile, add},
        {"addGrams", kGetrunkenFile, add},
        {"removeGrams", kGetrunkenFile, removeFirst},
        {"removeMillilitres", kMengeGesamtFile, removeFirst},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWorkDir rowDir;
        Start();
        Add(kBier, k330ml);
        Add(kSherry, k500ml);
        // A folder in place of the scratch file makes the write fail with the create error; State
        // must match afterwards, so the other file, the parts, the list box and the total are all
        // put back.
        BlockWithFolder(row.blocked);
        const std::string before = State();

        EXPECT_THAT([&] { row.command(); }, ThrowsMessage<PlatformError>(StrEq(std::string("Datei ") + row.blocked +
                                                                               " kann nicht erstellt werden")));
        EXPECT_EQ(State(), before);
    }
}

// Another copy of the program in the same folder can leave getrunken.txt
// with fewer lines than the list box: the line without grams cannot be
// removed, and nothing of the drinks changes.
TEST_F(ConsumedDrinksTest, RemovingALineWithoutGramsChangesNothing) {
    Add(kBier, k330ml);
    Add(kSherry, k500ml);
    // One grams line left for two list box lines.
    TempWorkDir::WriteBytes(kGetrunkenFile, "13,2\r\n");
    // With nothing selected, RemoveDrink only reloads the grams from the file, so the grams part
    // drops to one line.
    RemoveDrink(calculation);
    // The second list box line has no grams entry, so removing it throws and changes nothing.
    window.listBoxSelected = 1;
    const std::string before = State();

    EXPECT_THAT([&] { RemoveDrink(calculation); },
                ThrowsMessage<PlatformError>(StrEq("Der Index der Liste überschreitet das Maximum (1)")));
    EXPECT_EQ(State(), before);
    EXPECT_EQ(window.Drinks().Count(DrinkPart::Line), 2);
    EXPECT_EQ(window.Drinks().Count(DrinkPart::Grams), 1);
}

}  // namespace
}  // namespace pegelwart
