/*
 * Checks the German texts the back-calculation window shows for a result of BackCalculate: each
 * value with its limit, its working sum and what time was counted, plus notes, the reason for
 * stopping, the input lines and the screen-reader description. Each test builds a BackCalcInput,
 * runs BackCalculate, and passes both to TextsFor with a FormatSettings whose separator sets the
 * decimal sign in every number. The drinks comparison is checked separately through
 * CheckStatedDrinks and DrinksCheckTexts. Expected strings are compared whole, so any change of
 * wording must be made here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExampleResults.h"
#include "backcalc/BackCalcTexts.h"

namespace pegelwart {
namespace {

// Fixes month, year and offset (60), so a case differs only in day and clock; day 9 against day 10
// is what puts two times on different dates.
WallTime At(int day, int hour, int minute) { return WallTimeOf(2024, 3, day, hour, minute, 60); }

// Measured 92, sample 2:10, event 0:45, end of drinking unknown. The end is taken as the event,
// 0:45, so its first two hours run to 2:45, past the sample. None of the 85 minutes counts for the
// Mindestwert, which stays at 92, while the Höchstwert is 92 + ⌈85 / 3⌉ = 29, + 20 = 141.
const BackCalcInput kIssueCase{92, At(9, 2, 10), At(9, 0, 45), std::nullopt};

// The case of the issue, every text as the window shows it.
TEST(BackCalcTexts, IssueCaseSaysValuesLimitsWorkingAndNotes) {
    const BackCalcTexts texts = TextsFor(kIssueCase, BackCalculate(kIssueCase), FormatSettings{','});
    // An empty stop text means the rules gave values; the stopping cases below expect a reason
    // there instead.
    EXPECT_EQ(texts.stop, "");
    EXPECT_EQ(texts.minimum.value, "0,92 ‰");
    EXPECT_EQ(texts.minimum.limits, "Mindestwert 0,92 ‰ – über 0,5 ‰ (Ordnungswidrigkeit, § 24a StVG)");
    EXPECT_EQ(texts.minimum.working, "0,92 ‰ + 0,1 ‰ je Stunde × 0 Minuten = 0,92 ‰");
    EXPECT_EQ(texts.minimum.counted,
              "Gezählt: 0 Minuten von 1 Stunde 25 Minuten zwischen Tat und Blutentnahme; die ersten zwei Stunden "
              "nach dem Trinkende (0:45 Uhr bis 2:45 Uhr) zählen nicht.");
    EXPECT_EQ(texts.maximum.value, "1,41 ‰");
    EXPECT_EQ(texts.maximum.limits, "Höchstwert 1,41 ‰ – über 1,1 ‰ (absolute Fahruntüchtigkeit, § 316 StGB)");
    // 85 / 3 is 28,33, taken up to 29, so the sum is marked "aufgerundet"; the Mindestwert sum
    // above has nothing to round and carries no such mark.
    EXPECT_EQ(texts.maximum.working, "0,92 ‰ + 0,2 ‰ je Stunde × 1 Stunde 25 Minuten + 0,2 ‰ = 1,41 ‰ (aufgerundet)");
    EXPECT_EQ(texts.maximum.counted,
              "Gezählt wird die ganze Zeit zwischen Tat und Blutentnahme: 1 Stunde 25 Minuten, dazu einmalig 0,2 ‰.");
    // Both notes come from this case: the first because the end is unknown and assumed, the second
    // because the sample lies within two hours of that end.
    EXPECT_EQ(texts.notes,
              (std::vector<std::string>{
                  "Trinkende unbekannt: Angenommen wird, dass bis zur Tat getrunken wurde (0:45 Uhr).",
                  "Die Blutentnahme liegt höchstens zwei Stunden nach dem Trinkende: Der Alkohol war vielleicht noch "
                  "nicht ganz im Blut, hinzugerechnet wird nichts. Der Wert zur Tatzeit kann niedriger oder höher "
                  "gewesen sein als gemessen."}));
}

// End long before the event, sample the next day: everything counted, the
// sum exact, the dates said where the day differs from the sample's.
TEST(BackCalcTexts, WholeTimeCountedAcrossMidnight) {
    const BackCalcInput input{75, At(10, 1, 0), At(9, 23, 0), At(9, 18, 0)};
    const BackCalcTexts texts = TextsFor(input, BackCalculate(input), FormatSettings{','});
    // 120 minutes: 75 + 20 = 95; 75 + 40 + 20 = 135.
    EXPECT_EQ(texts.minimum.working, "0,75 ‰ + 0,1 ‰ je Stunde × 2 Stunden = 0,95 ‰");
    // The end lies on the 9th and the sample on the 10th, so the end's time is followed by its
    // date.
    EXPECT_EQ(texts.minimum.counted,
              "Gezählt wird die ganze Zeit zwischen Tat und Blutentnahme: 2 Stunden; das Trinkende (18:00 Uhr am "
              "09.03.2024) liegt mindestens zwei Stunden vor der Tat.");
    EXPECT_EQ(texts.maximum.working, "0,75 ‰ + 0,2 ‰ je Stunde × 2 Stunden + 0,2 ‰ = 1,35 ‰");
    // With a known end and the sample more than two hours after it, neither note applies.
    EXPECT_TRUE(texts.notes.empty());
}

TEST(BackCalcTexts, RoundedSumsSayWhichWay) {
    // 25 minutes counted: 1,00 + 0,0417 = 1,0417, down to 1,04; 1,00 +
    // 0,0833 + 0,2 = 1,2833, up to 1,29.
    const BackCalcInput input{100, At(9, 23, 25), At(9, 23, 0), At(9, 20, 0)};
    const BackCalcTexts texts = TextsFor(input, BackCalculate(input), FormatSettings{','});
    // The mark says which way the hundredths went: down for the Mindestwert, up for the
    // Höchstwert.
    EXPECT_EQ(texts.minimum.working, "1,00 ‰ + 0,1 ‰ je Stunde × 25 Minuten = 1,04 ‰ (abgerundet)");
    EXPECT_EQ(texts.maximum.working, "1,00 ‰ + 0,2 ‰ je Stunde × 25 Minuten + 0,2 ‰ = 1,29 ‰ (aufgerundet)");
}

// Where the rules give no number, none is shown, and the reason is plain.
TEST(BackCalcTexts, NoValueWhereTheRulesGiveNone) {
    struct Row {
        const char* name;
        BackCalcInput input;
        const char* stop;
    };
    // One row for each stop the rules know, each built so that only its own check fails. The times
    // in each message are the ones the user typed.
    const Row rows[] = {
        {"sample before event",
         {92, At(9, 1, 0), At(9, 1, 30), std::nullopt},
         "Die Tat (1:30 Uhr) liegt nach der Blutentnahme (1:00 Uhr). Zurückgerechnet wird nur auf eine Zeit vor der "
         "Blutentnahme: Prüfen Sie Datum und Uhrzeit. Pegelwart gibt keinen Wert an."},
        {"Nachtrunk",
         {92, At(9, 2, 10), At(9, 0, 45), At(9, 1, 0)},
         "Das Trinkende (1:00 Uhr) liegt nach der Tat (0:45 Uhr): Nach der Tat wurde getrunken (Nachtrunk). Eine "
         "Rückrechnung mit Nachtrunk braucht das Gutachten eines Sachverständigen; die Regeln hier geben dafür keinen "
         "Wert."},
        {"end after sample",
         {92, At(9, 2, 10), At(8, 23, 0), At(9, 3, 0)},
         "Das Trinkende (3:00 Uhr) liegt nach der Blutentnahme (2:10 Uhr). Die Probe kann davon nichts zeigen: "
         "Prüfen Sie Datum und Uhrzeit. Pegelwart gibt keinen Wert an."},
        {"more than a day",
         {92, At(9, 2, 10), At(7, 23, 0), std::nullopt},
         "Zwischen Tat (23:00 Uhr am 07.03.2024) und Blutentnahme (2:10 Uhr) liegen mehr als 24 Stunden. Prüfen Sie "
         "die Daten; für so lange Zeiten gibt Pegelwart keinen Wert an."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const BackCalcTexts texts = TextsFor(row.input, BackCalculate(row.input), FormatSettings{','});
        EXPECT_EQ(texts.stop, row.stop);
        // When a stop is set, both values show a dash and leave their other texts empty, so no
        // partial working appears beside the reason.
        for (const ValueTexts* value : {&texts.minimum, &texts.maximum}) {
            EXPECT_EQ(value->value, "—");
            EXPECT_EQ(value->limits, "");
            EXPECT_EQ(value->working, "");
        }
        // No notes are given when there is no value for them to qualify.
        EXPECT_TRUE(texts.notes.empty());
    }
}

// Each limit, 30, 50, 110 and 160 hundredths, is tested just below, exactly at it ("erreicht") and
// above it ("über"). Below 30 the text says "unter 0,3 ‰".
TEST(BackCalcTexts, PlacesValuesAgainstTheFourLimits) {
    const std::pair<int, const char*> rows[] = {
        {1, "Mindestwert 0,01 ‰ – unter 0,3 ‰ (für Fahranfänger in der Probezeit und unter 21 Jahren gilt 0,0 ‰)"},
        {29, "Mindestwert 0,29 ‰ – unter 0,3 ‰ (für Fahranfänger in der Probezeit und unter 21 Jahren gilt 0,0 ‰)"},
        {30, "Mindestwert 0,30 ‰ – erreicht 0,3 ‰ (strafbar bei Ausfallerscheinungen, § 316 StGB)"},
        {49, "Mindestwert 0,49 ‰ – über 0,3 ‰ (strafbar bei Ausfallerscheinungen, § 316 StGB)"},
        {50, "Mindestwert 0,50 ‰ – erreicht 0,5 ‰ (Ordnungswidrigkeit, § 24a StVG)"},
        {109, "Mindestwert 1,09 ‰ – über 0,5 ‰ (Ordnungswidrigkeit, § 24a StVG)"},
        {110, "Mindestwert 1,10 ‰ – erreicht 1,1 ‰ (absolute Fahruntüchtigkeit, § 316 StGB)"},
        {112, "Mindestwert 1,12 ‰ – über 1,1 ‰ (absolute Fahruntüchtigkeit, § 316 StGB)"},
        {159, "Mindestwert 1,59 ‰ – über 1,1 ‰ (absolute Fahruntüchtigkeit, § 316 StGB)"},
        {160, "Mindestwert 1,60 ‰ – erreicht 1,6 ‰ (MPU, § 13 FeV)"},
        {710, "Mindestwert 7,10 ‰ – über 1,6 ‰ (MPU, § 13 FeV)"},
    };
    for (const auto& [hundredths, text] : rows)
        EXPECT_EQ(AgainstLimits("Mindestwert", hundredths, FormatSettings{','}), text);
    // The separator changes the limit's digits as well as the value's.
    EXPECT_EQ(AgainstLimits("Höchstwert", 112, FormatSettings{'.'}),
              "Höchstwert 1.12 ‰ – über 1.1 ‰ (absolute Fahruntüchtigkeit, § 316 StGB)");
    EXPECT_EQ(AgainstLimits("Höchstwert", 21, FormatSettings{'.'}),
              "Höchstwert 0.21 ‰ – unter 0.3 ‰ (für Fahranfänger in der Probezeit und unter 21 Jahren gilt 0.0 ‰)");
}

TEST(BackCalcTexts, ChecksTheStatedDrinksAndSaysWhichCalculation) {
    const CalculationResult example = test::WorkedExample();
    // The calculation carries no date, so its end at 23:00 is put on the 9th, the last 23:00
    // before this sample at 2:10 on the 10th, 190 minutes earlier.
    const WallTime sample = At(10, 2, 10);
    const std::vector<std::string> common{
        "Verglichen mit der Berechnung im Hauptfenster: Watson, männlich – 80 g Alkohol – Trinkzeit 20:00 bis "
        "23:00 Uhr.",
        "Die Berechnung hat kein Datum: Ihr Trinkende (23:00 Uhr) gilt als das letzte vor der Blutentnahme, am "
        "09.03.2024.",
        "Bereich der Berechnung zur Blutentnahme (2:10 Uhr, 3 Stunden 10 Minuten nach ihrem Trinkende): 0,13 bis "
        "0,67 ‰ (schneller Abbau 0,19 ‰/h bis langsamer Abbau 0,11 ‰/h).",
    };
    // Against the range 0,13 to 0,67 ‰: 92 lies above it, 40 inside it and 5 below it. Only the
    // last line of the texts changes with the verdict.
    const std::pair<int, const char*> rows[] = {
        {92, "Der Messwert 0,92 ‰ liegt über diesem Bereich: mehr getrunken als angegeben, oder später."},
        {40, "Der Messwert 0,40 ‰ liegt in diesem Bereich."},
        {5, "Der Messwert 0,05 ‰ liegt unter diesem Bereich: weniger getrunken, oder früher."},
    };
    for (const auto& [measured, verdict] : rows) {
        SCOPED_TRACE(verdict);
        std::vector<std::string> expected = common;
        expected.push_back(verdict);
        EXPECT_EQ(DrinksCheckTexts(example, CheckStatedDrinks(example, measured, sample), measured, sample,
                                   FormatSettings{','}),
                  expected);
    }
    // Without a calculation there is nothing to compare, and the text says why and what to do.
    EXPECT_EQ(NoDrinksCheckText(NoResultReason::NotYetCalculated),
              "Kein Vergleich mit den angegebenen Getränken: Noch keine Berechnung. Geben Sie die Werte ein und "
              "klicken Sie auf »berechnen«.");
}

// The screen reader hears the same numbers in the same words.
TEST(BackCalcTexts, DescriptionSaysWhatTheWindowShows) {
    const BackCalcTexts texts = TextsFor(kIssueCase, BackCalculate(kIssueCase), FormatSettings{','});
    const std::string description = BackCalcDescription(kIssueCase, texts, {"Kein Vergleich."}, FormatSettings{','});
    // Position 0 means the description opens with the inputs, and then the Mindestwert with its
    // working.
    EXPECT_EQ(description.find("Messwert 0,92 ‰ um 2:10 Uhr am 09.03.2024, Tat um 0:45 Uhr am 09.03.2024. "
                               "Mindestwert 0,92 ‰ – über 0,5 ‰ (Ordnungswidrigkeit, § 24a StVG), gerechnet: 0,92 ‰ + "
                               "0,1 ‰ je Stunde × 0 Minuten = 0,92 ‰. Höchstwert 1,41 ‰"),
              0U);
    // The joined parts already end in full stops, so these checks catch joins that would double
    // the stop or put one before a semicolon.
    EXPECT_EQ(description.find(".."), std::string::npos);
    EXPECT_EQ(description.find(".;"), std::string::npos);
    // Every text the window shows, the comparison text included, must appear word for word in the
    // description.
    for (const std::string& part : {texts.minimum.limits, texts.maximum.limits, texts.notes[0], texts.notes[1],
                                    texts.minimum.working, texts.maximum.working, std::string("Kein Vergleich.")})
        EXPECT_NE(description.find(part), std::string::npos) << part;
}

TEST(BackCalcTexts, ListsTheInputsWithDates) {
    const BackCalcInput known{92, At(10, 2, 10), At(10, 0, 45), At(9, 23, 30)};
    const std::vector<BackCalcReportLine> lines = InputLines(known, FormatSettings{','});
    // In this order: measured value, sample, event, end of drinking.
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0].value, "0,92 ‰");
    // Here each time carries its date, even when it is the sample's own day.
    EXPECT_EQ(lines[1].value, "2:10 Uhr am 10.03.2024");
    EXPECT_EQ(lines[2].value, "0:45 Uhr am 10.03.2024");
    EXPECT_EQ(lines[3].value, "23:30 Uhr am 09.03.2024");
    // An unknown end is listed as "unbekannt" rather than the time that was assumed for it.
    EXPECT_EQ(InputLines(kIssueCase, FormatSettings{','})[3].value, "unbekannt");
}

}  // namespace
}  // namespace pegelwart
