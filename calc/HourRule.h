#pragma once

#include <optional>
#include <string_view>

#include "platform/FormatSettings.h"

namespace pegelwart {

// A clock hour lies in 0..24, both ends included; fractions such as 7.5 are
// hours too. The input checks and the hour dialogs judge by this one rule.
bool IsClockHour(double hour);

// What an hour dialog's OK makes of the typed text: the hour by StrToFloat
// ("7,5" is 7.5 under a comma, "2E1" is 20), or nothing for a number that is
// no clock hour, whereupon the dialog empties its field and shows
// kHourRangeMessage (calc/CalcMessages.h) under its own caption. Text that is no number throws
// PlatformError("'<text>' ist kein gültiger Gleitkommawert").
std::optional<double> AcceptedHour(std::string_view text, const FormatSettings& format);

}  // namespace pegelwart
