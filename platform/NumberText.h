#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "FormatSettings.h"

namespace pegelwart {

// 15 significant digits, a half rounded away from zero; fixed form for
// magnitudes in [0.0001, 1e15), else "5E-5", "1,5E-5", "2,5E15".
std::string FloatToStr(double value, const FormatSettings& format);

// Fixed form with exactly `decimals` (at most 20) decimals, correctly rounded
// from the binary value: for figures read at a glance rather than in full.
std::string FloatToStrFixed(double value, int decimals, const FormatSettings& format);

// Blanks around, optional sign, digits with at most one decimal separator of
// `format`, optional exponent. Anything else throws
// PlatformError("'<text>' ist kein gültiger Gleitkommawert"), the text cut
// by MessageExcerpt.
double StrToFloat(std::string_view text, const FormatSettings& format);

// Plain decimal digits, "-" before a negative value.
std::string IntToStr(std::int64_t value);

// The calculation's own reading of its input fields, independent of the
// locale: skip leading white space, take the longest beginning that forms a
// decimal number with "." as point and an optional exponent, ignore the rest.
// No such beginning gives 0.
double LeadingNumber(std::string_view text);

}  // namespace pegelwart
