// Number texts: StrToFloat agrees under both separators, LeadingNumber agrees
// with it on every text it accepts, and every finite double that FloatToStr
// writes reads back as a double that writes the same text.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "SwapSeparators.h"
#include "platform/NumberText.h"

namespace pegelwart {
namespace {

using fuzz::ParseFloat;
using fuzz::Require;
using test::SwapSeparators;

const FormatSettings kComma{','};
const FormatSettings kPoint{'.'};

bool SameDouble(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

// The power of ten of the first significant digit of a non-zero FloatToStr text.
int LeadingPower(std::string_view text, char separator) {
    if (text.front() == '-') text.remove_prefix(1);
    if (const std::size_t e = text.find('E'); e != std::string_view::npos)
        return std::stoi(std::string(text.substr(e + 1)));
    const std::size_t point = text.find(separator);
    if (text.substr(0, point) != "0") return static_cast<int>(std::min(point, text.size())) - 1;
    return -static_cast<int>(text.find_first_not_of('0', point + 1) - point);
}

void CheckWrittenReadsBack(double value, const FormatSettings& format) {
    const std::string text = FloatToStr(value, format);
    const std::optional<double> back = ParseFloat(text, format);
    Require(back.has_value(), "a written double reads back", text);
    Require(FloatToStr(*back, format) == text, "a double read back writes the same text", text);
    if (value == 0) return;
    // Rounded to the nearest fifteen digits: off by at most half a step of
    // the fifteenth digit, plus the step to the double nearest to the text.
    // The few largest doubles are cut instead, as rounding them up would
    // leave the range: off by less than a whole step.
    const double step = std::pow(10.0, LeadingPower(text, format.DecimalSeparator) - 14);
    const bool cut = FloatToStr(std::fabs(*back), format) == FloatToStr(std::numeric_limits<double>::max(), format);
    const double allowed = cut ? step : 0.5 * step;
    const double ulp = std::nextafter(std::fabs(value), HUGE_VAL) - std::fabs(value);
    Require(std::fabs(*back - value) <= allowed + ulp, "the text is the double rounded to fifteen digits", text);
}

void CheckDouble(double value) {
    if (!std::isfinite(value)) return;
    CheckWrittenReadsBack(value, kComma);
    CheckWrittenReadsBack(value, kPoint);
    Require(FloatToStr(value, kPoint) == SwapSeparators(FloatToStr(value, kComma)),
            "the separator is the only difference", FloatToStr(value, kComma));
}

void CheckText(std::string_view text) {
    const std::optional<double> comma = ParseFloat(text, kComma);
    const std::optional<double> swapped = ParseFloat(SwapSeparators(std::string(text)), kPoint);
    Require(comma.has_value() == swapped.has_value() && (!comma || SameDouble(*comma, *swapped)),
            "a text reads alike under the other separator with the separators swapped", text);
    if (comma) {
        Require(std::isfinite(*comma), "StrToFloat gives a finite double", text);
        CheckDouble(*comma);
    }

    const double leading = LeadingNumber(text);
    Require(!std::isnan(leading), "LeadingNumber gives a number", text);
    if (const std::optional<double> point = ParseFloat(text, kPoint)) {
        Require(SameDouble(leading, *point), "LeadingNumber reads a text StrToFloat accepts as StrToFloat does", text);
    }
    Require(SameDouble(LeadingNumber(std::string(text) + "x"), leading), "LeadingNumber ignores what follows", text);
}

}  // namespace
}  // namespace pegelwart

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pegelwart::CheckText(std::string_view(reinterpret_cast<const char*>(data), size));
    // The same bytes as a double: every bit pattern, subnormals included.
    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        pegelwart::CheckDouble(value);
    }
    return 0;
}
