#pragma once

#include <cstdint>
#include <string>

namespace pegelwart {

// A moment as the clock on the wall showed it, with how far that clock was
// ahead of UTC then. Times of a case may lie on different days and on
// either side of a change to or from summer time: differences are taken
// between the UTC moments, so a night with the clock put back by an hour
// counts its real length. No time zone database here: the window reads the
// offset from the system, the tests give it.
struct WallTime {
    std::int64_t minutes = 0;  // since 1 January 1970, 0:00, on the wall clock
    int utcOffset = 0;         // minutes ahead of UTC: 60 in German winter, 120 in summer

    std::int64_t Utc() const { return minutes - utcOffset; }
};

// 9 March 2024, 2:10 → WallTime; `month` 1 to 12, `day` 1 to 31 (not checked).
WallTime WallTimeOf(int year, int month, int day, int hour, int minute, int utcOffset = 0);

// Minutes from `from` to `to`; negative when `to` is earlier.
inline std::int64_t MinutesBetween(const WallTime& from, const WallTime& to) { return to.Utc() - from.Utc(); }

// "09.03.2024".
std::string DateText(const WallTime& time);
// "2:10".
std::string ClockText(const WallTime& time);
// "2:10 Uhr am 09.03.2024".
std::string ClockAndDateText(const WallTime& time);
// Whole days from 1 January 1970 on the wall clock.
std::int64_t DayNumber(const WallTime& time);

}  // namespace pegelwart
