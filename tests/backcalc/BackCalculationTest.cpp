#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "backcalc/BackCalculation.h"

// The rules, case by case, worked out by hand in each row's comment. Per
// mille values are hundredths (92 is 0,92 ‰). Mindestwert: measured + 0,1 ‰
// an hour (one hundredth in 6 minutes, rounded down) for the time between
// the event and the sample that lies after the first two hours after the end
// of drinking. Höchstwert: measured + 0,2 ‰ an hour (one hundredth in 3
// minutes, rounded up) for the whole time between the event and the sample,
// + 20. No published worked example with figures was found (searched for
// "Rückrechnung BAK Mindestwert Höchstwert 0,1 ‰ 0,2 ‰ Resorption zwei
// Stunden" and court decisions with figures); the sources of the rules are
// named in the README.
namespace pegelwart {
namespace {

constexpr int kWinter = 60;   // CET
constexpr int kSummer = 120;  // CEST

WallTime At(int day, int hour, int minute, int month = 3, int year = 2024, int offset = kWinter) {
    return WallTimeOf(year, month, day, hour, minute, offset);
}

struct Row {
    const char* name;
    BackCalcInput input;
    BackCalcStop stop;
    std::optional<int> minimum;
    std::optional<int> maximum;
    std::int64_t counted;
    bool withinAbsorption;
};
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const Row kRows[] = {
    // The case of the issue: 0,92 ‰ at 2:10, event at 0:45, end unknown, so
    // 0:45. 85 minutes, all before 2:45: nothing counted, within the two
    // hours. Höchstwert 92 + ⌈85 / 3⌉ = 29, + 20 = 141.
    {"IssueCaseEndUnknown", {92, At(9, 2, 10), At(9, 0, 45), std::nullopt}, BackCalcStop::None, 92, 141, 0, true},
    // Sample two hours after the event, end long before (18:00, two hours
    // over at 20:00, before the event at 21:00): all 120 minutes count, 80 +
    // 20 = 100; 80 + 40 + 20 = 140.
    {"TwoHoursAfterEventEndLongBefore",
     {80, At(9, 23, 0), At(9, 21, 0), At(9, 18, 0)},
     BackCalcStop::None,
     100,
     140,
     120,
     false},
    // End unknown, event 22:00, sample 1:30 the next day: 210 minutes, the
    // first 120 not counted, 90 / 6 = 15: 115; ⌈210 / 3⌉ = 70: 100 + 70 + 20 = 190.
    {"EndUnknownSampleNextDay",
     {100, At(10, 1, 30), At(9, 22, 0), std::nullopt},
     BackCalcStop::None,
     115,
     190,
     90,
     false},
    // End 23:30, event 23:45, sample 1:15 the next day: 105 minutes after the
    // end, within the two hours: nothing counted; 90 minutes event to sample,
    // 48 + 30 + 20 = 98.
    {"SampleWithinTwoHoursOfEnd",
     {48, At(10, 1, 15), At(9, 23, 45), At(9, 23, 30)},
     BackCalcStop::None,
     48,
     98,
     0,
     true},
    // Across the new year: end 21:00 on 31.12.2023, event 23:30, sample 3:05
    // on 1.1.2024. 215 minutes, two hours over at 23:00, all counted: ⌊215 /
    // 6⌋ = 35, 75 + 35 = 110; ⌈215 / 3⌉ = 72, 75 + 72 + 20 = 167.
    {"DifferentDaysAcrossTheNewYear",
     {75, At(1, 3, 5, 1, 2024), At(31, 23, 30, 12, 2023), At(31, 21, 0, 12, 2023)},
     BackCalcStop::None,
     110,
     167,
     215,
     false},
    // Exactly two hours after the end: end 22:00, event 23:00, sample 0:00:
    // within (at most two hours), nothing counted; 60 minutes, 50 + 20 + 20.
    {"SampleExactlyTwoHoursAfterEnd",
     {50, At(10, 0, 0), At(9, 23, 0), At(9, 22, 0)},
     BackCalcStop::None,
     50,
     90,
     0,
     true},
    // The event at the sample: nothing to count; only the one-time 20.
    {"EventAtTheSample", {92, At(9, 2, 10), At(9, 2, 10), std::nullopt}, BackCalcStop::None, 92, 112, 0, true},
    // Rounding: 25 minutes counted, 25 / 6 = 4,17 down to 4; 25 / 3 = 8,33 up to 9.
    {"RoundsDownAndUp", {100, At(9, 23, 25), At(9, 23, 0), At(9, 20, 0)}, BackCalcStop::None, 104, 129, 25, false},
    // The four limits crossed by the Mindestwert: 0,25 + 60 min → 0,35 (0,3);
    // 0,45 + 60 min → 0,55 (0,5); see the new year for 1,1; 1,50 + 90 min →
    // 1,65 (1,6), its Höchstwert 150 + 30 + 20 = 200.
    {"CrossesPointThree", {25, At(9, 21, 0), At(9, 20, 0), At(9, 17, 0)}, BackCalcStop::None, 35, 65, 60, false},
    {"CrossesPointFive", {45, At(9, 23, 0), At(9, 22, 0), At(9, 19, 0)}, BackCalcStop::None, 55, 85, 60, false},
    {"CrossesOnePointSix", {150, At(9, 22, 30), At(9, 21, 0), At(9, 18, 0)}, BackCalcStop::None, 165, 200, 90, false},
    // Summer time ends in between (27.10.2024, 3:00 CEST becomes 2:00 CET):
    // 1:30 CEST is 23:30 UTC, 3:30 CET is 2:30 UTC: 180 minutes, not the 120
    // the wall clock shows. End 22:00 CEST the evening before: all counted,
    // 60 + 30 = 90; 60 + 60 + 20 = 140.
    {"SummerTimeEndsInBetween",
     {60, At(27, 3, 30, 10, 2024, kWinter), At(27, 1, 30, 10, 2024, kSummer), At(26, 22, 0, 10, 2024, kSummer)},
     BackCalcStop::None,
     90,
     140,
     180,
     false},
    // Summer time begins (31.03.2024, 2:00 CET becomes 3:00 CEST): 1:30 CET
    // to 3:30 CEST is 60 minutes. 70 + 10 = 80; 70 + 20 + 20 = 110.
    {"SummerTimeBeginsInBetween",
     {70, At(31, 3, 30, 3, 2024, kSummer), At(31, 1, 30, 3, 2024, kWinter), At(30, 20, 0, 3, 2024, kWinter)},
     BackCalcStop::None,
     80,
     110,
     60,
     false},
    // A day exactly is allowed: 1440 minutes, 1320 counted (end unknown):
    // 10 + 220 = 230; 10 + 480 + 20 = 510.
    {"ADayExactly", {10, At(10, 2, 10), At(9, 2, 10), std::nullopt}, BackCalcStop::None, 230, 510, 1320, false},
    // No value where the rules give none.
    // The sample before the event.
    {"SampleBeforeEvent",
     {92, At(9, 1, 0), At(9, 1, 30), std::nullopt},
     BackCalcStop::EventAfterSample,
     std::nullopt,
     std::nullopt,
     0,
     false},
    // The sample a day before the event: the date decides, not the clock.
    {"SampleOnTheDayBefore",
     {92, At(8, 2, 10), At(9, 0, 45), std::nullopt},
     BackCalcStop::EventAfterSample,
     std::nullopt,
     std::nullopt,
     0,
     false},
    // Drinking after the event (Nachtrunk): end 1:00 after the event at 0:45.
    {"DrinkingAfterTheEvent",
     {92, At(9, 2, 10), At(9, 0, 45), At(9, 1, 0)},
     BackCalcStop::DrinkingAfterEvent,
     std::nullopt,
     std::nullopt,
     0,
     false},
    // The end of drinking after the sample.
    {"DrinkingEndAfterSample",
     {92, At(9, 2, 10), At(9, 0, 45), At(9, 3, 0)},
     BackCalcStop::DrinkingEndAfterSample,
     std::nullopt,
     std::nullopt,
     0,
     false},
    // More than a day between event and sample: a mistyped date, most likely.
    {"MoreThanADay",
     {92, At(10, 2, 11), At(9, 2, 10), std::nullopt},
     BackCalcStop::SpanTooLong,
     std::nullopt,
     std::nullopt,
     0,
     false},
};

class BackCalculationTest : public testing::TestWithParam<Row> {};

TEST_P(BackCalculationTest, FollowsTheRules) {
    const Row& row = GetParam();
    const BackCalcResult result = BackCalculate(row.input);
    EXPECT_EQ(result.stop, row.stop);
    EXPECT_EQ(result.Stands(), row.stop == BackCalcStop::None);
    EXPECT_EQ(result.minimum, row.minimum);
    EXPECT_EQ(result.maximum, row.maximum);
    EXPECT_EQ(result.minutesCounted, row.counted);
    EXPECT_EQ(result.sampleWithinAbsorption, row.withinAbsorption);
    EXPECT_EQ(result.endAssumed, !row.input.drinkingEnd.has_value());
    EXPECT_EQ(result.drinkingEnd.Utc(), row.input.drinkingEnd.value_or(row.input.event).Utc());
}

INSTANTIATE_TEST_SUITE_P(Cases, BackCalculationTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

// The dates: days from 1970, across leap years and the new year.
TEST(WallTime, CountsDaysAndWritesDateAndClock) {
    struct DateRow {
        int year, month, day, hour, minute;
        std::int64_t days;
        const char* text;
    };
    const DateRow rows[] = {
        {1970, 1, 1, 0, 0, 0, "0:00 Uhr am 01.01.1970"},        {2024, 2, 29, 23, 59, 19782, "23:59 Uhr am 29.02.2024"},
        {2024, 3, 1, 0, 5, 19783, "0:05 Uhr am 01.03.2024"},    {2023, 12, 31, 2, 10, 19722, "2:10 Uhr am 31.12.2023"},
        {2000, 2, 29, 12, 0, 11016, "12:00 Uhr am 29.02.2000"}, {1969, 12, 31, 23, 0, -1, "23:00 Uhr am 31.12.1969"},
    };
    for (const DateRow& row : rows) {
        SCOPED_TRACE(row.text);
        const WallTime time = WallTimeOf(row.year, row.month, row.day, row.hour, row.minute);
        EXPECT_EQ(DayNumber(time), row.days);
        EXPECT_EQ(ClockAndDateText(time), row.text);
    }
    // 2024 is a leap year: 28.2. 23:00 to 1.3. 1:00 is a day and two hours.
    EXPECT_EQ(MinutesBetween(WallTimeOf(2024, 2, 28, 23, 0), WallTimeOf(2024, 3, 1, 1, 0)), 26 * 60);
    EXPECT_EQ(MinutesBetween(WallTimeOf(2023, 2, 28, 23, 0), WallTimeOf(2023, 3, 1, 1, 0)), 2 * 60);
}

}  // namespace
}  // namespace pegelwart
