/*
 * Calls ComputeTrinkdauer and SetMagenFaktor directly on a FormState, CalcValues and
 * FakeUserDialogs, and uses one CalcBench click for the zero-duration prompt. ClockValues fills
 * only the four clock fields, so each case sets exactly the inputs of the duration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalcBench.h"
#include "calc/DrinkingPeriod.h"

namespace pegelwart {
namespace {

using test::CalcBench;
using test::FakeUserDialogs;
using test::FieldTexts;
using test::kZeitraum;

CalcValues ClockValues(double beginnStd, double beginnMin, double endeStd, double endeMin) {
    CalcValues values;
    values.BeginnStd = beginnStd;
    values.BeginnMin = beginnMin;
    values.EndeStd = endeStd;
    values.EndeMin = endeMin;
    return values;
}

// When the end hour is smaller, the day wraps. For 22:30 to 1:15 that is 1 + 24 − 22 = 3 hours,
// less one hour borrowed for the minutes, plus (60 − 30 + 15)/60, giving 2.75. Out-of-range values
// such as minute 75 are used as they are, and this function shows no message for them.
TEST(Trinkdauer, FromTheFourClockValues) {
    struct Row {
        const char* name;
        double beginnStd, beginnMin, endeStd, endeMin;
        double trinkdauer;
    };
    const Row rows[] = {
        {"threeHours", 20, 0, 23, 0, 3},
        {"acrossMidnightBorrowsAnHour", 22, 30, 1, 15, 2.75},
        {"equalHoursBorrowNothing", 20, 30, 20, 10, 2.0 / 3.0},
        {"startAfterEndWrapsOnce", 23, 0, 1, 0, 2},
        {"hour24AndMinute60", 0, 0, 24, 60, 25},
        {"minute75KeptAfterItsMessage", 20, 0, 21, 75, 2.25},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FormState window;
        FakeUserDialogs dialogs;
        // Only a zero duration empties Edit8, so "end" must survive every row.
        window.SetEditText(EditId::Edit8, "end");
        CalcValues values = ClockValues(row.beginnStd, row.beginnMin, row.endeStd, row.endeMin);
        ComputeTrinkdauer(window, dialogs, values);
        EXPECT_EQ(values.Trinkdauer, row.trinkdauer);
        EXPECT_TRUE(dialogs.events.empty());
        EXPECT_EQ(window.EditText(EditId::Edit8), "end");
    }
}

// The share of the minutes is the correctly rounded m/60 for every whole
// minute, in both branches, as with the extended-precision 1/60.
TEST(Trinkdauer, EveryMinuteGivesCorrectlyRoundedSixtieth) {
    FormState window;
    FakeUserDialogs dialogs;
    // At minute 60 the borrowing case gives (60 − 60)/60 = 0.
    for (int minute = 1; minute <= 60; ++minute) {
        SCOPED_TRACE(minute);
        CalcValues forward = ClockValues(20, 0, 20, minute);
        ComputeTrinkdauer(window, dialogs, forward);
        EXPECT_EQ(forward.MinutenAnteil, minute / 60.0);

        CalcValues borrowing = ClockValues(20, minute, 21, 0);
        ComputeTrinkdauer(window, dialogs, borrowing);
        EXPECT_EQ(borrowing.MinutenAnteil, (60 - minute) / 60.0);
    }
}

// The message is shown while Edit8 still reads "20". The field is emptied after the message, and
// Edit11 keeps its result.
TEST(Trinkdauer, ZeroDurationEmptiesEndHourAfterItsMessage) {
    FormState window;
    FakeUserDialogs dialogs;
    window.SetEditText(EditId::Edit8, "20");
    window.SetEditText(EditId::Edit11, "1,5");
    std::string endHourAtMessage;
    dialogs.onMessage = [&](const std::string&, const std::string&) {
        endHourAtMessage = window.EditText(EditId::Edit8);
    };
    CalcValues values = ClockValues(20, 0, 20, 0);

    ComputeTrinkdauer(window, dialogs, values);

    EXPECT_EQ(values.Trinkdauer, 0);
    EXPECT_EQ(dialogs.events, std::vector<std::string>{kZeitraum});
    EXPECT_EQ(endHourAtMessage, "20");
    EXPECT_EQ(window.EditText(EditId::Edit8), "");
    EXPECT_EQ(window.EditText(EditId::Edit11), "1,5");
}

// The emptied end hour then raises the end prompt, and Ja writes 0. The results are 0.45 above the
// worked example's 0,8718, which is no hours of elimination at 0.15, so they come from the zero
// period measured before the prompt.
TEST(Trinkdauer, ZeroDurationClickAsksForEndHourAndKeepsResults) {
    CalcBench bench;
    FieldTexts fields;
    fields.endeStd = "20";
    bench.Enter(fields);
    bench.Drink({"80"});
    bench.dialogs.answers = {true};

    bench.Click();

    EXPECT_EQ(bench.dialogs.events, (std::vector<std::string>{kZeitraum, "question: Trinkende 00.00 Uhr ?"}));
    EXPECT_EQ(bench.window.EditText(EditId::Edit8), "0");
    EXPECT_EQ(bench.values.EndeStd, 0);
    EXPECT_EQ(bench.Results(),
              (std::vector<std::string>{"1,32176387270243", "1,30176387270243", "1,34176387270243", "5", "2"}));
}

// After the five indices, setting the text to "Salat" leaves the last factor 2.0 in place, while a
// fresh CalcValues keeps its default 0.
TEST(MagenFaktor, ByStomachChoiceAndKeptWithoutOne) {
    const double factors[] = {0.5, 1.0, 1.25, 1.5, 2.0};
    FormState window;
    CalcValues values;
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        window.SetComboItemIndex(ComboId::ComboBox3, index);
        SetMagenFaktor(window, values);
        EXPECT_EQ(values.MagenFaktor, factors[index]);
    }

    window.combos[ComboId::ComboBox3].text = "Salat";
    SetMagenFaktor(window, values);
    EXPECT_EQ(values.MagenFaktor, 2.0);

    CalcValues firstClick;
    SetMagenFaktor(window, firstClick);
    EXPECT_EQ(firstClick.MagenFaktor, 0);
}

}  // namespace
}  // namespace pegelwart
