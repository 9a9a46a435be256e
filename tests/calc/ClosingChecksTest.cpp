/*
 * Drives whole calculation clicks through CalcBench to check what happens around the end of a
 * click. It covers the Ja/Nein prompts for an empty start or end hour, the hour dialogs those
 * prompts lead to, and the guard that discards results once a stored per-mille value reaches 3. It
 * also checks that results are reset before the message explaining why. Each test enters field
 * texts and drinks, queues prompt answers in dialogs.answers and clicks. It then compares the
 * single event list of messages, prompts and dialogs with the field texts, stored values,
 * Results() and Labels(). Each table row runs under SCOPED_TRACE on a fresh bench, so no state
 * leaks from one row to the next.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>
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
using test::kZeitraum;
using test::Times;
using Events = std::vector<std::string>;
using Texts = std::vector<std::string>;

// An empty hour answered Ja becomes 0 and is computed in the same click. Answered Nein, it opens
// Form2 or Form3, the field stays empty and the results are zeroed. A field holding "0" counts as
// filled and raises no prompt.
TEST(HourPrompts, AnswersDecideBetweenMidnightAndTheHourDialog) {
    struct Row {
        const char* name;
        FieldTexts fields;
        std::deque<bool> answers;
        Events events;
        Texts hourFields;           // Edit6, Edit8 afterwards
        std::vector<double> hours;  // BeginnStd, EndeStd afterwards
        Texts results;
        // The two flags Labels() reports after the click. Only the rows whose four time fields all
        // start empty end with both flags false.
        std::pair<bool, bool> labels;
    };
    // Expected Results() for 0:00 to 2:00 and for 20:00 to 0:00 with 80 g. The first texts differ
    // by 0.30 (1,0218 against 0,7218), which is two more hours at 0.15 each.
    const Texts from0To2{"1,02176387270243", "0,921763872702433", "1,12176387270243", "9", "6"};
    const Texts from20To0{"0,721763872702433", "0,541763872702433", "0,901763872702433", "5", "2"};
    // With all four fields empty, kZeitraum comes before both prompts and again after them.
    // Answering Ja fills both hours with 0, and 0 to 0 is still a period of zero.
    const Row rows[] = {
        {"startEmptyJa", Times("", "0", "2", "0"), {true}, {kStartPrompt}, {"0", "2"}, {0, 2}, from0To2, {true, true}},
        {"startEmptyNein",
         Times("", "0", "2", "0"),
         {false},
         {kStartPrompt, "dialog Form2"},
         {"", "2"},
         {0, 2},
         kAllResultsZero,
         {true, true}},
        {"endEmptyJaNoZeroTime",
         Times("20", "0", "", "0"),
         {true},
         {kEndPrompt},
         {"20", "0"},
         {20, 0},
         from20To0,
         {true, true}},
        {"endEmptyNein",
         Times("20", "0", "", "0"),
         {false},
         {kEndPrompt, "dialog Form3"},
         {"20", ""},
         {20, 0},
         kAllResultsZero,
         {true, true}},
        {"fieldWithZeroIsNotEmpty", Times("0", "0", "2", "0"), {}, {}, {"0", "2"}, {0, 2}, from0To2, {true, true}},
        {"allTimesEmptyBothJa",
         Times("", "", "", ""),
         {true, true},
         {kZeitraum, kStartPrompt, kEndPrompt, kZeitraum},
         {"0", "0"},
         {0, 0},
         kAllResultsZero,
         {false, false}},
        {"allTimesEmptyBothNein",
         Times("", "", "", ""),
         {false, false},
         {kZeitraum, kStartPrompt, "dialog Form2", kEndPrompt, "dialog Form3", kZeitraum},
         {"", ""},
         {0, 0},
         kAllResultsZero,
         {false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CalcBench bench;
        bench.Enter(row.fields);
        bench.Drink({"80"});
        // Answers are taken from the front in the order the prompts appear. No row queues more
        // answers than it has prompts.
        bench.dialogs.answers = row.answers;
        bench.Click();
        EXPECT_EQ(bench.dialogs.events, row.events);
        EXPECT_EQ((Texts{bench.window.EditText(EditId::Edit6), bench.window.EditText(EditId::Edit8)}), row.hourFields);
        EXPECT_EQ((std::vector<double>{bench.values.BeginnStd, bench.values.EndeStd}), row.hours);
        EXPECT_EQ(bench.Results(), row.results);
        EXPECT_EQ(bench.Labels(), row.labels);
    }
}

// A dialog's hour only lands in Edit6 or Edit8, so this click keeps BeginnStd and EndeStd at 0 and
// opens and ends with kZeitraum. The next click reads 20 and 23, asks nothing, computes three
// hours and reaches the worked example's 0,8718.
TEST(HourPrompts, HourFromDialogCountsFromTheNextClick) {
    CalcBench bench;
    bench.Enter(Times("", "0", "", "0"));
    bench.Drink({"80"});
    // The hours Form2 and Form3 will give. With no answers queued, both prompts go on into their
    // dialogs, as the expected events show.
    bench.startHour.hour = 20;
    bench.endHour.hour = 23;

    bench.Click();

    EXPECT_EQ(bench.dialogs.events,
              (Events{kZeitraum, kStartPrompt, "dialog Form2", kEndPrompt, "dialog Form3", kZeitraum}));
    EXPECT_EQ((Texts{bench.window.EditText(EditId::Edit6), bench.window.EditText(EditId::Edit8)}), (Texts{"20", "23"}));
    EXPECT_EQ(bench.values.BeginnStd, 0);
    EXPECT_EQ(bench.values.EndeStd, 0);

    // Cleared so the second click's check sees only its own events.
    bench.dialogs.events.clear();
    bench.Click();

    EXPECT_TRUE(bench.dialogs.events.empty());
    EXPECT_EQ(bench.values.Trinkdauer, 3);
    EXPECT_EQ(bench.window.EditText(EditId::Edit11), "0,871763872702432");
}

// The hour field gets the dialog's hour as FloatToStr writes it under the
// user's separator; a dialog closed without OK leaves the field empty.
TEST(HourPrompts, AcceptedHourIsWrittenAsNumberText) {
    struct Row {
        const char* name;
        char separator;
        std::optional<double> hour;
        std::string written;
    };
    const Row rows[] = {
        {"halfHourUnderComma", ',', 7.5, "7,5"},
        {"halfHourUnderPoint", '.', 7.5, "7.5"},
        {"wholeHour", ',', 8, "8"},
        {"lastHour", ',', 24, "24"},
        {"closedWithoutOk", ',', std::nullopt, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CalcBench bench;
        bench.format.DecimalSeparator = row.separator;
        bench.Enter(Times("", "0", "", "0"));
        bench.Drink({"80"});
        // Both dialogs give the same hour, so both fields are compared with one text.
        bench.startHour.hour = row.hour;
        bench.endHour.hour = row.hour;

        bench.Click();

        EXPECT_EQ((Texts{bench.window.EditText(EditId::Edit6), bench.window.EditText(EditId::Edit8)}),
                  (Texts{row.written, row.written}));
    }
}

// A stored value of exactly 3.0 in either field already triggers kMaximum and zeroes the results.
// A value of 2.99 in both fields passes.
TEST(MaximumGuard, StoredPerMilleOfEitherMethodAtThree) {
    struct Row {
        const char* name;
        double storedWatson;
        double storedWidmark;
        bool discarded;
    };
    const Row rows[] = {
        {"widmarkExactlyThree", 0, 3.0, true},
        {"widmarkJustBelow", 0, 2.99, false},
        {"watsonExactlyThree", 3.0, 0, true},
        {"bothBelow", 2.99, 2.99, false},
    };
    // Neither method runs, so only the values of earlier clicks are tested.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CalcBench bench;
        bench.Enter({});
        bench.Drink({"80"});
        bench.window.radios[RadioId::RadioButton5] = false;
        bench.values.PromilleWatson = row.storedWatson;
        bench.values.PromilleWidmark = row.storedWidmark;
        // Marks Edit11 so that a kept result reads "alt" and a reset reads as kAllResultsZero.
        bench.window.SetEditText(EditId::Edit11, "alt");

        bench.Click();

        EXPECT_EQ(bench.dialogs.events, row.discarded ? Events{kMaximum} : Events{});
        EXPECT_EQ(bench.Results(), row.discarded ? kAllResultsZero : (Texts{"alt", "", "", "", "80"}));
    }
}

// The 3.84 stored by a 250 g Watson click stays in place and discards the next Widmark click of 80
// g, even though that click gives only 0.845. Results come through again only after a Watson click
// overwrites it with 0.8718.
TEST(MaximumGuard, WatsonAboveMaximumDiscardsLaterWidmarkClicksUntilWatsonDropsBelow) {
    CalcBench bench;
    bench.Enter({});
    bench.Drink({"250"});
    bench.Click();
    EXPECT_EQ(bench.values.PromilleWatson, 3.8398871021951018);
    EXPECT_EQ(bench.dialogs.events, Events{kMaximum});
    EXPECT_EQ(bench.Results(), kAllResultsZero);
    EXPECT_EQ(bench.Labels(), std::pair(true, true));

    bench.dialogs.events.clear();
    bench.Drink({"80"});
    // Switches to the choice under which the click stores PromilleWidmark.
    bench.Choose(RadioId::RadioButton6, RadioId::RadioButton3);
    bench.Click();
    EXPECT_EQ(bench.values.PromilleWidmark, 0.84486301369863);
    EXPECT_EQ(bench.dialogs.events, Events{kMaximum});
    EXPECT_EQ(bench.Results(), kAllResultsZero);

    bench.dialogs.events.clear();
    bench.Choose(RadioId::RadioButton5, RadioId::RadioButton3);
    bench.Click();
    EXPECT_TRUE(bench.dialogs.events.empty());
    EXPECT_EQ(bench.window.EditText(EditId::Edit11), "0,871763872702432");
}

// An empty weight gives its message and is stored as 0.00001, so PromilleWidmark grows past ten
// million and kMaximum follows. That stored value then keeps discarding a later Watson click with
// weight 80, whose own 0.8718 is below the limit.
TEST(MaximumGuard, WidmarkWithEmptyWeightRunsOnToTheGuardAndKeepsDiscarding) {
    CalcBench bench;
    FieldTexts fields;
    fields.gewicht = "";
    bench.Enter(fields);
    bench.Drink({"80"});
    bench.Choose(RadioId::RadioButton6, RadioId::RadioButton3);

    bench.Click();

    EXPECT_EQ(bench.dialogs.events,
              (Events{"message Gewicht: Bitte geben Sie einen Wert zwischen 30 und 200 ein.", kMaximum}));
    EXPECT_EQ(bench.values.Gewicht, 0.00001);
    EXPECT_EQ(bench.values.PromilleWidmark, 10958903.58458904);
    EXPECT_EQ(bench.Results(), kAllResultsZero);
    EXPECT_EQ(bench.Labels(), std::pair(false, false));

    bench.dialogs.events.clear();
    bench.window.SetEditText(EditId::Edit3, "80");
    bench.Choose(RadioId::RadioButton5, RadioId::RadioButton3);
    bench.Click();
    EXPECT_EQ(bench.values.PromilleWatson, 0.8717638727024325);
    EXPECT_EQ(bench.dialogs.events, Events{kMaximum});
    EXPECT_EQ(bench.Results(), kAllResultsZero);
}

// The closing checks discard the results first and then say why.
TEST(ClosingChecks, ResetComesBeforeItsMessage) {
    // onMessage records Results() and Labels() only when the row's own message is shown, so
    // kAllResultsZero at that moment proves the reset ran first. The label flags at the message
    // are false for the zero period and true for the maximum.
    struct Row {
        const char* name;
        FieldTexts fields;
        std::string grams;
        std::string message;
        std::pair<bool, bool> labelsAtMessage;
    };
    const Row rows[] = {
        {"zeroTimeWithLabels", Times("0", "0", "0", "0"), "80", kZeitraum, {false, false}},
        {"maximumWithoutLabels", Times("20", "0", "23", "0"), "250", kMaximum, {true, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CalcBench bench;
        bench.Enter(row.fields);
        bench.Drink({row.grams});
        // Both answers are Ja in case a prompt is asked, but these rows fill every hour field, so
        // none is.
        bench.dialogs.answers = {true, true};
        Texts resultsAtMessage;
        std::pair<bool, bool> labelsAtMessage;
        bench.dialogs.onMessage = [&](const std::string& text, const std::string& caption) {
            if ("message " + caption + ": " + text != row.message) return;
            resultsAtMessage = bench.Results();
            labelsAtMessage = bench.Labels();
        };
        bench.Click();
        EXPECT_EQ(resultsAtMessage, kAllResultsZero);
        EXPECT_EQ(labelsAtMessage, row.labelsAtMessage);
    }
}

}  // namespace
}  // namespace pegelwart
