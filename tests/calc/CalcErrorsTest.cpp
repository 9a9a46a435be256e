#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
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
using Texts = std::vector<std::string>;

// The command ends at the failing step: nothing after it runs, and the result
// fields keep what the earlier steps wrote.
TEST(CalcErrors, EndTheCommandAtTheFailingStep) {
    struct Row {
        const char* name;
        char separator;
        std::function<void(CalcBench&)> arrange;
        std::string error;
        Events events;
        Texts results;  // Edit11, Edit12, Edit13, Edit16, Edit1
    };
    const Texts untouched{"alt", "alt", "alt", "alt", "alt"};
    const Row rows[] = {
        {"scratchFileMissing", ',', [](CalcBench& bench) { bench.window.listBox = {"Bier - 0,5 l"}; },
         "Datei getrunken.txt kann nicht geöffnet werden", {}, untouched},
        {"scratchFileIsAFolder", ',',
         [](CalcBench& bench) {
             bench.Drink({"80"});
             std::filesystem::remove(kGetrunkenFile);
             std::filesystem::create_directory(kGetrunkenFile);
         },
         "Datei getrunken.txt kann nicht geöffnet werden", {}, untouched},
        {"lineNotANumber", ',', [](CalcBench& bench) { bench.Drink({"13,2", "viel"}); },
         "'viel' ist kein gültiger Gleitkommawert", {}, untouched},
        {"lineWithOtherSeparator", '.', [](CalcBench& bench) { bench.Drink({"13,2"}); },
         "'13,2' ist kein gültiger Gleitkommawert", {}, untouched},
        {"watsonBodyWaterExactlyZero", ',',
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
          "message Gewicht: Bitte geben Sie einen Wert zwischen 30 und 200 ein."},
         {"0", "0", "0", "0", "80"}},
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

        EXPECT_EQ(bench.Results(), row.results);
        EXPECT_EQ(bench.values.PromilleWatson, 5);
        EXPECT_EQ(bench.dialogs.events, row.events);
    }
}

TEST(CalcErrors, BodyWaterZeroFromTheFieldsIsExactlyZero) {
    EXPECT_EQ(KoerperwasserFrauNachWatson(19.616463985032741, 0), 0.0);
    EXPECT_EQ(PlatformErrorMessage([] { SpitzenwertNachWatson(0.0, 80); }), "Gleitkommadivision durch Null");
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
