#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ExampleResults.h"
#include "SwapSeparators.h"
#include "verlauf/PromilleCurve.h"
#include "verlauf/VerlaufTexts.h"

namespace pegelwart {
namespace {

using test::ResultFrom;
using test::ResultTimes;

// The man of the worked example (1,3967638727024325 ‰ before elimination,
// empty stomach: 0,5 h added) with other drinking times, peak or age. The
// shown hours are worked out in each row's comment as the main window counts
// them: AbbauStunden = the multiples of 0,15 up to P, eliminated at
// AbbauStunden + end hour, fit to drive 3 hours earlier (0 up to 0,5 ‰).
CalculationResult Aged(CalculationResult result, double alter) {
    result.alter = alter;
    return result;
}

struct CurveRow {
    const char* name;
    CalculationResult result;
    std::string markers;   // "<text> @ <clock>", joined by " | "
    std::string hours;     // first and last tick, and the day marks: "20 Uhr … 8 Uhr; 0 Uhr +1 Tag"
    std::string promille;  // the y ticks, joined by "|"
    std::string limits;
    std::string zeroNote;
};
void PrintTo(const CurveRow& row, std::ostream* out) { *out << row.name; }

const CurveRow kRows[] = {
    // P 0,8718 at 23:00: 6 hours, eliminated at 5, fit at 2; the mean line is
    // below 0,5 from 1:29 and the slow one from 3:39:10, said as 3:40.
    {"WorkedExample", test::WorkedExample(),
     "frühestens 2 Uhr (mittlerer Abbau) @ 2:00 | unter 0,5 ‰ auch bei langsamem Abbau: 3:40 Uhr @ 3:40 | "
     "abgebaut um 5 Uhr (mittlerer Abbau) @ 5:00",
     "20 Uhr … 8 Uhr; 0 Uhr +1 Tag", "0,0|0,2|0,4|0,6|0,8|1,0|1,2", "0,3 ‰|0,5 ‰|1,1 ‰", ""},
    // 20:00 to 23:50, P 0,7468: 5 hours, eliminated at 28 - 24 = 4, fit at 1.
    // The mean line is still 0,57 at 1:00 and 0,10 at 4:00: the markers move
    // to the next whole hours after its crossings, 1:29 and 4:49.
    {"EndAt2350", ResultFrom(1.3967638727024325, 4, 1, ResultTimes{20, 0, 23, 50, 23.0 / 6.0}),
     "frühestens 2 Uhr (mittlerer Abbau) @ 2:00 | unter 0,5 ‰ auch bei langsamem Abbau: 3:40 Uhr @ 3:40 | "
     "abgebaut um 5 Uhr (mittlerer Abbau) @ 5:00",
     "20 Uhr … 8 Uhr; 0 Uhr +1 Tag", "0,0|0,2|0,4|0,6|0,8|1,0", "0,3 ‰|0,5 ‰", ""},
    // 20:00 to 19:30 the next day, 23,5 hours, 6,05 ‰ before elimination:
    // P 2,45, 17 hours, eliminated at 36 - 24 = 12, fit at 33 - 24 = 9. The
    // slow line starts at 3,41 and is below 0,5 only 26:27 hours later.
    {"TwentyThreeAndAHalfHours", ResultFrom(6.05, 12, 9, ResultTimes{20, 0, 19, 30, 23.5}),
     "frühestens 9 Uhr (mittlerer Abbau) @ 9:00 | unter 0,5 ‰ auch bei langsamem Abbau: 21:58 Uhr @ 21:58 | "
     "abgebaut um 12 Uhr (mittlerer Abbau) @ 12:00",
     "20 Uhr … 0 Uhr; 0 Uhr +1 Tag; 0 Uhr +2 Tage; 0 Uhr +3 Tage", "0|1|2|3|4", "0,3 ‰|0,5 ‰|1,1 ‰|1,6 ‰", ""},
    // P 0,41: no fit-to-drive hour in the main window, but the slow line
    // starts at 0,55 and falls below 0,5 at 23:27:16.
    {"PromilleOf041", ResultFrom(0.935, 2, 0),
     "unter 0,5 ‰ auch bei langsamem Abbau: 23:28 Uhr @ 23:28 | abgebaut um 2 Uhr (mittlerer Abbau) @ 2:00",
     "20 Uhr … 4 Uhr; 0 Uhr +1 Tag", "0,0|0,1|0,2|0,3|0,4|0,5|0,6", "0,3 ‰|0,5 ‰", ""},
    // Under 21 the limit is 0,0: the slow line reaches it at 8:11:55.
    {"Age19", Aged(test::WorkedExample(), 19),
     "frühestens 2 Uhr (mittlerer Abbau) @ 2:00 | 0,0 ‰ auch bei langsamem Abbau: 8:12 Uhr @ 8:12 | "
     "abgebaut um 5 Uhr (mittlerer Abbau) @ 5:00",
     "20 Uhr … 8 Uhr; 0 Uhr +1 Tag", "0,0|0,2|0,4|0,6|0,8|1,0|1,2", "0,3 ‰|0,5 ‰|1,1 ‰", ""},
    // 25 g: nothing left at the mean rate, 0,028 at the slow one.
    {"NothingLeft", ResultFrom(0.8 / 45.8202 * 25, 0, 0), "", "20 Uhr … 23 Uhr", "0,0|0,1|0,2|0,3|0,4|0,5|0,6",
     "0,3 ‰|0,5 ‰", "Am Trinkende ist bei mittlerem Abbau kein Alkohol mehr im Blut (laut Berechnung)."},
    // 22:30 to 1:15: the hours count from the end hour 1; the axis starts on
    // the evening before, so 0 Uhr is on the first day.
    {"PastMidnight", ResultFrom(1.3967638727024325, 8, 5, ResultTimes{22, 30, 1, 15, 2.75}),
     "frühestens 5 Uhr (mittlerer Abbau) @ 5:00 | unter 0,5 ‰ auch bei langsamem Abbau: 6:10 Uhr @ 6:10 | "
     "abgebaut um 8 Uhr (mittlerer Abbau) @ 8:00",
     "23 Uhr … 10 Uhr; 0 Uhr +1 Tag", "0,0|0,2|0,4|0,6|0,8|1,0|1,2", "0,3 ‰|0,5 ‰|1,1 ‰", ""},
};

std::string Joined(const std::vector<AxisTick>& ticks) {
    std::string text;
    for (const AxisTick& tick : ticks) text += (text.empty() ? "" : "|") + tick.text;
    return text;
}

std::string Markers(const CalculationResult& result, const PromilleCurve& curve) {
    std::string text;
    for (const CurveMarker& marker : curve.markers)
        text += (text.empty() ? "" : " | ") + marker.text + " @ " + ClockTextAt(result, marker.time);
    return text;
}

std::string Hours(const PromilleCurve& curve) {
    std::string text = curve.hours.front().text + " … " + curve.hours.back().text;
    for (const AxisTick& tick : curve.hours)
        if (!tick.day.empty()) text += "; " + tick.text + " " + tick.day;
    return text;
}

std::string Limits(const PromilleCurve& curve) {
    std::string text;
    for (const LimitLine& limit : curve.limits) text += (text.empty() ? "" : "|") + limit.label;
    return text;
}

class PromilleCurveRows : public ::testing::TestWithParam<CurveRow> {};

TEST_P(PromilleCurveRows, MarkersAxesAndNotes) {
    const CurveRow& row = GetParam();
    const PromilleCurve curve = CurveFor(row.result, FormatSettings{','});
    EXPECT_EQ(Markers(row.result, curve), row.markers);
    EXPECT_EQ(Hours(curve), row.hours);
    EXPECT_EQ(Joined(curve.promille), row.promille);
    EXPECT_EQ(Limits(curve), row.limits);
    EXPECT_EQ(curve.zeroNote, row.zeroNote);
}

// What a reader takes from the chart: no marker that names a time stands
// where the line it speaks of is still above its limit, the 0,5 line is
// always on the axis, everything drawn fits on the axes, and the words for
// screen readers carry every marker.
TEST_P(PromilleCurveRows, NoMarkerBeforeItsLineHasFallen) {
    const CurveRow& row = GetParam();
    const PromilleCurve curve = CurveFor(row.result, FormatSettings{','});
    const double slowLimit = row.result.alter < 21 ? 0 : 0.5;
    for (const CurveMarker& marker : curve.markers) {
        SCOPED_TRACE(marker.text);
        switch (marker.kind) {
            case MarkerKind::MeanEarliest: EXPECT_LE(curve.mean.ValueAt(marker.time), 0.5); break;
            case MarkerKind::Slow: EXPECT_LE(curve.slow.ValueAt(marker.time), slowLimit); break;
            case MarkerKind::Eliminated: EXPECT_LE(curve.mean.ValueAt(marker.time), 0); break;
        }
        EXPECT_GE(marker.time, curve.drinkingEnd);
        EXPECT_LE(marker.time, curve.timeEnd);
    }
    EXPECT_GE(curve.promilleEnd, 0.6);
    EXPECT_GE(curve.promilleEnd, row.result.promilleMax);
    EXPECT_GE(curve.timeEnd, curve.slow.zeroTime);
    EXPECT_EQ(curve.hours.back().value <= curve.timeEnd, true);
    const std::string description = ChartDescription(row.result, curve, FormatSettings{','});
    for (const CurveMarker& marker : curve.markers) EXPECT_NE(description.find(marker.text), std::string::npos);
    EXPECT_NE(description.find(kNoviceNote), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Verlauf, PromilleCurveRows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<CurveRow>& test) { return std::string(test.param.name); });

TEST(PromilleCurve, DescriptionOfTheWorkedExample) {
    const CalculationResult result = test::WorkedExample();
    EXPECT_EQ(ChartDescription(result, CurveFor(result, FormatSettings{','}), FormatSettings{','}),
              "0,87 ‰ um 23:00 Uhr (Bereich 0,73 bis 1,01 ‰); frühestens 2 Uhr (mittlerer Abbau); unter 0,5 ‰ auch "
              "bei langsamem Abbau: 3:40 Uhr; abgebaut um 5 Uhr (mittlerer Abbau); Fahranfänger in der Probezeit und "
              "unter 21 Jahren: 0,0 ‰");
}

TEST(PromilleCurve, TicksLimitsAndDescriptionUseThePointSeparator) {
    const CalculationResult result = test::WorkedExample();
    const FormatSettings point{'.'};
    const PromilleCurve curve = CurveFor(result, point);
    EXPECT_EQ(Joined(curve.promille), test::SwapSeparators("0,0|0,2|0,4|0,6|0,8|1,0|1,2"));
    EXPECT_EQ(Limits(curve), "0.3 ‰|0.5 ‰|1.1 ‰");
    EXPECT_EQ(curve.limits[1].meaning, "0.5 ‰ – Ordnungswidrigkeit (§ 24a StVG)");
    EXPECT_NE(ChartDescription(result, curve, point).find("unter 0.5 ‰ auch bei langsamem Abbau: 3:40 Uhr"),
              std::string::npos);
}

// Fractional hours are clock hours too: an end at 7,5 o'clock is 7:30, the
// shown elimination hour 13,5 stands at 13:30 and the fit-to-drive hour,
// which the window shows cut to 10, at 10:00.
TEST(PromilleCurve, FractionalEndHourPlacesMarkersAtTheShownHours) {
    const CalculationResult result = ResultFrom(1.3967638727024325, 13.5, 10, ResultTimes{4.5, 0, 7.5, 0, 3});
    const PromilleCurve curve = CurveFor(result, FormatSettings{','});
    EXPECT_EQ(Markers(result, curve),
              "frühestens 10 Uhr (mittlerer Abbau) @ 10:00 | unter 0,5 ‰ auch bei langsamem Abbau: 12:10 Uhr @ 12:10 "
              "| abgebaut um 13,5 Uhr (mittlerer Abbau) @ 13:30");
    EXPECT_EQ(curve.hours.front().text, "5 Uhr");
    EXPECT_EQ(curve.hours.front().value, 0.5);
}

TEST(PromilleCurve, DayTexts) {
    EXPECT_EQ(DayText(0), "");
    EXPECT_EQ(DayText(1), "+1 Tag");
    EXPECT_EQ(DayText(2), "+2 Tage");
}

}  // namespace
}  // namespace pegelwart
