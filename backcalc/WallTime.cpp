/*
 * Converts between WallTime's wall-clock minute count and calendar dates, and writes times as
 * German clock and date text. WallTimeOf multiplies a date's day count by 1440 and adds the clock.
 * DayNumber floors the minutes back to whole days; DateText turns that day into a date through
 * CivilFromDays, and ClockText subtracts it to get the minute of the day. The UTC offset is
 * carried along, but none of these conversions reads it.
 */
#include "backcalc/WallTime.h"

#include "platform/NumberText.h"

namespace pegelwart {

namespace {

constexpr std::int64_t kMinutesPerDay = 24 * 60;

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    // Rounds toward minus infinity for a positive divisor, so times before 1970 fall on the right
    // day. For example, -1 minute gives -((1 + 1439) / 1440) = -1, the day before, where plain
    // division would give 0.
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar; the
// counting of eras of 400 years as H. Hinnant publishes it ("days_from_civil").
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // Counts years from March, so the leap day ends the year and the day of the year needs no leap
    // test: March gives (153 × 0 + 2) / 5 = 0, January gives 306.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    std::int64_t year;
    int month;
    int day;
};

CivilDate CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    const auto month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + IntToStr(value); }

}  // namespace

WallTime WallTimeOf(int year, int month, int day, int hour, int minute, int utcOffset) {
    return {DaysFromCivil(year, month, day) * kMinutesPerDay + hour * 60 + minute, utcOffset};
}

std::int64_t DayNumber(const WallTime& time) { return FloorDiv(time.minutes, kMinutesPerDay); }

std::string DateText(const WallTime& time) {
    const CivilDate date = CivilFromDays(DayNumber(time));
    return TwoDigits(date.day) + "." + TwoDigits(date.month) + "." + IntToStr(date.year);
}

std::string ClockText(const WallTime& time) {
    const std::int64_t ofDay = time.minutes - DayNumber(time) * kMinutesPerDay;
    return IntToStr(ofDay / 60) + ":" + TwoDigits(ofDay % 60);
}

std::string ClockAndDateText(const WallTime& time) { return ClockText(time) + " Uhr am " + DateText(time); }

}  // namespace pegelwart
