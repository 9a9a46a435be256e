/*
 * Checks CurveFor and ChartDescription on CalculationResult examples. The curve starts three lines
 * at the end of drinking with the result's mean, minimum and maximum per mille, and lowers them by
 * 0.15, 0.19 and 0.11 per hour. From these lines come the zero and limit crossing times, the hour
 * and per-mille ticks, the limit lines, the two markers and the description. Times are compared as
 * clock text through ClockTextAt, and kRows runs through a parameterized suite named after each
 * row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ExampleResults.h"
#include "SwapSeparators.h"
#include "calc/PromilleCurve.h"
#include "calc/VerlaufTexts.h"

namespace pegelwart {
namespace {

using test::ResultFrom;
using test::ResultTimes;
using test::SwapSeparators;

// ResultFrom supplies the per-mille values and result hours. This helper then sets method, sex,
// height and weight on top of them.
CalculationResult Example(Methode methode, Geschlecht geschlecht, double groesse, double gewicht, double spitzenwert,
                          double abbauStd, std::int32_t fahrtuechtigStd) {
    CalculationResult result = ResultFrom(spitzenwert, abbauStd, fahrtuechtigStd);
    result.methode = methode;
    result.geschlecht = geschlecht;
    result.groesse = groesse;
    result.gewicht = gewicht;
    return result;
}

// Points in time are checked as the clock reads them ("4:49"), which is how
// a reader of the chart checks them too.
struct CurveRow {
    const char* name;
    CalculationResult result;
    double trinkEnde;
    std::string mittelNull, minimumNull, maximumNull;  // also where the axis ends
    std::string unterHalbPromille, unterGrenze11;      // "" when the mean line starts below
    std::vector<std::string> stunden;                  // first and last tick, and their count below
    std::size_t stundenAnzahl;
    std::string promille;  // the y ticks, joined by "|"
    std::string grenzen;
    std::string fahrtuechtig, abgebaut;  // "<label> @ <clock>", "" when not drawn
    std::string beschreibung;
};
// Lets gtest print a failing row by its name alone.
void PrintTo(const CurveRow& row, std::ostream* out) { *out << row.name; }

const CurveRow kRows[] = {
    {"WatsonMan",
     test::WorkedExample(),
     3,
     "4:49",
     "2:51",
     "8:12",
     "1:29",
     "",
     {"20 Uhr", "8 Uhr"},
     13,
     "0,0|0,2|0,4|0,6|0,8|1,0|1,2",
     "0,5 ‰|1,1 ‰",
     "fahrtüchtig ab 2 Uhr @ 2:00",
     "abgebaut um 5 Uhr @ 5:00",
     "0,87 ‰ um 23:00 Uhr, unter 0,5 ‰ ab etwa 1:29 Uhr, abgebaut etwa 4:49 Uhr; Bereich 0,73 bis 1,01 ‰"},
    {"WatsonWoman",
     Example(Methode::Watson, Geschlecht::Weiblich, 165, 60, 0.8 / 30.337500000000002 * 80, 10, 7),
     3,
     "9:34",
     "6:36",
     "14:41",
     "6:14",
     "2:14",
     {"20 Uhr", "14 Uhr"},
     10,
     "0,0|0,5|1,0|1,5|2,0",
     "0,5 ‰|1,1 ‰",
     "fahrtüchtig ab 7 Uhr @ 7:00",
     "abgebaut um 10 Uhr @ 10:00",
     "1,58 ‰ um 23:00 Uhr, unter 0,5 ‰ ab etwa 6:14 Uhr, abgebaut etwa 9:34 Uhr; Bereich 1,44 bis 1,72 ‰"},
    {"WidmarkMan",
     Example(Methode::Widmark, Geschlecht::Maennlich, 180, 80, 80 / (0.73 * 80), 5, 2),
     3,
     "4:38",
     "2:43",
     "7:57",
     "1:18",
     "",
     {"20 Uhr", "7 Uhr"},
     12,
     "0,0|0,2|0,4|0,6|0,8|1,0|1,2",
     "0,5 ‰|1,1 ‰",
     "fahrtüchtig ab 2 Uhr @ 2:00",
     "abgebaut um 5 Uhr @ 5:00",
     "0,84 ‰ um 23:00 Uhr, unter 0,5 ‰ ab etwa 1:18 Uhr, abgebaut etwa 4:38 Uhr; Bereich 0,70 bis 0,98 ‰"},
    {"WidmarkWoman",
     Example(Methode::Widmark, Geschlecht::Weiblich, 165, 60, 80 / (0.66 * 60), 9, 6),
     3,
     "8:58",
     "6:08",
     "13:52",
     "5:38",
     "1:38",
     {"20 Uhr", "12 Uhr"},
     9,
     "0,0|0,5|1,0|1,5|2,0",
     "0,5 ‰|1,1 ‰",
     "fahrtüchtig ab 6 Uhr @ 6:00",
     "abgebaut um 9 Uhr @ 9:00",
     "1,50 ‰ um 23:00 Uhr, unter 0,5 ‰ ab etwa 5:38 Uhr, abgebaut etwa 8:58 Uhr; Bereich 1,36 bis 1,64 ‰"},
    // 25 g: everything eliminated by the end, but the slow line still starts above 0.
    {"PerMilleZero",
     ResultFrom(0.8 / 45.8202 * 25, 0, 0),
     3,
     "23:00",
     "23:00",
     "23:28",
     "",
     "",
     {"20 Uhr", "23 Uhr"},
     4,
     "0,00|0,01|0,02|0,03|0,04|0,05|0,06",
     "",
     "",
     "",
     "0,00 ‰ um 23:00 Uhr; Bereich 0,00 bis 0,05 ‰"},
    // The fit-to-drive hour falls on midnight, which the window shows as 0.
    {"JustAboveHalfPerMille",
     ResultFrom(1.035, 3, 0),
     3,
     "2:24",
     "0:57",
     "4:55",
     "23:04",
     "",
     {"20 Uhr", "4 Uhr"},
     9,
     "0,0|0,2|0,4|0,6|0,8",
     "0,5 ‰",
     "fahrtüchtig ab 0 Uhr @ 0:00",
     "abgebaut um 3 Uhr @ 3:00",
     "0,51 ‰ um 23:00 Uhr, unter 0,5 ‰ ab etwa 23:04 Uhr, abgebaut etwa 2:24 Uhr; Bereich 0,37 bis 0,65 ‰"},
    // 22:30 to 1:15; the result hours count from the end hour 1.
    {"PastMidnight",
     ResultFrom(0.8 / 45.8202 * 80, 8, 5, ResultTimes{22, 30, 1, 15, 2.75}),
     2.75,
     "7:19",
     "5:21",
     "10:42",
     "3:59",
     "",
     {"23 Uhr", "10 Uhr"},
     12,
     "0,0|0,2|0,4|0,6|0,8|1,0|1,2",
     "0,5 ‰|1,1 ‰",
     "fahrtüchtig ab 5 Uhr @ 5:00",
     "abgebaut um 8 Uhr @ 8:00",
     "0,91 ‰ um 1:15 Uhr, unter 0,5 ‰ ab etwa 3:59 Uhr, abgebaut etwa 7:19 Uhr; Bereich 0,78 bis 1,04 ‰"},
    {"EndHour24",
     ResultFrom(0.8 / 45.8202 * 80, 5, 2, ResultTimes{20, 0, 24, 0, 4}),
     4,
     "4:49",
     "2:51",
     "8:12",
     "1:29",
     "",
     {"20 Uhr", "8 Uhr"},
     13,
     "0,0|0,2|0,4|0,6|0,8|1,0",
     "0,5 ‰",
     "fahrtüchtig ab 2 Uhr @ 2:00",
     "abgebaut um 5 Uhr @ 5:00",
     "0,72 ‰ um 0:00 Uhr, unter 0,5 ‰ ab etwa 1:29 Uhr, abgebaut etwa 4:49 Uhr; Bereich 0,54 bis 0,90 ‰"},
    // 20:00 to 20:15 with 0.003 per mille left: the axis keeps readable
    // ticks, and the elimination marker one hour after the end hour lies
    // beyond every line, so the axis reaches it.
    {"VerySmallPerMille",
     ResultFrom(0.1155, 21, 0, ResultTimes{20, 0, 20, 15, 0.25}),
     0.25,
     "20:16",
     "20:15",
     "20:33",
     "",
     "",
     {"20 Uhr", "21 Uhr"},
     2,
     "0,00|0,01|0,02|0,03|0,04|0,05|0,06",
     "",
     "",
     "abgebaut um 21 Uhr @ 21:00",
     "0,00 ‰ um 20:15 Uhr, abgebaut etwa 20:16 Uhr; Bereich 0,00 bis 0,03 ‰"},
};

// Joins tick texts with "|", the form of the promille and grenzen columns.
std::string Joined(const std::vector<AxisTick>& ticks) {
    std::string text;
    for (const AxisTick& tick : ticks) text += (text.empty() ? "" : "|") + tick.text;
    return text;
}

// Empty when the curve has no such time, matching "" in the rows.
std::string At(const CalculationResult& result, std::optional<double> zeit) {
    return zeit ? ClockTextAt(result, *zeit) : "";
}

// Renders a marker as "<label> @ <clock>", or "" when it is not drawn.
std::string Marker(const CalculationResult& result, const std::optional<CurveMarker>& marker) {
    return marker ? marker->text + " @ " + ClockTextAt(result, marker->zeit) : "";
}

class PromilleCurveRows : public ::testing::TestWithParam<CurveRow> {};

TEST_P(PromilleCurveRows, LinesAxesMarkersAndDescription) {
    const CurveRow& row = GetParam();
    const CalculationResult& result = row.result;
    // Uses the comma separator, as every expected text in kRows does.
    const PromilleCurve curve = CurveFor(result, FormatSettings{','});

    EXPECT_DOUBLE_EQ(curve.trinkEnde, row.trinkEnde);
    // All three lines start at the end of drinking.
    for (const CurveLine* line : {&curve.mittel, &curve.minimum, &curve.maximum})
        EXPECT_EQ(line->startZeit, row.trinkEnde);
    EXPECT_EQ(curve.mittel.startWert, result.promille);
    EXPECT_EQ(curve.minimum.startWert, result.promilleMin);
    EXPECT_EQ(curve.maximum.startWert, result.promilleMax);
    EXPECT_EQ(curve.mittel.abbau, 0.15);
    EXPECT_EQ(curve.minimum.abbau, 0.19);
    EXPECT_EQ(curve.maximum.abbau, 0.11);
    EXPECT_EQ(At(result, curve.mittel.nullZeit), row.mittelNull);
    EXPECT_EQ(At(result, curve.minimum.nullZeit), row.minimumNull);
    EXPECT_EQ(At(result, curve.maximum.nullZeit), row.maximumNull);
    EXPECT_EQ(At(result, curve.mittel.unterHalbPromille), row.unterHalbPromille);
    EXPECT_EQ(At(result, curve.mittel.unterGrenze11), row.unterGrenze11);

    // The time axis ends at the later of the maximum line's zero time and the elimination marker,
    // but never before 1 hour. In VerySmallPerMille the marker at 21:00 is the later one, past
    // 20:33.
    const double lastEvent =
        curve.abgebaut ? std::max(curve.maximum.nullZeit, curve.abgebaut->zeit) : curve.maximum.nullZeit;
    EXPECT_DOUBLE_EQ(curve.zeitEnde, std::max(lastEvent, 1.0));
    ASSERT_EQ(curve.stunden.size(), row.stundenAnzahl);
    EXPECT_EQ(curve.stunden.front().text, row.stunden.front());
    EXPECT_EQ(curve.stunden.back().text, row.stunden.back());
    // Tick values count hours from the start of drinking and lie within the axis. Each label's
    // hour must be the clock at its value, for example "20 Uhr" at 20:00.
    for (const AxisTick& tick : curve.stunden) {
        EXPECT_GE(tick.wert, 0);
        EXPECT_LE(tick.wert, curve.zeitEnde);
        EXPECT_EQ(ClockTextAt(result, tick.wert), tick.text.substr(0, tick.text.find(' ')) + ":00");
    }

    EXPECT_EQ(Joined(curve.promille), row.promille);
    // The last y tick is the top of the axis, which lies above the maximum line's start.
    EXPECT_EQ(curve.promille.back().wert, curve.promilleEnde);
    EXPECT_GT(curve.promilleEnde, result.promilleMax);
    EXPECT_EQ(Joined(curve.grenzen), row.grenzen);

    EXPECT_EQ(Marker(result, curve.fahrtuechtig), row.fahrtuechtig);
    EXPECT_EQ(Marker(result, curve.abgebaut), row.abgebaut);
    EXPECT_EQ(ChartDescription(result, curve, FormatSettings{','}), row.beschreibung);
}

// The row name becomes the test name.
INSTANTIATE_TEST_SUITE_P(Calc, PromilleCurveRows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<CurveRow>& test) { return std::string(test.param.name); });

// Uses the same worked example with the '.' separator, so every decimal comma in the ticks, limits
// and description becomes a point.
TEST(PromilleCurve, TicksAndDescriptionUseThePointSeparator) {
    const CalculationResult result = test::WorkedExample();
    const FormatSettings point{'.'};
    const PromilleCurve curve = CurveFor(result, point);
    EXPECT_EQ(Joined(curve.promille), SwapSeparators("0,0|0,2|0,4|0,6|0,8|1,0|1,2"));
    EXPECT_EQ(Joined(curve.grenzen), "0.5 ‰|1.1 ‰");
    EXPECT_EQ(ChartDescription(result, curve, point),
              "0.87 ‰ um 23:00 Uhr, unter 0.5 ‰ ab etwa 1:29 Uhr, abgebaut etwa 4:49 Uhr; Bereich 0.73 bis 1.01 ‰");
}

// Fractional hours are clock hours too: an end at 7,5 o'clock is 7:30, the
// shown elimination hour 13,5 stands at 13:30 and the fit-to-drive hour,
// which the window shows cut to 10, at 10:00.
TEST(PromilleCurve, FractionalEndHourPlacesMarkersAtTheShownHours) {
    // Drinking runs from 4.5 to 7.5 o'clock, three hours, with 13.5 and 10 as the shown hours.
    const CalculationResult result = ResultFrom(1.3967638727024325, 13.5, 10, ResultTimes{4.5, 0, 7.5, 0, 3});
    const PromilleCurve curve = CurveFor(result, FormatSettings{','});
    EXPECT_EQ(Marker(result, curve.abgebaut), "abgebaut um 13,5 Uhr @ 13:30");
    EXPECT_EQ(Marker(result, curve.fahrtuechtig), "fahrtüchtig ab 10 Uhr @ 10:00");
    EXPECT_EQ(curve.stunden.front().text, "5 Uhr");
    // The first whole hour after the 4:30 start lies 0.5 hours in.
    EXPECT_EQ(curve.stunden.front().wert, 0.5);
}

}  // namespace
}  // namespace pegelwart
