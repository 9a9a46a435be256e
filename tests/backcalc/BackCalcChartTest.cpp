#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExampleResults.h"
#include "backcalc/BackCalcChart.h"

namespace pegelwart {
namespace {

WallTime At(int day, int hour, int minute, int month = 3, int offset = 60) {
    return WallTimeOf(2024, month, day, hour, minute, offset);
}

int Fixed(std::int64_t) { return 60; }

std::string HourTexts(const BackCalcChart& chart) {
    std::string text;
    for (const AxisTick& tick : chart.hours) text += (text.empty() ? "" : "|") + tick.text + tick.day;
    return text;
}

void ExpectPoints(const std::vector<ChartPoint>& actual, const std::vector<std::pair<double, double>>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].time, expected[i].first, 1e-9);
        EXPECT_NEAR(actual[i].promille, expected[i].second, 1e-4);
    }
}

// The issue's case beside the worked example's calculation (20:00 to 23:00,
// 0,7318 / 1,0118 ‰ at the end, falling at 0,19 / 0,11 ‰ an hour).
TEST(BackCalcChart, IssueCaseWithTheCalculation) {
    const BackCalcInput input{92, At(9, 2, 10), At(9, 0, 45), std::nullopt};
    const CalculationResult calculation = test::WorkedExample();
    const DrinksCheck check = CheckStatedDrinks(calculation, 92, input.sample);
    const BackCalcChart chart = ChartFor(input, BackCalculate(input), &calculation, &check, FormatSettings{','}, Fixed);

    EXPECT_EQ(chart.heading, "Rückrechnung: Messwert 0,92 ‰ um 2:10 Uhr am 09.03.2024 auf die Tat um 0:45 Uhr");
    // From 23:00 (the calculation's end) less a quarter, down to 22 Uhr; to
    // 2:10 plus a quarter, up to 3 Uhr.
    EXPECT_DOUBLE_EQ(chart.timeEnd, 5);
    EXPECT_EQ(HourTexts(chart), "22 Uhr|23 Uhr|0 Uhr09.03.|1 Uhr|2 Uhr|3 Uhr");
    // Highest 1,41 × 1,05 = 1,48: steps of 0,25 to 1,50, the limits up to 1,1.
    EXPECT_DOUBLE_EQ(chart.scale.end, 1.5);
    ASSERT_EQ(chart.scale.limits.size(), 3U);
    EXPECT_EQ(chart.scale.ticks[1].text, "0,25");

    EXPECT_NEAR(chart.measured.time, 4 + 1.0 / 6, 1e-9);
    EXPECT_DOUBLE_EQ(chart.measured.promille, 0.92);
    ASSERT_TRUE(chart.noBackCalculation);
    EXPECT_DOUBLE_EQ(chart.noBackCalculation->first, 2.75);
    EXPECT_DOUBLE_EQ(chart.noBackCalculation->second, 4.75);
    // The sample lies in the two hours: the minimum line is flat.
    ExpectPoints(chart.minimumLine, {{4 + 1.0 / 6, 0.92}, {2.75, 0.92}});
    ExpectPoints(chart.maximumLine, {{4 + 1.0 / 6, 0.92}, {4 + 1.0 / 6, 1.12}, {2.75, 1.41}});
    // From 23:00 (x = 1): the slow line 1,0118 − 0,11 × 4 = 0,5718 at the
    // end; the fast line reaches 0 after 0,731763872702432 / 0,19 = 3,8514 hours.
    ExpectPoints(chart.rangeUpper, {{1, 1.01176}, {5, 0.57176}});
    ExpectPoints(chart.rangeLower, {{1, 0.73176}, {1 + 0.731763872702432 / 0.19, 0}, {5, 0}});

    ASSERT_EQ(chart.marks.size(), 2U);
    EXPECT_EQ(chart.marks[0].text, "Tat 0:45 Uhr: mindestens 0,92 ‰, höchstens 1,41 ‰");
    EXPECT_EQ(chart.marks[1].text, "Blutentnahme 2:10 Uhr: 0,92 ‰");
    std::vector<LegendSwatch> swatches;
    for (const LegendEntry& entry : chart.legend) swatches.push_back(entry.swatch);
    EXPECT_EQ(swatches, (std::vector<LegendSwatch>{LegendSwatch::MeasuredPoint, LegendSwatch::MinimumLine,
                                                   LegendSwatch::MaximumLine, LegendSwatch::NoBackCalculation,
                                                   LegendSwatch::RangeBand, LegendSwatch::LimitLine,
                                                   LegendSwatch::LimitLine, LegendSwatch::LimitLine}));
    EXPECT_EQ(chart.legend[4].text, "Bereich der Berechnung (0,19–0,11 ‰/h ab ihrem Trinkende 23:00 Uhr)");
}

// Drinking after the event: the chart shows the times and the measured
// value, and no line the rules do not give.
TEST(BackCalcChart, NachtrunkShowsNoLines) {
    const BackCalcInput input{92, At(9, 2, 10), At(9, 0, 45), At(9, 1, 0)};
    const BackCalcChart chart = ChartFor(input, BackCalculate(input), nullptr, nullptr, FormatSettings{','}, Fixed);
    EXPECT_TRUE(chart.minimumLine.empty());
    EXPECT_TRUE(chart.maximumLine.empty());
    EXPECT_TRUE(chart.rangeUpper.empty());
    EXPECT_FALSE(chart.noBackCalculation);
    ASSERT_EQ(chart.marks.size(), 3U);
    EXPECT_EQ(chart.marks[0].text, "Tat 0:45 Uhr");
    EXPECT_EQ(chart.marks[1].text, "Trinkende 1:00 Uhr");
    EXPECT_EQ(chart.marks[2].text, "Blutentnahme 2:10 Uhr: 0,92 ‰");
    EXPECT_EQ(chart.legend.front().swatch, LegendSwatch::MeasuredPoint);
    EXPECT_EQ(chart.legend[1].swatch, LegendSwatch::LimitLine);
}

// A known end long before: the minimum line rises back to where the two
// hours end, then runs flat to the event.
TEST(BackCalcChart, MinimumLineBendsWhereTheTwoHoursEnd) {
    // End 23:30, event 23:45, sample 3:30: the two hours end at 1:30; 120
    // minutes counted, 0,50 + 0,20 = 0,70.
    const BackCalcInput input{50, At(10, 3, 30), At(9, 23, 45), At(9, 23, 30)};
    const BackCalcChart chart = ChartFor(input, BackCalculate(input), nullptr, nullptr, FormatSettings{','}, Fixed);
    // Axis from 23 Uhr: the end at 0,5, the event at 0,75, 1:30 at 2,5, the sample at 4,5.
    ExpectPoints(chart.minimumLine, {{4.5, 0.5}, {2.5, 0.7}, {0.75, 0.7}});
    ASSERT_TRUE(chart.noBackCalculation);
    EXPECT_DOUBLE_EQ(chart.noBackCalculation->first, 0.5);
    EXPECT_DOUBLE_EQ(chart.noBackCalculation->second, 2.5);
    EXPECT_EQ(chart.marks[0].text, "Trinkende 23:30 Uhr (09.03.2024)");
    EXPECT_EQ(chart.marks[1].text, "Tat 23:45 Uhr (09.03.2024): mindestens 0,70 ‰, höchstens 1,45 ‰");
}

// The night the clock goes back: the hour from 2 to 3 comes twice, and the
// axis counts real time.
TEST(BackCalcChart, HoursFollowTheClockWhenSummerTimeEnds) {
    // 27.10.2024: 3:00 CEST (1:00 UTC) becomes 2:00 CET.
    const std::int64_t change = WallTimeOf(2024, 10, 27, 1, 0).Utc();
    const UtcOffsetAt berlin = [change](std::int64_t utc) { return utc < change ? 120 : 60; };
    const BackCalcInput input{60, At(27, 3, 30, 10, 60), At(27, 1, 30, 10, 120), At(26, 22, 0, 10, 120)};
    const BackCalcChart chart = ChartFor(input, BackCalculate(input), nullptr, nullptr, FormatSettings{','}, berlin);
    EXPECT_EQ(HourTexts(chart), "21 Uhr|22 Uhr|23 Uhr|0 Uhr27.10.|1 Uhr|2 Uhr|2 Uhr|3 Uhr|4 Uhr");
    // 21 Uhr CEST (19:00 UTC) to 4 Uhr CET (3:00 UTC) is 8 hours; the sample
    // (2:30 UTC) 7,5 hours in.
    EXPECT_DOUBLE_EQ(chart.timeEnd, 8);
    EXPECT_DOUBLE_EQ(chart.measured.time, 7.5);
    EXPECT_EQ(chart.marks.back().text, "Blutentnahme 3:30 Uhr: 0,60 ‰");
}

}  // namespace
}  // namespace pegelwart
