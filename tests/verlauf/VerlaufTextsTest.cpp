/*
 * Checks the German texts that accompany the chart and the report, using the worked example or
 * results that ResultFrom builds with chosen times. The headings, the report's input, drink and
 * result lines, the clock times and durations, the hints shown when there is no chart, and the
 * legend are each compared with their full wording. The separator is ',' except where '.' is the
 * point of the test. Flat turns report lines into "label: value" strings, so that a whole section
 * compares in one expectation.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ExampleResults.h"
#include "verlauf/VerlaufTexts.h"

namespace pegelwart {
namespace {

TEST(VerlaufTexts, HeaderNamesMethodSexGramsAndPeak) {
    struct Row {
        Method method;
        Geschlecht geschlecht;
        const char* expected;
    };
    const Row rows[] = {
        {Method::Watson, Geschlecht::Maennlich, "Watson, männlich – 80 g Alkohol – ohne Abbau: 1,40 ‰"},
        {Method::Watson, Geschlecht::Weiblich, "Watson, weiblich – 80 g Alkohol – ohne Abbau: 1,40 ‰"},
        {Method::Widmark, Geschlecht::Maennlich, "Widmark, männlich – 80 g Alkohol – ohne Abbau: 1,40 ‰"},
        {Method::Widmark, Geschlecht::Weiblich, "Widmark, weiblich – 80 g Alkohol – ohne Abbau: 1,40 ‰"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        // Only the method and sex change, so the expected 80 g and 1,40 ‰ are the same in every
        // row: the heading must take both from the result as stored rather than work them out
        // again.
        CalculationResult result = test::WorkedExample();
        result.method = row.method;
        result.geschlecht = row.geschlecht;
        EXPECT_EQ(ChartHeading(result, FormatSettings{','}), row.expected);
    }
}

TEST(VerlaufTexts, HeaderKeepsFractionalGramsWithTheSeparator) {
    CalculationResult result = test::WorkedExample();
    // With 85,12 g and the peak left at 1,40, the grams must be printed as stored, with both
    // decimals and the chosen separator.
    result.alkoholInGramm = 85.12;
    EXPECT_EQ(ChartHeading(result, FormatSettings{'.'}), "Watson, männlich – 85.12 g Alkohol – ohne Abbau: 1.40 ‰");
}

std::vector<std::string> Flat(const std::vector<ReportLine>& lines) {
    std::vector<std::string> flat;
    // Joins each label and value with ": ", the same way the expected strings are written.
    for (const ReportLine& line : lines) flat.push_back(line.label + ": " + line.value);
    return flat;
}

TEST(VerlaufTexts, ReportOfTheWorkedExample) {
    CalculationResult result = test::WorkedExample();
    // These are two drinks of 80 g and 13,2 g, and alkoholInGramm is set to their sum, 93,2, which
    // the total line is expected to print.
    result.getraenke = {{"Likör / 20 % - 0,5 l", 500, 80}, {"Bier / 5 % - 0,33 l", 330, 13.2}};
    result.alkoholInGramm = 93.2;
    const ReportTexts texts = ReportTextsFor(result, FormatSettings{','});

    EXPECT_EQ(
        Flat(texts.inputs),
        (std::vector<std::string>{"Größe: 180 cm", "Gewicht: 80 kg", "Alter: 30 Jahre", "Algorithmus: Watson, männlich",
                                  "Mageninhalt: leerer Magen", "Trinkanfang: 20:00 Uhr", "Trinkende: 23:00 Uhr",
                                  "Trinkdauer (berechnet): 3 Stunden"}));
    ASSERT_EQ(texts.drinks.size(), 2u);
    EXPECT_EQ(texts.drinks[1].line, "Bier / 5 % - 0,33 l");
    EXPECT_EQ(texts.drinks[1].millilitres, "330 ml");
    EXPECT_EQ(texts.drinks[1].grams, "13,2 g");
    EXPECT_EQ(texts.total.label + ": " + texts.total.value, "Alkohol gesamt: 93,2 g");
    // The minimum and maximum lie 0,14 ‰ on either side of the unrounded 0,871763872702432 ‰, and
    // each value is given in full and then rounded to two places.
    EXPECT_EQ(Flat(texts.results),
              (std::vector<std::string>{
                  "Promille: 0,871763872702432 ‰ (gerundet 0,87 ‰)", "Minimum: 0,731763872702432 ‰ (gerundet 0,73 ‰)",
                  "Maximum: 1,01176387270243 ‰ (gerundet 1,01 ‰)", "Fahrtüchtig frühestens ab: 2 Uhr (mittlerer Abbau)",
                  "Unter 0,5 ‰ auch bei langsamem Abbau: 3:40 Uhr", "Alkohol abgebaut um: 5 Uhr (mittlerer Abbau)"}));
}

// Up to 0,5 ‰ the main window shows the hour 0, which would read as
// midnight; with nothing left it shows 0 for the elimination hour too.
TEST(VerlaufTexts, ReportSaysWhatWasNotCalculated) {
    // ResultFrom(0.935, 2, 0) has P 0,41 and a fit-to-drive hour of 0. Index 3 is the fit-to-drive
    // line, and index 4 is the slow-rate line, which still gets a time.
    const std::vector<std::string> low =
        Flat(ReportTextsFor(test::ResultFrom(0.935, 2, 0), FormatSettings{','}).results);
    EXPECT_EQ(low[3], "Fahrtüchtig frühestens ab: — nicht berechnet (höchstens 0,5 ‰ am Trinkende)");
    EXPECT_EQ(low[4], "Unter 0,5 ‰ auch bei langsamem Abbau: 23:28 Uhr");
    const std::vector<std::string> none =
        Flat(ReportTextsFor(test::ResultFrom(0.8 / 45.8202 * 25, 0, 0), FormatSettings{','}).results);
    // With 25 g one result line drops out, leaving five. The elimination line comes last and
    // explains the hour 0 instead of showing it.
    ASSERT_EQ(none.size(), 5u);
    EXPECT_EQ(none[4], "Alkohol abgebaut um: — kein Alkohol am Trinkende (laut Berechnung)");
}

// Clock times as the calculation counted them: minutes past 59 carried into
// the hour, negative ones taken from it, an end hour of 24 on the next day,
// and a start counted back from the end where the calculation counted a
// shorter period than the times typed.
TEST(VerlaufTexts, ReportTimesAsCounted) {
    struct Row {
        const char* name;
        test::ResultTimes times;
        const char* start;
        const char* end;
        const char* duration;
    };
    // Each times entry holds the start hour, start minute, end hour, end minute and the duration
    // in hours that the calculation counted. For example, 23:61 carries to 0:01 on the next day,
    // and 241/60 h is 4 hours 1 minute.
    const Row rows[] = {
        {"MinuteOf60", {20, 0, 21, 60, 2}, "20:00 Uhr", "22:00 Uhr", "2 Stunden"},
        {"MinuteOf61", {20, 0, 23, 61, 241.0 / 60}, "20:00 Uhr", "0:01 Uhr (+1 Tag)", "4 Stunden 1 Minute"},
        {"MinuteOf75", {20, 0, 21, 75, 2.25}, "20:00 Uhr", "22:15 Uhr", "2 Stunden 15 Minuten"},
        {"MinuteOfMinus5", {18, 0, 20, -5, 23.0 / 12}, "18:00 Uhr", "19:55 Uhr", "1 Stunde 55 Minuten"},
        {"EndHour24", {19, 5, 24, 30, 65.0 / 12}, "19:05 Uhr", "0:30 Uhr (+1 Tag)", "5 Stunden 25 Minuten"},
        {"SameHourCountsMinutes",
         {20, 30, 20, 10, 2.0 / 3},
         "19:30 Uhr (eingegeben: 20:30 Uhr)",
         "20:10 Uhr",
         "40 Minuten"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // In SameHourCountsMinutes the counted 2/3 h is 40 minutes, so the start is taken back
        // from 20:10 to 19:30 and the typed 20:30 is added in brackets.
        const ReportTexts texts = ReportTextsFor(test::ResultFrom(1.4, 5, 2, row.times), FormatSettings{','});
        // Inputs 5, 6 and 7 are the start, end and duration, in the same order as in the worked
        // example's list.
        EXPECT_EQ(texts.inputs[5].value, row.start);
        EXPECT_EQ(texts.inputs[6].value, row.end);
        EXPECT_EQ(texts.inputs[7].value, row.duration);
    }
}

TEST(VerlaufTexts, SaysDurationsInHoursAndMinutes) {
    // Minutes split into whole hours and the remainder. A part that is 0 is left out unless the
    // total is 0, and a count of 1 takes the singular.
    const std::pair<std::int64_t, const char*> rows[] = {
        {0, "0 Minuten"},   {1, "1 Minute"},
        {60, "1 Stunde"},   {85, "1 Stunde 25 Minuten"},
        {120, "2 Stunden"}, {121, "2 Stunden 1 Minute"},
    };
    for (const auto& [minutes, text] : rows) EXPECT_EQ(DurationText(minutes), text);
}

TEST(VerlaufTexts, EveryReasonForNoChartHasItsOwnHint) {
    const std::string hints[] = {
        NoResultHint(NoResultReason::NotYetCalculated), NoResultHint(NoResultReason::NewDocument),
        NoResultHint(NoResultReason::OpenedDocument), NoResultHint(NoResultReason::CalculationGaveNone)};
    EXPECT_EQ(hints[0], "Noch keine Berechnung. Geben Sie die Werte ein und klicken Sie auf »berechnen«.");
    // Only the first hint is checked word for word. The loop compares each of the four hints with
    // every later one, six pairs in all.
    for (std::size_t i = 0; i < std::size(hints); ++i)
        for (std::size_t j = i + 1; j < std::size(hints); ++j) EXPECT_NE(hints[i], hints[j]);
}

TEST(VerlaufTexts, LegendNamesTheRatesAndEveryLimitOnTheAxis) {
    const CalculationResult result = test::WorkedExample();
    const PromilleCurve curve = CurveFor(result, FormatSettings{','});
    std::vector<std::string> texts;
    for (const LegendEntry& entry : ChartLegend(result, curve, FormatSettings{','})) texts.push_back(entry.text);
    // Six entries are expected: the mean rate of 0,15 ‰/h, the range from 0,11 to 0,19 ‰/h, the
    // drinking time, and then one entry per limit on the worked example's axis.
    EXPECT_EQ(
        texts,
        (std::vector<std::string>{
            "Promille bei mittlerem Abbau (0,15 ‰/h)", "Bereich bei langsamem bis schnellem Abbau (0,11–0,19 ‰/h)",
            "Trinkzeit: während des Trinkens nicht berechnet", "0,3 ‰ – strafbar bei Ausfallerscheinungen",
            "0,5 ‰ – Ordnungswidrigkeit (§ 24a StVG)", "1,1 ‰ – absolute Fahruntüchtigkeit (§ 316 StGB)"}));
}

}  // namespace
}  // namespace pegelwart
