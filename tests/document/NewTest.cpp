#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DocumentFixture.h"
#include "PlatformErrorMessage.h"
#include "drinks/Catalogues.h"
#include "drinks/ConsumedDrinks.h"

namespace pegelwart {
namespace {

namespace fs = std::filesystem;
using test::DocumentFixture;
using test::DocumentState;
using test::Lines;
using test::PlatformErrorMessage;
using test::Repeat;
using test::ScratchBytes;
using test::TempWorkDir;

// The program after start-up, three drinks added and a calculation shown:
// Widmark, weiblich, "normale Mahlzeit", results with their "Uhr" labels.
void ArrangeCalculationWithThreeDrinks(DocumentFixture& run) {
    const fs::path data = PEGELWART_DATA_DIR;
    TempWorkDir::WriteBytes("getraenke.txt", TempWorkDir::ReadBytes(data / "getraenke.txt"));
    TempWorkDir::WriteBytes("menge.txt", TempWorkDir::ReadBytes(data / "menge.txt"));
    LoadCatalogues(run.calculation);
    FillChoiceBoxes(run.window, run.drinks);
    RegisterBuiltInNumbers(run.drinks);
    for (auto [drink, amount] : {std::pair{0, 8}, std::pair{6, 1}, std::pair{9, 2}}) {
        run.window.SetComboItemIndex(ComboId::ComboBox1, drink);
        run.window.SetComboItemIndex(ComboId::ComboBox2, amount);
        AddDrink(run.calculation);
    }
    run.window.SetRadioChecked(RadioId::RadioButton6, true);
    run.window.SetRadioChecked(RadioId::RadioButton4, true);
    run.window.SetComboItemIndex(ComboId::ComboBox3, 3);
    run.SetFields({"180", "80", "30", "20", "0", "23", "30"});
    // What the calculation read from the fields and left on view.
    run.values = {.Groesse = 180,
                  .Gewicht = 80,
                  .Alter = 30,
                  .BeginnStd = 20,
                  .BeginnMin = 0,
                  .EndeStd = 23,
                  .EndeMin = 30,
                  .Trinkdauer = 3.5};
    const Lines results{"0,42", "0,2", "0,61", "2", "1"};
    const EditId resultFields[] = {EditId::Edit11, EditId::Edit12, EditId::Edit13, EditId::Edit16, EditId::Edit1};
    for (std::size_t i = 0; i < results.size(); ++i) run.window.SetEditText(resultFields[i], results[i]);
    run.document.ListeItemsZahl = 3;
}

// What New does to the window and the totals, the scratch lists aside.
DocumentState WindowEmptied(DocumentState state) {
    state.fields = Repeat("", 7);
    state.method = "Watson";
    state.sex = "männlich";
    state.stomach = state.drinkChoice = state.amountChoice = 0;
    state.results = Repeat("0", 5);
    state.clockLabels = false;
    state.trinkdauer = state.alkoholInGramm = 0;
    state.listBox = {};
    return state;
}

TEST(New, EmptiesTheCalculationButKeepsTheModuleValues) {
    DocumentFixture run;
    ArrangeCalculationWithThreeDrinks(run);
    ASSERT_EQ(run.window.ListBoxLines().size(), 3u);
    ASSERT_EQ(run.window.Drinks().Count(DrinkPart::Grams), 3);
    DocumentState expected = WindowEmptied(run.Capture());
    expected.getrunken = expected.mengeGesamt = {};
    expected.getrunkenFile = expected.mengeGesamtFile = "";

    NewCalculation(run.calculation);

    EXPECT_EQ(run.Capture().Text(), expected.Text());
}

// A scratch file that cannot be read or rewritten ends New with its error,
// the window already emptied: the lists and files not reached yet stay as
// they were, and a list that could not be rewritten keeps its file's lines.
TEST(New, ScratchFileThatFailsEndsItWithTheWindowEmptied) {
    for (const test::ScratchFailure& row : test::kScratchFailures) {
        SCOPED_TRACE(row.name);
        DocumentFixture run;
        ArrangeCalculationWithThreeDrinks(run);
        row.Spoil();
        DocumentState expected = WindowEmptied(run.Capture());
        if (row.getrunkenEmptied) {
            expected.getrunken = {};
            expected.getrunkenFile = "";
        }

        EXPECT_EQ(PlatformErrorMessage([&] { NewCalculation(run.calculation); }), row.error);

        EXPECT_EQ(run.Capture().Text(), expected.Text());
    }
}

// The body values of the calculation before New, the empty clock fields as 0,
// no drinks and so no per-drink sections.
TEST(New, SaveRightAfterWritesTheBodyValuesBefore) {
    DocumentFixture run;
    ArrangeCalculationWithThreeDrinks(run);
    NewCalculation(run.calculation);

    run.SaveAs("neu.pgw");

    EXPECT_EQ(TempWorkDir::ReadBytes("neu.pgw"),
              ScratchBytes({"[Algorithmus]", "Watson=1",       "Widmark=0",    "[Koerpermasse]",   "Groesse=180",
                            "Gewicht=80",    "Alter=30",       "[Geschlecht]", "maennlich=1",      "weiblich=0",
                            "[Mageninhalt]", "F\xFCllegrad=0", "[Zeitraum]",   "BeginnStd=0",      "BeginnMin=0",
                            "EndeStd=0",     "EndeMin=0",      "[Gesamt]",     "AlkoholInGramm=0", "[ListeItems]",
                            "Zahl=0"}));
    for (EditId edit : {EditId::Edit6, EditId::Edit7, EditId::Edit8, EditId::Edit9})
        EXPECT_EQ(run.window.EditText(edit), "0");
}

}  // namespace
}  // namespace pegelwart
