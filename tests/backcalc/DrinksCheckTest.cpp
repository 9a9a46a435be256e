#include <gtest/gtest.h>

#include "ExampleResults.h"
#include "backcalc/DrinksCheck.h"

// The measured value against the calculation's own lines. The worked example
// ends at 23:00 with 0,731763872702432 ‰ at the fast rate (0,19 ‰ an hour)
// and 1,01176387270243 ‰ at the slow one (0,11); each row works out the
// range at the sample, rounded outward to hundredths.
namespace pegelwart {
namespace {

WallTime At(int day, int hour, int minute) { return WallTimeOf(2024, 3, day, hour, minute, 60); }

TEST(DrinksCheck, PlacesTheRangeAtTheSampleAndTheMeasuredValueAgainstIt) {
    struct Row {
        const char* name;
        CalculationResult calculation;
        WallTime sample;
        int measured;
        int endDay;  // the day the calculation's end is taken to lie on
        std::int64_t minutesAfterEnd;
        int lowest;
        int highest;
        DrinksVerdict verdict;
    };
    const CalculationResult example = test::WorkedExample();
    const Row rows[] = {
        // 2:10 the next morning, 190 minutes: 0,7318 − 0,19 × 3,1667 = 0,1301
        // → 0,13; 1,0118 − 0,11 × 3,1667 = 0,6634 → 0,67.
        {"above", example, At(10, 2, 10), 92, 9, 190, 13, 67, DrinksVerdict::Above},
        {"at the top", example, At(10, 2, 10), 67, 9, 190, 13, 67, DrinksVerdict::Within},
        {"just above", example, At(10, 2, 10), 68, 9, 190, 13, 67, DrinksVerdict::Above},
        {"at the bottom", example, At(10, 2, 10), 13, 9, 190, 13, 67, DrinksVerdict::Within},
        {"below", example, At(10, 2, 10), 12, 9, 190, 13, 67, DrinksVerdict::Below},
        // 23:30 the same evening: 0,7318 − 0,095 = 0,6368 → 0,63; 1,0118 −
        // 0,055 = 0,9568 → 0,96.
        {"same evening", example, At(9, 23, 30), 92, 9, 30, 63, 96, DrinksVerdict::Within},
        // At the end itself: 0,7318 → 0,73 and 1,0118 → 1,02.
        {"at the end", example, At(9, 23, 0), 100, 9, 0, 73, 102, DrinksVerdict::Within},
        // 21 hours on both lines are at 0: any value lies above.
        {"long after", example, At(10, 20, 0), 1, 9, 21 * 60, 0, 0, DrinksVerdict::Above},
        // End hour 24 is midnight: 2:10 is 130 minutes after it: 0,7318 −
        // 0,4117 = 0,3201 → 0,32; 1,0118 − 0,2383 = 0,7734 → 0,78.
        {"end hour 24", test::ResultFrom(1.3967638727024325, 3, 0, test::ResultTimes{21, 0, 24, 0, 3}), At(10, 2, 10),
         50, 10, 130, 32, 78, DrinksVerdict::Within},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const DrinksCheck check = CheckStatedDrinks(row.calculation, row.measured, row.sample);
        EXPECT_EQ(DayNumber(check.drinkingEnd), DayNumber(At(row.endDay, 0, 0)));
        EXPECT_EQ(check.minutesAfterEnd, row.minutesAfterEnd);
        EXPECT_EQ(check.lowest, row.lowest);
        EXPECT_EQ(check.highest, row.highest);
        EXPECT_EQ(check.verdict, row.verdict);
    }
}

}  // namespace
}  // namespace pegelwart
