#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CalcBench.h"
#include "calc/BloodAlcoholFormulas.h"
#include "PlatformErrorMessage.h"

namespace pegelwart {
namespace {

using test::CalcBench;
using test::FieldTexts;
using test::PlatformErrorMessage;
using Events = std::vector<std::string>;

const std::string kMinuteEnd = "message Trinkende Minuten: Bitte geben Sie einen Wert zwischen 0 und 60 ein.";
const std::string kMinuteStart = "message Trinkbeginn Minuten: Bitte geben Sie einen Wert zwischen 0 und 60 ein.";

FieldTexts Minutes(std::string beginnMin, std::string endeMin) {
    FieldTexts fields;
    fields.beginnMin = std::move(beginnMin);
    fields.endeMin = std::move(endeMin);
    return fields;
}

// The command ends at the failing step: nothing after it runs, and the result
// fields are reset with their labels, so that no result of an earlier click
// stands beside the error.
TEST(CalcErrors, EndTheCommandAtTheFailingStep) {
    struct Row {
        const char* name;
        char separator;
        std::function<void(CalcBench&)> arrange;
        std::string error;
        Events events;
    };
    const Row rows[] = {
        {"scratchFileMissing",
         ',',
         [](CalcBench& bench) { bench.window.SetDrinkPart(DrinkPart::Line, {"Bier - 0,5 l"}); },
         "Datei getrunken.txt kann nicht geöffnet werden",
         {}},
        {"scratchFileIsAFolder",
         ',',
         [](CalcBench& bench) {
             bench.Drink({"80"});
             std::filesystem::remove(kGetrunkenFile);
             std::filesystem::create_directory(kGetrunkenFile);
         },
         "Datei getrunken.txt kann nicht geöffnet werden",
         {}},
        {"lineNotANumber",
         ',',
         [](CalcBench& bench) {
             bench.Drink({"13,2", "viel"});
         },
         "'viel' ist kein gültiger Gleitkommawert",
         {}},
        {"lineWithOtherSeparator",
         '.',
         [](CalcBench& bench) { bench.Drink({"13,2"}); },
         "'13,2' ist kein gültiger Gleitkommawert",
         {}},
        {"watsonBodyWaterExactlyZero",
         ',',
         [](CalcBench& bench) {
             // 0.1069 × 19.616463985032741 rounds to exactly 2.097.
             FieldTexts fields;
             fields.groesse = "19.616463985032741";
             fields.gewicht = "";
             bench.Enter(fields);
             bench.Drink({"80"});
             bench.Choose(RadioId::RadioButton5, RadioId::RadioButton4);
         },
         "Gleitkommadivision durch Null",
         {"message Groesse: Bitte geben Sie einen Wert zwischen 100 und 220 ein.",
          "message Gewicht: Bitte geben Sie einen Wert zwischen 30 und 200 ein."}},
        // A pasted minute that reads as infinity fails while the fields are read.
        {"infiniteMinute",
         ',',
         [](CalcBench& bench) {
             bench.Enter(Minutes("0", "1e999"));
             bench.Drink({"80"});
         },
         "Gleitkommaüberlauf",
         {}},
        // Each minute is finite, their difference is not: the drinking
        // duration fails, after the two minute messages, whether a method
        // would run or not; the weight check that follows it never comes.
        {"minuteDifferenceOverflowsWithMethod",
         ',',
         [](CalcBench& bench) {
             FieldTexts fields = Minutes("-1e308", "1e308");
             fields.gewicht = "";
             bench.Enter(fields);
             bench.Drink({"80"});
         },
         "Gleitkommaüberlauf",
         {kMinuteEnd, kMinuteStart}},
        {"minuteDifferenceOverflowsWithoutMethod",
         ',',
         [](CalcBench& bench) {
             bench.Enter(Minutes("1e308", "-1e308"));
             bench.Drink({"80"});
             bench.window.SetRadioChecked(RadioId::RadioButton5, false);
         },
         "Gleitkommaüberlauf",
         {kMinuteEnd, kMinuteStart}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CalcBench bench;
        bench.format.DecimalSeparator = row.separator;
        bench.Enter({});
        for (EditId edit : {EditId::Edit11, EditId::Edit12, EditId::Edit13, EditId::Edit16, EditId::Edit1})
            bench.window.SetEditText(edit, "alt");
        row.arrange(bench);
        bench.values.PromilleWatson = 5;

        EXPECT_EQ(PlatformErrorMessage([&] { bench.Click(); }), row.error);

        EXPECT_EQ(bench.Results(), test::kAllResultsZero);
        EXPECT_EQ(bench.Labels(), std::pair(false, false));
        EXPECT_EQ(bench.values.PromilleWatson, 5);
        EXPECT_EQ(bench.dialogs.events, row.events);
    }
}

// A new weight with an unreadable minute: the results of the valid click
// before must not stand as if they belonged to the new weight.
TEST(CalcErrors, ResultsOfTheLastClickDoNotOutliveAFailingClick) {
    CalcBench bench;
    bench.Enter({});
    bench.Drink({"80"});
    bench.Click();
    ASSERT_EQ(bench.window.EditText(EditId::Edit11), "0,871763872702432");
    ASSERT_EQ(bench.Labels(), std::pair(true, true));

    bench.window.SetEditText(EditId::Edit3, "60");
    bench.window.SetEditText(EditId::Edit7, "1e309");
    EXPECT_EQ(PlatformErrorMessage([&] { bench.Click(); }), "Gleitkommaüberlauf");

    EXPECT_EQ(bench.Results(), test::kAllResultsZero);
    EXPECT_EQ(bench.Labels(), std::pair(false, false));
    EXPECT_TRUE(bench.dialogs.events.empty());
}

TEST(CalcErrors, BodyWaterZeroFromTheFieldsIsExactlyZero) {
    EXPECT_EQ(WatsonKoerperwasserFrau(19.616463985032741, 0), 0.0);
    EXPECT_EQ(PlatformErrorMessage([] { WatsonSpitzenwert(0.0, 80); }), "Gleitkommadivision durch Null");
}

TEST(CalcErrors, NegativeBodyWaterGivesZeroResults) {
    CalcBench bench;
    FieldTexts fields;
    fields.groesse = "";
    fields.gewicht = "";
    bench.Enter(fields);
    bench.Drink({"80"});
    bench.Choose(RadioId::RadioButton5, RadioId::RadioButton4);

    bench.Click();

    EXPECT_EQ(bench.values.KoerperwasserFrau, -2.097);
    EXPECT_EQ(bench.values.PromilleWatson, 0);
}

}  // namespace
}  // namespace pegelwart
