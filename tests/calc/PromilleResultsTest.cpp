/*
 * Runs the per-mille click end to end on a CalcBench for the published example rows, each once
 * with a comma and once with a point as decimal separator. Each case enters the fields, chooses
 * method and sex, adds the drinks in the chosen separator, hides both clock labels and plants 1.25
 * in the other method's per-mille value. It then clicks once and compares the five result texts,
 * both labels, the dialog log and the two stored per-mille values. Two plain tests then check the
 * stored body water of the Watson examples, and what a click leaves when the method or the sex
 * group has nothing checked.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "CalcBench.h"

namespace pegelwart {
namespace {

using test::CalcBench;
using test::FieldTexts;
using test::Times;
using test::WithSeparator;

// The published examples: drinking from 20:00 to 23:00 on an empty stomach
// (elimination period 3.5 hours), result hours for the end hour 23. Texts and
// grams are written with a comma.
struct ResultRow {
    const char* name;
    // The test treats RadioButton5 as Watson and any other button as Widmark when it picks which
    // stored value to check.
    RadioId method;
    RadioId sex;
    FieldTexts fields;
    // Grams per drink, entered in order; the row names give their sum, e.g. 40,5 + 39,5 = 80.
    std::vector<std::string> grams;
    // The minimum and maximum lie 0,14 below and above the value, e.g. 0,871763872702432 − 0,14 =
    // 0,731763872702432.
    std::vector<std::string> results;  // Edit11, Edit12, Edit13, Edit16, Edit1
    // Compared with EXPECT_EQ, so it keeps every digit of the double, not the shorter field text.
    double promille;                   // stored for the method that ran
};
// The row's name stands for it in test lists, instead of its bytes.
void PrintTo(const ResultRow& row, std::ostream* out) { *out << row.name; }

// Fields not set here keep their FieldTexts defaults.
FieldTexts Woman165cm60kg() {
    FieldTexts fields;
    fields.groesse = "165";
    fields.gewicht = "60";
    return fields;
}

// The 40 g row shows "0" in Edit1 because 0,1733… is not above 0,5. The midnight row shows its
// hours past 24 wrapped to "8" and "5".
const ResultRow kRows[] = {
    {"WatsonMan80g",
     RadioId::RadioButton5,
     RadioId::RadioButton3,
     {},
     {"40,5", "39,5"},
     {"0,871763872702432", "0,731763872702432", "1,01176387270243", "5", "2"},
     0.8717638727024325},
    {"WatsonWoman80g",
     RadioId::RadioButton5,
     RadioId::RadioButton4,
     Woman165cm60kg(),
     {"40,5", "39,5"},
     {"1,58460032962505", "1,44460032962505", "1,72460032962505", "10", "7"},
     1.5846003296250517},
    {"WidmarkMan80g",
     RadioId::RadioButton6,
     RadioId::RadioButton3,
     {},
     {"40,5", "39,5"},
     {"0,84486301369863", "0,70486301369863", "0,98486301369863", "5", "2"},
     0.84486301369863},
    {"WidmarkWoman80g",
     RadioId::RadioButton6,
     RadioId::RadioButton4,
     Woman165cm60kg(),
     {"40,5", "39,5"},
     {"1,49520202020202", "1,35520202020202", "1,63520202020202", "9", "6"},
     1.4952020202020204},
    {"WatsonMan40gNotFitToDriveLimit",
     RadioId::RadioButton5,
     RadioId::RadioButton3,
     {},
     {"20,5", "19,5"},
     {"0,173381936351216", "0,0333819363512162", "0,313381936351216", "1", "0"},
     0.17338193635121624},
    {"WatsonMan80gAcrossMidnight",
     RadioId::RadioButton5,
     RadioId::RadioButton3,
     Times("22", "30", "1", "15"),
     {"80"},
     {"0,909263872702432", "0,779263872702432", "1,03926387270243", "8", "5"},
     0.9092638727024325},
    {"WatsonMan200gJustBelowMaximum",
     RadioId::RadioButton5,
     RadioId::RadioButton3,
     {},
     {"200"},
     {"2,96690968175608", "2,82690968175608", "3,10690968175608", "19", "16"},
     2.9669096817560816},
};

// Each parameter pairs one row with the separator its run uses.
class PromilleResults : public ::testing::TestWithParam<std::tuple<ResultRow, char>> {};

TEST_P(PromilleResults, ShowsFullTextsAndStoresPerMilleOfItsMethod) {
    const auto& [row, separator] = GetParam();
    CalcBench bench;
    // Set first, so that the grams converted by WithSeparator are read and the results written in
    // the same format.
    bench.format.DecimalSeparator = separator;
    bench.Enter(row.fields);
    bench.Choose(row.method, row.sex);
    bench.Drink(WithSeparator(row.grams, separator));
    // Both labels are hidden beforehand, so the Labels() check proves the click shows them again.
    bench.window.SetLabelVisible(LabelId::Label18, false);
    bench.window.SetLabelVisible(LabelId::Label23, false);
    const bool watson = row.method == RadioId::RadioButton5;
    // A reference into the bench, so the planted value and the final check address the same
    // member, the one of the method that does not run.
    double& otherMethod = watson ? bench.values.PromilleWidmark : bench.values.PromilleWatson;
    otherMethod = 1.25;

    bench.Click();

    // The expected texts get the same separator, so a point run expects "0.871763872702432" where
    // a comma run expects "0,871763872702432".
    EXPECT_EQ(bench.Results(), WithSeparator(row.results, separator));
    EXPECT_EQ(bench.Labels(), std::pair(true, true));
    EXPECT_TRUE(bench.dialogs.events.empty());
    EXPECT_EQ(watson ? bench.values.PromilleWatson : bench.values.PromilleWidmark, row.promille);
    EXPECT_EQ(otherMethod, 1.25);
}

// Combine yields every row with both separators: 7 rows × 2 = 14 cases.
INSTANTIATE_TEST_SUITE_P(Calc, PromilleResults,
                         ::testing::Combine(::testing::ValuesIn(kRows), ::testing::Values(',', '.')),
                         // The macro's own parameter is named "info".
                         [](const ::testing::TestParamInfo<PromilleResults::ParamType>& test) {
                             // Names such as WatsonMan80g_Comma and WatsonMan80g_Point keep the
                             // two runs of a row apart in the test list.
                             return std::string(std::get<0>(test.param).name) +
                                    (std::get<1>(test.param) == ',' ? "_Comma" : "_Point");
                         });

// The bench is reused: the first click uses the default fields and choices, the second uses woman,
// 165 cm and 60 kg, and each stores the body water for its sex.
TEST(PromilleFormulas, WatsonBodyWaterOfTheExamples) {
    CalcBench bench;
    bench.Enter({});
    bench.Drink({"80"});
    bench.Click();
    EXPECT_EQ(bench.values.KoerperwasserMann, 45.8202);

    bench.Choose(RadioId::RadioButton5, RadioId::RadioButton4);
    bench.Enter(Woman165cm60kg());
    bench.Click();
    EXPECT_EQ(bench.values.KoerperwasserFrau, 30.337500000000002);
}

// Unchecking both buttons of the method group or of the sex group leaves nothing to compute. Each
// traced case checks that one click changes only Edit1.
TEST(PromilleFormulas, WithoutMethodEdit1ShowsGramsAndOtherResultsStay) {
    const std::pair<RadioId, RadioId> unchecked[] = {{RadioId::RadioButton5, RadioId::RadioButton6},
                                                     {RadioId::RadioButton3, RadioId::RadioButton4}};
    for (const auto& [first, second] : unchecked) {
        SCOPED_TRACE(first == RadioId::RadioButton5 ? "noMethod" : "noSex");
        CalcBench bench;
        bench.Enter({});
        bench.Drink({"13,2", "20"});
        // Written straight into the radios map rather than through Choose, so neither button of
        // the group stays checked.
        bench.window.radios[first] = false;
        bench.window.radios[second] = false;
        // Planted texts that must survive the click unchanged.
        for (EditId edit : {EditId::Edit11, EditId::Edit12, EditId::Edit13, EditId::Edit16})
            bench.window.SetEditText(edit, "alt");
        bench.window.SetLabelVisible(LabelId::Label23, false);

        bench.Click();

        // Only Edit1 changes, to the grams total: 13,2 + 20 = 33,2.
        EXPECT_EQ(bench.Results(), (std::vector<std::string>{"alt", "alt", "alt", "alt", "33,2"}));
        // The label hidden beforehand stays hidden. The other label is expected shown.
        EXPECT_EQ(bench.Labels(), std::pair(true, false));
        EXPECT_EQ(bench.drinks.AlkoholInGramm, 33.2);
        // No Watson value is stored; it stays 0.
        EXPECT_EQ(bench.values.PromilleWatson, 0);
        EXPECT_TRUE(bench.dialogs.events.empty());
    }
}

}  // namespace
}  // namespace pegelwart
