/*
 * Tests the CalculationResult that a click leaves in bench.calculation.result. For the four
 * published examples it must hold the inputs, stomach data, drinks, body water, peak, elimination
 * rates and results. Formatting its numbers must give back the field texts digit for digit.
 * Another test checks the stored hours in three edge cases. A third shows that a second click ends
 * the standing result whenever that click computes none: after a reset, a guard, a declined
 * dialog, a missing method or a thrown error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CalcBench.h"
#include "platform/NumberText.h"
#include "platform/PlatformError.h"

namespace pegelwart {
namespace {

using test::CalcBench;
using test::FieldTexts;
using test::Times;

FieldTexts Woman165cm60kg() {
    FieldTexts fields;
    fields.groesse = "165";
    fields.gewicht = "60";
    return fields;
}

// The four published examples, 20:00 to 23:00 on an empty stomach, 80 g.
// What the value holds must be what the fields show, digit for digit.
struct ExampleRow {
    const char* name;
    RadioId methodButton;
    RadioId sex;
    FieldTexts fields;
    Method method;
    Geschlecht geschlecht;
    // Only the Watson rows expect a body water; Widmark rows expect none.
    std::optional<double> bodyWater;
    // Peak without elimination. It lies 0,525 = 3.5 × 0.15 above the shown per mille, e.g. 1,3967…
    // − 0,8717….
    double spitzenwert;
};

const ExampleRow kExamples[] = {
    {"WatsonMan",
     RadioId::RadioButton5,
     RadioId::RadioButton3,
     {},
     Method::Watson,
     Geschlecht::Maennlich,
     45.8202,
     1.3967638727024325},
    {"WatsonWoman", RadioId::RadioButton5, RadioId::RadioButton4, Woman165cm60kg(), Method::Watson,
     Geschlecht::Weiblich, 30.337500000000002, 2.1096003296250516},
    {"WidmarkMan",
     RadioId::RadioButton6,
     RadioId::RadioButton3,
     {},
     Method::Widmark,
     Geschlecht::Maennlich,
     std::nullopt,
     1.36986301369863},
    {"WidmarkWoman", RadioId::RadioButton6, RadioId::RadioButton4, Woman165cm60kg(), Method::Widmark,
     Geschlecht::Weiblich, std::nullopt, 2.0202020202020203},
};

TEST(ResultValue, HoldsWhatTheExamplesComputedAndWereComputedFrom) {
    for (const ExampleRow& row : kExamples) {
        SCOPED_TRACE(row.name);
        CalcBench bench;
        bench.Enter(row.fields);
        bench.Choose(row.methodButton, row.sex);
        bench.Drink({"40,5", "39,5"});

        bench.Click();

        const CalculationResult& result = bench.calculation.result;
        ASSERT_TRUE(result.stands);
        EXPECT_EQ(result.method, row.method);
        EXPECT_EQ(result.geschlecht, row.geschlecht);
        // Size and weight must format back to the typed text, "165" and "60" in the woman rows.
        EXPECT_EQ(FloatToStr(result.groesse, bench.format), row.fields.groesse);
        EXPECT_EQ(FloatToStr(result.gewicht, bench.format), row.fields.gewicht);
        // No row sets the age, so 30 comes from the bench's default entry.
        EXPECT_EQ(result.alter, 30);
        EXPECT_EQ(std::vector({result.beginnStd, result.beginnMin, result.endeStd, result.endeMin}),
                  std::vector<double>({20, 0, 23, 0}));
        // From 20:00 to 23:00, so 3 hours.
        EXPECT_EQ(result.trinkdauer, 3);
        EXPECT_EQ(result.magenFaktor, 0.5);
        EXPECT_EQ(result.magenInhaltIndex, 0);
        EXPECT_EQ(result.magenInhalt, "leerer Magen");
        EXPECT_EQ(result.alkoholInGramm, 80);
        ASSERT_EQ(result.getraenke.size(), 2u);
        // Each drink keeps its list line and its grams as a number, e.g. 39,5 g for the second.
        EXPECT_EQ(result.getraenke[0].line, "Bier - 40,5 g");
        EXPECT_EQ(result.getraenke[1].grams, 39.5);
        EXPECT_EQ(result.bodyWater, row.bodyWater);
        EXPECT_EQ(result.spitzenwert, row.spitzenwert);
        // Edit11, Edit12, Edit13, Edit16, Edit1.
        EXPECT_EQ((std::vector{FloatToStr(result.promille, bench.format), FloatToStr(result.promilleMin, bench.format),
                               FloatToStr(result.promilleMax, bench.format), FloatToStr(result.abbauStd, bench.format),
                               IntToStr(result.fahrtuechtigStd)}),
                  bench.Results());
        // The Watson man figures fit these rates: 1,3967… − 3.5 × 0.19 = 0,7317… (minimum) and
        // 1,3967… − 3.5 × 0.11 = 1,0117… (maximum).
        EXPECT_EQ(std::vector({result.meanElimination, result.slowElimination, result.fastElimination}),
                  std::vector({0.15, 0.11, 0.19}));
    }
}

// The hours as shown: past midnight, and "0" when nothing is left or the per
// mille is not above 0,5.
TEST(ResultValue, HoldsTheHoursAsShown) {
    struct Row {
        const char* name;
        FieldTexts fields;
        std::vector<std::string> grams;
        double abbauStd;
        std::int32_t fahrtuechtigStd;
    };
    // 1 g stores 0 elimination hours. 40 g stores 1 elimination hour but 0 fit-to-drive hours,
    // since its per mille is not above 0,5.
    const Row rows[] = {
        {"acrossMidnight", Times("22", "30", "1", "15"), {"80"}, 8, 5},
        {"notAboveTheLimit", {}, {"40"}, 1, 0},
        {"nothingLeft", {}, {"1"}, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CalcBench bench;
        bench.Enter(row.fields);
        bench.Drink(row.grams);

        bench.Click();

        ASSERT_TRUE(bench.calculation.result.stands);
        EXPECT_EQ(bench.calculation.result.abbauStd, row.abbauStd);
        EXPECT_EQ(bench.calculation.result.fahrtuechtigStd, row.fahrtuechtigStd);
        // Edit16 must show the stored hour, e.g. "8" across midnight.
        EXPECT_EQ(bench.Results()[3], FloatToStr(row.abbauStd, bench.format));
    }
}

// Each click ends the result of the one before; no result stands where the
// fields are reset at the end, no method ran, or an error ended the click.
TEST(ResultValue, NoResultStandsAfterAResetNoMethodOrAnError) {
    struct Row {
        const char* name;
        FieldTexts fields;
        std::vector<std::string> grams;
        // Runs after the second entry and before the second click, to set dialog answers or
        // uncheck radios.
        std::function<void(CalcBench&)> arrange;
    };
    const auto nothing = [](CalcBench&) {};
    // Each row breaks the second click in one way: a size of 99 that the field check rejects, 250
    // g past the maximum, a zero drinking time, a declined midnight question, no method, or a
    // drink text that is no number.
    const Row rows[] = {
        {"bodyFieldRejected",
         [] {
             FieldTexts fields;
             fields.groesse = "99";
             return fields;
         }(),
         {"80"},
         nothing},
        {"maximumGuard", {}, {"250"}, nothing},
        {"zeroTime", Times("0", "0", "0", "0"), {"80"}, nothing},
        {"midnightDeclined",
         Times("", "0", "23", "0"),
         {"80"},
         [](CalcBench& bench) { bench.dialogs.answers = {false}; }},
        {"noMethod",
         {},
         {"80"},
         [](CalcBench& bench) {
             bench.window.radios[RadioId::RadioButton5] = false;
             bench.window.radios[RadioId::RadioButton6] = false;
         }},
        {"error", {}, {"80", "kein Wert"}, nothing},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CalcBench bench;
        // A first, valid click must leave a standing result, so the final check sees it ended and
        // not merely never set.
        bench.Enter({});
        bench.Drink({"80"});
        bench.Click();
        ASSERT_TRUE(bench.calculation.result.stands);

        bench.Enter(row.fields);
        bench.Drink(row.grams);
        row.arrange(bench);
        // The error row's click throws PlatformError, which is swallowed so the result can still
        // be checked.
        try {
            bench.Click();
        } catch (const PlatformError&) {
        }

        EXPECT_EQ(bench.calculation.result, NoResult(NoResultReason::CalculationGaveNone));
    }
}

}  // namespace
}  // namespace pegelwart
