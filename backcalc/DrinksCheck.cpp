#include "backcalc/DrinksCheck.h"

#include <cmath>

#include "verlauf/PromilleCurve.h"

namespace pegelwart {

namespace {

constexpr std::int64_t kMinutesPerDay = 24 * 60;
// Below this a value is taken as lying on the hundredth.
constexpr double kOnTheHundredth = 1e-9;

CurveLine LineFromEnd(double startValue, double rate) {
    return CurveLine{0, startValue, rate, rate > 0 ? startValue / rate : 0};
}

}  // namespace

DrinksCheck CheckStatedDrinks(const CalculationResult& result, int measured, const WallTime& sample) {
    DrinksCheck check;
    // End hour 24 is midnight.
    const std::int64_t endClock =
        ((std::llround(result.endeStd * 60 + result.endeMin) % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
    std::int64_t end = DayNumber(sample) * kMinutesPerDay + endClock;
    if (end > sample.minutes) end -= kMinutesPerDay;
    // The sample's offset: a change of the clock in between is not known here.
    check.drinkingEnd = WallTime{end, sample.utcOffset};
    check.minutesAfterEnd = MinutesBetween(check.drinkingEnd, sample);

    const double hours = static_cast<double>(check.minutesAfterEnd) / 60.0;
    const double lowest = LineFromEnd(result.promilleMin, result.fastElimination).ValueAt(hours);
    const double highest = LineFromEnd(result.promilleMax, result.slowElimination).ValueAt(hours);
    check.lowest = static_cast<int>(std::floor(lowest * 100 + kOnTheHundredth));
    check.highest = static_cast<int>(std::ceil(highest * 100 - kOnTheHundredth));
    check.verdict = measured > check.highest  ? DrinksVerdict::Above
                    : measured < check.lowest ? DrinksVerdict::Below
                                              : DrinksVerdict::Within;
    return check;
}

}  // namespace pegelwart
