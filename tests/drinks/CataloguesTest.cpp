/*
 * Tests how the drink and amount catalogues, getraenke.txt and menge.txt, are read into the two
 * choice boxes and the drink lists, and how a chosen position becomes a strength or millilitre
 * number. Each test writes or copies both files, then runs the fixture's Prepare, which loads the
 * files, fills the boxes and registers the built-in "position=number" pairs, in that order.
 * Lookups go by the position of the box's choice and give an empty string where no pair exists.
 * Further tests pin down line endings, the size bounds of a file and the errors that stop loading.
 */
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "form/FormState.h"
#include "TempWorkDir.h"
#include "drinks/Catalogues.h"
#include "platform/PlatformError.h"

namespace pegelwart {
namespace {

using test::TempWorkDir;
using testing::StrEq;
using testing::ThrowsMessage;
using Lines = std::vector<std::string>;

// Built-in strengths keyed by drink position; positions 1 and 2 both give 10, which lets a test
// tell a lookup by position from one by value.
const Lines kStrengthPairs{"0=5",  "1=10", "2=10", "3=18", "4=20",  "5=30",
                           "6=32", "7=33", "8=35", "9=40", "10=50", "11=55"};
// Built-in millilitres for positions 0 to 14, so a 16th amount line has no number.
const Lines kMillilitrePairs{"0=10",  "1=20",  "2=40",    "3=100",   "4=200",   "5=300",   "6=330",  "7=400",
                             "8=500", "9=700", "10=1000", "11=2000", "12=3000", "13=4000", "14=5000"};

// Takes the first list by value so the caller's list stays untouched; builds the expected drink
// list, choices first and pairs after them.
Lines Concat(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Gives "prefix 0" up to "prefix count-1", e.g. Numbered("Menge", 2) is {"Menge 0", "Menge 1"}.
Lines Numbered(const std::string& prefix, int count) {
    Lines lines;
    for (int i = 0; i < count; ++i) lines.push_back(prefix + " " + std::to_string(i));
    return lines;
}

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Every line, the last one included, ends in CR LF.
std::string CrLfBytes(const Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

class CataloguesTest : public testing::Test {
protected:
    // Overwrites both catalogues, so a test may call it again for each table row.
    void WriteCatalogues(const std::string& drinkBytes, const std::string& amountBytes) {
        TempWorkDir::WriteBytes("getraenke.txt", drinkBytes);
        TempWorkDir::WriteBytes("menge.txt", amountBytes);
    }
    // The pairs are registered after the boxes are filled, so each list holds the file's lines
    // first and the pairs after them.
    void Prepare() {
        LoadCatalogues(calculation);
        FillChoiceBoxes(window, drinks);
        RegisterBuiltInNumbers(drinks);
    }
    // An index of -1 stands for no selection.
    void Choose(int drink, int amount) {
        window.SetComboItemIndex(ComboId::ComboBox1, drink);
        window.SetComboItemIndex(ComboId::ComboBox2, amount);
    }

    TempWorkDir dir;
    // Each test gets its own temporary folder, and the calculation reads its catalogues from
    // there.
    Calculation calculation{WorkingFolder(dir.Path()), FormatSettings()};
    // References into calculation, so the tests see the same form and lists the catalogue
    // functions change.
    FormState& window = calculation.form;
    DrinkLists& drinks = calculation.drinks;
};

TEST_F(CataloguesTest, ShippedCataloguesGiveTwelveDrinksAndFifteenAmounts) {
    // PEGELWART_DATA_DIR comes from the build and names the folder of the shipped catalogues.
    const std::filesystem::path data = PEGELWART_DATA_DIR;
    std::filesystem::copy_file(data / "getraenke.txt", "getraenke.txt");
    std::filesystem::copy_file(data / "menge.txt", "menge.txt");
    Prepare();

    const Lines& drinkChoices = window.combos[ComboId::ComboBox1].items;
    const Lines& amountChoices = window.combos[ComboId::ComboBox2].items;
    ASSERT_EQ(drinkChoices.size(), 12u);
    ASSERT_EQ(amountChoices.size(), 15u);
    EXPECT_EQ(drinkChoices[4], "Likör / 20 %");
    EXPECT_EQ(amountChoices[6], "0,33 l");
    // Filling the boxes selects the first entry of each, so a lookup works before any choice is
    // made.
    EXPECT_EQ(window.ComboItemIndex(ComboId::ComboBox1), 0);
    EXPECT_EQ(window.ComboItemIndex(ComboId::ComboBox2), 0);
    // The 12 drink lines followed by the 12 pairs, 24 lines in all.
    EXPECT_EQ(drinks.GetraenkeListe.Lines(), Concat(drinkChoices, kStrengthPairs));
    EXPECT_EQ(drinks.MengeListe.Lines(), Concat(amountChoices, kMillilitrePairs));
}

TEST_F(CataloguesTest, LookupFollowsThePositionOfTheChoice) {
    WriteCatalogues(CrLfBytes(Numbered("Getraenk", 12)), CrLfBytes(Numbered("Menge", 15)));
    Prepare();
    struct Row {
        const char* name;
        int drink;
        int amount;
        std::string strength;
        std::string millilitres;
    };
    // Drink 3 and amount 6 give pairs "3=18" and "6=330"; drink 2 gives "2=10", the second of the
    // two tens, so the pair is found by position; -1 in both boxes gives two empty strings.
    const Row rows[] = {
        {"first", 0, 0, "5", "10"},
        {"drink3Amount6", 3, 6, "18", "330"},
        {"secondOfTheTwoTens", 2, 10, "10", "1000"},
        {"last", 11, 14, "55", "5000"},
        {"noSelection", -1, -1, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Choose(row.drink, row.amount);
        EXPECT_EQ(StrengthOfChosenDrink(window, drinks), row.strength);
        EXPECT_EQ(MillilitresOfChosenAmount(window, drinks), row.millilitres);
    }
}

TEST_F(CataloguesTest, TypedTextThatMatchesNoChoiceHasNoNumber) {
    WriteCatalogues(CrLfBytes(Numbered("Getraenk", 12)), CrLfBytes(Numbered("Menge", 15)));
    Prepare();
    // Text that equals no entry of its box gives no number, even "1", which is a key of the
    // millilitre pairs.
    window.combos[ComboId::ComboBox1].text = "Met";
    window.combos[ComboId::ComboBox2].text = "1";
    EXPECT_EQ(StrengthOfChosenDrink(window, drinks), "");
    EXPECT_EQ(MillilitresOfChosenAmount(window, drinks), "");
}

TEST_F(CataloguesTest, FiveDrinksGetTheFirstFiveStrengthsAndAllPairsAreAppended) {
    // Only five drink lines, yet all twelve strength pairs are appended, and positions 0 to 4 get
    // the first five strengths.
    WriteCatalogues(CrLfBytes(Numbered("Getraenk", 5)), CrLfBytes(Numbered("Menge", 15)));
    Prepare();
    EXPECT_EQ(window.combos[ComboId::ComboBox1].items, Numbered("Getraenk", 5));
    EXPECT_EQ(drinks.GetraenkeListe.Lines(), Concat(Numbered("Getraenk", 5), kStrengthPairs));
    const std::string expected[] = {"5", "10", "10", "18", "20"};
    for (int position = 0; position < 5; ++position) {
        Choose(position, 0);
        EXPECT_EQ(StrengthOfChosenDrink(window, drinks), expected[position]) << "position " << position;
    }
}

TEST_F(CataloguesTest, LinesBeyondTheTablesAreChoicesWithoutNumber) {
    // One line more than each table: drink 12 and amount 15 are offered as choices but have no
    // pair, so both lookups are empty.
    WriteCatalogues(CrLfBytes(Numbered("Getraenk", 13)), CrLfBytes(Numbered("Menge", 16)));
    Prepare();
    Choose(12, 15);
    EXPECT_EQ(window.ComboItemText(ComboId::ComboBox1), "Getraenk 12");
    EXPECT_EQ(StrengthOfChosenDrink(window, drinks), "");
    EXPECT_EQ(MillilitresOfChosenAmount(window, drinks), "");
}

TEST_F(CataloguesTest, EmptyAmountCatalogueLeavesTheBoxWithoutSelection) {
    // An empty amount file leaves the box empty with index -1, and the amount list holds only the
    // 15 pairs.
    WriteCatalogues(CrLfBytes(Numbered("Getraenk", 12)), "");
    Prepare();
    EXPECT_TRUE(window.combos[ComboId::ComboBox2].items.empty());
    EXPECT_EQ(window.ComboItemIndex(ComboId::ComboBox2), -1);
    EXPECT_EQ(drinks.MengeListe.Lines(), kMillilitrePairs);
    EXPECT_EQ(MillilitresOfChosenAmount(window, drinks), "");
}

TEST_F(CataloguesTest, DrinkLineNamedLikeAPairIsReplacedInTheListButNotInTheBox) {
    Lines drinkLines = Numbered("Getraenk", 12);
    drinkLines[3] = "3=Irgendwas";
    WriteCatalogues(CrLfBytes(drinkLines), CrLfBytes(Numbered("Menge", 15)));
    Prepare();

    EXPECT_EQ(window.combos[ComboId::ComboBox1].items[3], "3=Irgendwas");
    const Lines& list = drinks.GetraenkeListe.Lines();
    ASSERT_EQ(list.size(), 12u + 11u);
    EXPECT_EQ(list[3], "3=18");
    EXPECT_EQ(list[15], "4=20");
    Choose(3, 0);
    EXPECT_EQ(StrengthOfChosenDrink(window, drinks), "18");
}

TEST_F(CataloguesTest, EveryKindOfLineEndGivesTheSameChoices) {
    // Expected choices, with the empty third line kept as an empty choice.
    const Lines drinkLines{"Bier", "Wein", "", "Lik\xC3\xB6r"};
    // The same text as the Windows-1252 bytes of a file, where each "|" becomes the row's line
    // end.
    const std::string windows1252 = "Bier|Wein||Lik\xF6r|";
    struct Row {
        const char* name;
        std::string lineEnd;
        bool lastLineEnded;
    };
    const Row rows[] = {
        {"crLf", "\r\n", true},
        {"crOnly", "\r", true},
        {"lfOnly", "\n", true},
        {"lastLineWithoutEnd", "\r\n", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string bytes;
        for (char c : windows1252) bytes += c == '|' ? row.lineEnd : std::string(1, c);
        // Strips only the final line end, leaving the last line unterminated.
        if (!row.lastLineEnded) bytes.resize(bytes.size() - row.lineEnd.size());
        WriteCatalogues(bytes, bytes);
        // Prepare runs once per row on the same fixture, so the equality below also shows the
        // boxes are refilled, not appended to.
        Prepare();
        EXPECT_EQ(window.combos[ComboId::ComboBox1].items, drinkLines);
        EXPECT_EQ(window.combos[ComboId::ComboBox2].items, drinkLines);
    }
}

TEST_F(CataloguesTest, MissingCatalogueStopsLoadingAtThatFile) {
    struct Row {
        const char* name;
        const char* missing;
        std::size_t drinkLines;
    };
    // Drinks load before amounts: without getraenke.txt nothing is loaded, without menge.txt the
    // 12 drink lines are already in and the amount list stays empty.
    const Row rows[] = {
        {"drinks", "getraenke.txt", 0},
        {"amounts", "menge.txt", 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new calculation per row, so lines loaded by an earlier row don't count.
        Calculation fresh(WorkingFolder(std::filesystem::current_path()), FormatSettings());
        WriteCatalogues(CrLfBytes(Numbered("Getraenk", 12)), CrLfBytes(Numbered("Menge", 15)));
        std::filesystem::remove(row.missing);
        EXPECT_THAT(
            [&] { LoadCatalogues(fresh); },
            ThrowsMessage<PlatformError>(StrEq(std::string("Datei ") + row.missing + " kann nicht geöffnet werden")));
        EXPECT_EQ(fresh.drinks.GetraenkeListe.Lines().size(), row.drinkLines);
        EXPECT_TRUE(fresh.drinks.MengeListe.Lines().empty());
    }
}

// Not a catalogue: refused at once like a missing file, before anything
// reaches the choice boxes.
TEST_F(CataloguesTest, CatalogueBeyondItsBoundsIsRefused) {
    struct Row {
        const char* name;
        std::function<void()> spoil;
    };
    // Puts the given bytes in place of the valid drink catalogue.
    const auto drinksOf = [](std::string bytes) {
        return [bytes] { TempWorkDir::WriteBytes("getraenke.txt", bytes); };
    };
    // Removes the valid drink catalogue first, because mkfifo and create_symlink fail on a name
    // that already exists.
    const auto drinksAs = [](std::function<void()> make) {
        return [make] {
            std::filesystem::remove("getraenke.txt");
            make();
        };
    };
    // Opening a FIFO for reading blocks until a writer appears, and /dev/zero never ends; both are
    // refused like a file over the bounds, as is a line one character past the 1,000 the next test
    // accepts.
    const Row rows[] = {
        // 1,048 lines of 1,000 bytes with their CR LF and 577 bytes: 1 MiB and one byte.
        {"oneByteOver1MiB", drinksOf(Repeat(std::string(998, 'x') + "\r\n", 1048) + std::string(577, 'y'))},
        {"lineOf1001Characters", drinksOf("Bier\r\n" + std::string(1001, 'x') + "\r\nWein\r\n")},
        {"fifo", drinksAs([] { ASSERT_EQ(::mkfifo("getraenke.txt", 0600), 0); })},
        {"linkToDevZero", drinksAs([] { std::filesystem::create_symlink("/dev/zero", "getraenke.txt"); })},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts in a folder of its own, so a FIFO or link left by an earlier row can't
        // get in the way.
        TempWorkDir rowDir;
        Calculation fresh(WorkingFolder(std::filesystem::current_path()), FormatSettings());
        WriteCatalogues(CrLfBytes(Numbered("Getraenk", 12)), CrLfBytes(Numbered("Menge", 15)));
        row.spoil();
        EXPECT_THAT([&] { LoadCatalogues(fresh); },
                    ThrowsMessage<PlatformError>(StrEq("Datei getraenke.txt kann nicht geöffnet werden")));
        // Nothing from the refused file, nor from menge.txt after it, reaches the lists.
        EXPECT_TRUE(fresh.drinks.GetraenkeListe.Lines().empty());
        EXPECT_TRUE(fresh.drinks.MengeListe.Lines().empty());
    }
}

TEST_F(CataloguesTest, CatalogueAtItsBoundsIsOffered) {
    constexpr std::size_t kMiB = 1024 * 1024;
    // 1,000 times "ö": 1,000 characters in the file, though 2,000 bytes inside.
    Lines expected{Repeat("ö", 1000)};
    // 1,000 single bytes that each become a two-byte "ö", putting the first line right at the
    // 1,000-character bound.
    std::string bytes = std::string(1000, '\xF6') + "\r\n";
    const std::string filler(998, 'x');
    // Adds 1,000-byte lines while one more still fits: 1,002 + 1,047 × 1,000 = 1,048,002 bytes,
    // and one more would pass 1,048,576.
    while (bytes.size() + filler.size() + 2 <= kMiB) {
        bytes += filler + "\r\n";
        expected.push_back(filler);
    }
    // 1,048,576 − 1,048,002 = 574 bytes of "y", making the file exactly 1 MiB.
    expected.emplace_back(kMiB - bytes.size(), 'y');  // the last line, without an end
    bytes += expected.back();
    WriteCatalogues(bytes, CrLfBytes(Numbered("Menge", 15)));

    Prepare();

    EXPECT_EQ(window.combos[ComboId::ComboBox1].items, expected);
    // The first drink stays selected after filling, so its strength "5" shows lookups still work
    // at the bounds.
    EXPECT_EQ(StrengthOfChosenDrink(window, drinks), "5");
}

}  // namespace
}  // namespace pegelwart
