#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backcalc/WallTime.h"
#include "platform/FormatSettings.h"

namespace pegelwart {

// The back-calculation from a blood sample to the time of an event by the
// fixed conventions of the German courts; per mille values are whole
// hundredths (92 is 0,92 ‰), as a laboratory reports them.
//
// Mindestwert (for the question whether the person was fit to drive): the
// measured value plus 0,1 ‰ for every hour between the event and the sample,
// not counting the first two hours after the end of drinking, in which the
// alcohol may not yet all be in the blood. An unknown end of drinking is
// taken to be the time of the event. Rounded down to 0,01 ‰: never more than
// the rule gives.
//
// Höchstwert (for the question of criminal responsibility): the measured
// value plus 0,2 ‰ for every hour between the event and the sample, plus a
// one-time 0,2 ‰. Rounded up to 0,01 ‰: never less than the rule gives.
//
// Worked example: 0,92 ‰ at 2:10, event at 0:45 the same day, end of
// drinking unknown (so 0:45). The 85 minutes all lie within the two hours
// after 0:45, so nothing is added: Mindestwert 0,92 ‰, and the value at the
// event may have been lower or higher. Höchstwert 0,92 + 0,2 × 85/60 + 0,2 =
// 1,4033…, rounded up 1,41 ‰.

inline constexpr int kLowestMeasured = 1;     // 0,01 ‰
inline constexpr int kHighestMeasured = 500;  // 5,00 ‰
// Minutes after the end of drinking that the Mindestwert does not count.
inline constexpr std::int64_t kAbsorptionMinutes = 120;
// Longest span from the event (or the end of drinking) to the sample: a
// longer one is taken for a mistyped date.
inline constexpr std::int64_t kLongestSpanMinutes = 24 * 60;

struct BackCalcInput {
    int measured = 0;  // hundredths of a per mille
    WallTime sample;
    WallTime event;
    std::optional<WallTime> drinkingEnd;  // nothing: unknown
};

// Why the rules give no value.
enum class BackCalcStop {
    None,
    EventAfterSample,        // nothing to calculate back to
    DrinkingEndAfterSample,  // the input contradicts itself
    DrinkingAfterEvent,      // "Nachtrunk": a matter for an expert
    SpanTooLong,             // more than a day: a mistyped date, most likely
};

struct BackCalcResult {
    BackCalcStop stop = BackCalcStop::None;
    int measured = 0;
    // The end of drinking the rules used: the one entered, or the event's
    // time when it is unknown (`endAssumed`).
    WallTime drinkingEnd;
    bool endAssumed = false;
    std::int64_t minutesEventToSample = 0;
    // The minutes that the Mindestwert counts: those after the first two
    // hours after the end of drinking.
    std::int64_t minutesCounted = 0;
    // The sample lies within two hours after the end of drinking: nothing is
    // added, and the value at the event may have been lower or higher.
    bool sampleWithinAbsorption = false;
    std::optional<int> minimum;  // hundredths, only where the rules give it
    std::optional<int> maximum;

    bool Stands() const { return stop == BackCalcStop::None; }
};

BackCalcResult BackCalculate(const BackCalcInput& input);

// Reading the inputs as typed: a value, or a German message that says what
// is wrong and how to write it; nothing is computed from a value that fails.
struct MeasuredReading {
    std::optional<int> hundredths;
    std::string message;
};
// "0,92", "0.92", "1", " 1,5 ": at most two decimals, 0,01 to 5,00.
MeasuredReading ReadMeasured(std::string_view text, const FormatSettings& format);

struct ClockReading {
    std::optional<int> minuteOfDay;
    std::string message;
};
// "2:10", "02:10", "14.05", "2": hours 0 to 23, minutes 00 to 59. `what`
// names the field in the message: "die Uhrzeit der Blutentnahme".
ClockReading ReadClock(std::string_view text, const std::string& what);

}  // namespace pegelwart
