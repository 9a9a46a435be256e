/*
 * Clicks through CalcBench to check the input checks that run before a method: the clock fields,
 * the body fields and the drink list. The tests pin down the order of messages and prompts, which
 * field is emptied and which value is kept in CalcValues. They also check that results are zeroed
 * with the label flags as they stand at that point. Labels() and Results() are compared after the
 * click, or captured inside onMessage when the moment of the message matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalcBench.h"

namespace pegelwart {
namespace {

using test::CalcBench;
using test::FieldTexts;
using test::kAllResultsZero;
using test::kEndPrompt;
using test::kMaximum;
using test::kStartPrompt;
using test::Times;
using Events = std::vector<std::string>;
using Texts = std::vector<std::string>;

// Appended to the caption, since the bench records "message <caption>: <text>". An hour out of
// range is also set to 0.
const std::string kHourText =
    ": Bitte geben Sie einen Wert zwischen 0 und 24 ein. Uhrzeit wird temporär auf 00.00 Uhr gesetzt.";
const std::string kMinuteText = ": Bitte geben Sie einen Wert zwischen 0 und 60 ein.";

// Only the three body texts are set, and the time fields keep the FieldTexts defaults.
FieldTexts Body(std::string groesse, std::string gewicht, std::string alter) {
    FieldTexts fields;
    fields.groesse = std::move(groesse);
    fields.gewicht = std::move(gewicht);
    fields.alter = std::move(alter);
    return fields;
}

Texts TimeFieldTexts(const CalcBench& bench) {
    return {bench.window.EditText(EditId::Edit6), bench.window.EditText(EditId::Edit7),
            bench.window.EditText(EditId::Edit8), bench.window.EditText(EditId::Edit9)};
}

// Each prompt is answered Nein, so a rejected hour also opens its dialog.
TEST(ClockChecks, MessagesInCheckOrderEmptyFieldsAndZeroRejectedHours) {
    struct Row {
        const char* name;
        FieldTexts fields;
        Events events;
        Texts timeFields;           // Edit6, Edit7, Edit8, Edit9 afterwards
        std::vector<double> times;  // BeginnStd, BeginnMin, EndeStd, EndeMin
    };
    // A rejected hour is emptied and stored as 0, and its empty-field prompt follows. A rejected
    // minute is emptied but keeps its value, 75 or −5. The end minute is checked before the start
    // minute, and all range messages come before any prompt.
    const Row rows[] = {
        {"hour24AndMinute60Pass", Times("20", "60", "24", "60"), {}, {"20", "60", "24", "60"}, {20, 60, 24, 60}},
        {"startHour25",
         Times("25", "0", "23", "0"),
         {"message Trinkanfang" + kHourText, kStartPrompt, "dialog Form2"},
         {"", "0", "23", "0"},
         {0, 0, 23, 0}},
        {"endHour30",
         Times("20", "0", "30", "0"),
         {"message Trinkende" + kHourText, kEndPrompt, "dialog Form3"},
         {"20", "0", "", "0"},
         {20, 0, 0, 0}},
        {"endMinute75KeepsValue",
         Times("20", "0", "21", "75"),
         {"message Trinkende Minuten" + kMinuteText},
         {"20", "0", "21", ""},
         {20, 0, 21, 75}},
        {"startMinuteNegative",
         Times("20", "-5", "23", "0"),
         {"message Trinkbeginn Minuten" + kMinuteText},
         {"20", "", "23", "0"},
         {20, -5, 23, 0}},
        {"endMinuteBeforeStartMinute",
         Times("20", "61", "23", "75"),
         {"message Trinkende Minuten" + kMinuteText, "message Trinkbeginn Minuten" + kMinuteText},
         {"20", "", "23", ""},
         {20, 61, 23, 75}},
        {"allFourOutOfRange",
         Times("25", "70", "30", "61"),
         {"message Trinkanfang" + kHourText, "message Trinkende" + kHourText, "message Trinkende Minuten" + kMinuteText,
          "message Trinkbeginn Minuten" + kMinuteText, kStartPrompt, "dialog Form2", kEndPrompt, "dialog Form3"},
         {"", "", "", ""},
         {0, 70, 0, 61}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CalcBench bench;
        bench.Enter(row.fields);
        bench.Drink({"80"});
        bench.Click();
        EXPECT_EQ(bench.dialogs.events, row.events);
        EXPECT_EQ(TimeFieldTexts(bench), row.timeFields);
        EXPECT_EQ((std::vector<double>{bench.values.BeginnStd, bench.values.BeginnMin, bench.values.EndeStd,
                                       bench.values.EndeMin}),
                  row.times);
    }
}

// At the message, Edit9 still reads 75 and Edit11 still shows the earlier 0,8718. Afterwards Edit9
// is empty while MinutenAnteil is 75/60 = 1.25, so the rejected minute still counts.
TEST(ClockChecks, FieldIsEmptiedAndResultsResetOnlyAfterTheMessage) {
    CalcBench bench;
    bench.Enter({});
    bench.Drink({"80"});
    bench.Click();
    ASSERT_EQ(bench.window.EditText(EditId::Edit11), "0,871763872702432");

    bench.window.SetEditText(EditId::Edit9, "75");
    Texts atMessage;
    bench.dialogs.onMessage = [&](const std::string&, const std::string&) {
        atMessage = {bench.window.EditText(EditId::Edit9), bench.window.EditText(EditId::Edit11)};
    };
    bench.Click();

    EXPECT_EQ(atMessage, (Texts{"75", "0,871763872702432"}));
    EXPECT_EQ(bench.window.EditText(EditId::Edit9), "");
    EXPECT_EQ(bench.values.MinutenAnteil, 1.25);
}

TEST(BodyChecks, RejectedValueIsKeptAndResultsDiscardedWithLabels) {
    struct Row {
        const char* name;
        FieldTexts fields;
        Events events;
        Texts bodyFields;  // Edit2, Edit3, Edit5 afterwards
    };
    const std::string height = "message Groesse: Bitte geben Sie einen Wert zwischen 100 und 220 ein.";
    const std::string weight = "message Gewicht: Bitte geben Sie einen Wert zwischen 30 und 200 ein.";
    const std::string age = "message Alter: Bitte geben Sie einen Wert zwischen 14 und 100 ein.";
    // A rejected height or age is emptied and an empty weight stays empty. Every row zeroes the
    // results with both label flags false.
    const Row rows[] = {
        {"height90", Body("90", "80", "30"), {height}, {"", "80", "30"}},
        {"height221", Body("221", "80", "30"), {height}, {"", "80", "30"}},
        {"weightEmpty", Body("180", "", "30"), {weight}, {"180", "", "30"}},
        {"weight29", Body("180", "29", "30"), {weight}, {"180", "", "30"}},
        {"ageEmpty", Body("180", "80", ""), {age}, {"180", "80", ""}},
        {"age101", Body("180", "80", "101"), {age}, {"180", "80", ""}},
        // 2.5 litres of body water: 80 g also exceed the maximum.
        {"allThreeInCheckOrder", Body("90", "", "101"), {height, weight, age, kMaximum}, {"", "", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CalcBench bench;
        bench.Enter(row.fields);
        bench.Drink({"80"});
        bench.Click();
        EXPECT_EQ(bench.dialogs.events, row.events);
        EXPECT_EQ((Texts{bench.window.EditText(EditId::Edit2), bench.window.EditText(EditId::Edit3),
                         bench.window.EditText(EditId::Edit5)}),
                  row.bodyFields);
        EXPECT_EQ(bench.Results(), kAllResultsZero);
        EXPECT_EQ(bench.Labels(), std::pair(false, false));
    }
}

TEST(BodyChecks, BordersPass) {
    // Both ends of each range are accepted: 100 to 220, 30 to 200 and 14 to 100.
    for (const FieldTexts& fields : {Body("100", "30", "14"), Body("220", "200", "100")}) {
        SCOPED_TRACE(fields.groesse);
        CalcBench bench;
        bench.Enter(fields);
        bench.Drink({"80"});
        bench.Click();
        EXPECT_TRUE(bench.dialogs.events.empty());
        EXPECT_NE(bench.window.EditText(EditId::Edit11), "0");
        EXPECT_EQ(bench.Labels(), std::pair(true, true));
    }
}

// The height check does not stop the method: Groesse keeps 90 and feeds KoerperwasserMann and
// PromilleWatson.
TEST(BodyChecks, MethodStillRunsWithRejectedHeight) {
    CalcBench bench;
    bench.Enter(Body("90", "80", "30"));
    bench.Drink({"80"});
    bench.Click();
    EXPECT_EQ(bench.values.Groesse, 90);
    EXPECT_EQ(bench.values.KoerperwasserMann, 36.1542);
    EXPECT_EQ(bench.values.PromilleWatson, 1.245195440640368);
}

// The empty list resets first, so at the message the flags are false and Edit11 reads "0". The
// method still runs with 0 g, and the flags end true.
TEST(DrinksCheck, EmptyListResetsWithLabelsThenAsksAndMethodRunsWithZeroGrams) {
    CalcBench bench;
    bench.Enter({});
    bench.Drink({});
    bench.window.SetEditText(EditId::Edit11, "0,871763872702432");
    std::pair<bool, bool> labelsAtMessage;
    std::string perMilleAtMessage;
    bench.dialogs.onMessage = [&](const std::string&, const std::string&) {
        labelsAtMessage = bench.Labels();
        perMilleAtMessage = bench.window.EditText(EditId::Edit11);
    };

    bench.Click();

    EXPECT_EQ(bench.dialogs.events, Events{"message Getränke: Bitte Getränke wählen"});
    EXPECT_EQ(labelsAtMessage, std::pair(false, false));
    EXPECT_EQ(perMilleAtMessage, "0");
    EXPECT_EQ(bench.drinks.AlkoholInGramm, 0);
    EXPECT_EQ(bench.Results(), kAllResultsZero);
    EXPECT_EQ(bench.Labels(), std::pair(true, true));
}

// With no method selected nothing shows the labels again, so a check that
// hid them would be seen here.
TEST(InputChecks, FailedClockAndBodyChecksKeepTheLabels) {
    CalcBench bench;
    FieldTexts fields = Body("90", "80", "30");
    fields.beginnStd = "25";
    bench.Enter(fields);
    bench.Drink({"80"});
    // No method is selected, and the start prompt is answered Nein.
    bench.window.radios[RadioId::RadioButton5] = false;
    bench.dialogs.answers = {false};
    bench.Click();
    EXPECT_EQ(bench.dialogs.events.front(), "message Trinkanfang" + kHourText);
    EXPECT_EQ(bench.Results(), kAllResultsZero);
    EXPECT_EQ(bench.Labels(), std::pair(true, true));
}

}  // namespace
}  // namespace pegelwart
