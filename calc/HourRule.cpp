/*
 * Judges clock hours by one inclusive 0..24 rule and turns typed text into an accepted hour or
 * nothing.
 */
#include "calc/HourRule.h"

#include "platform/NumberText.h"

namespace pegelwart {

bool IsClockHour(double hour) { return hour >= 0 && hour <= 24; }

std::optional<double> AcceptedHour(std::string_view text, const FormatSettings& format) {
    const double hour = StrToFloat(text, format);
    // 0 and 24 pass; -1 or 24.5 give nothing.
    if (!IsClockHour(hour)) return std::nullopt;
    return hour;
}

}  // namespace pegelwart
