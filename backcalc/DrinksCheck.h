#pragma once

#include "backcalc/WallTime.h"
#include "calc/CalculationResult.h"

namespace pegelwart {

// The measured value against the calculation of the main window: the range
// that the calculation's own lines give at the time of the sample (the
// minimum line falling from the drinking end at the fast rate, 0,19 ‰ an
// hour, the maximum line at the slow rate, 0,11; never below 0), and where
// the measured value lies. The result has clock times only, no date: its
// drinking end is taken as the last time with that clock time at or before
// the sample (23:00 for a sample at 2:10 is the evening before).
//
// Worked example: the man of the worked example (0,73 / 1,01 ‰ at 23:00),
// sample at 2:10 the next morning, 3 h 10 min after the end: 0,73 − 0,19 ×
// 3,1667 = 0,128… and 1,01 − 0,11 × 3,1667 = 0,663…, said outward as 0,12 to
// 0,67 ‰. A measured 0,92 ‰ lies above it.
enum class DrinksVerdict { Within, Above, Below };

struct DrinksCheck {
    WallTime drinkingEnd;  // the calculation's, as placed before the sample
    std::int64_t minutesAfterEnd = 0;
    // The range at the sample in hundredths, rounded outward (down, up).
    int lowest = 0;
    int highest = 0;
    DrinksVerdict verdict = DrinksVerdict::Within;
};

// `result` must stand; `measured` in hundredths.
DrinksCheck CheckStatedDrinks(const CalculationResult& result, int measured, const WallTime& sample);

}  // namespace pegelwart
