#include "platform/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/MessageExcerpt.h"
#include "platform/PlatformError.h"

namespace pegelwart {
namespace {

constexpr int kSignificantDigits = 15;
// Enough significant digits to write any double's exact decimal value.
constexpr int kExactDigits = 770;
// The largest double's first 15 digits and its exponent.
constexpr std::string_view kLargestDigits = "179769313486231";
constexpr int kLargestExponent = 308;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TakeDigits(std::string_view text, std::size_t& pos) {
    std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return text.substr(start, pos - start);
}

// A decimal number taken apart; the digit runs may be empty.
struct DecimalParts {
    bool negative = false;
    std::string_view integral;
    std::string_view fraction;
    bool exponentNegative = false;
    std::string_view exponent;
};

// Whether an out-of-range number is too large (rather than too small): true
// when its first non-zero digit stands at 10^0 or higher.
bool IsTooLarge(const DecimalParts& parts) {
    long long position = 0;
    std::size_t first = parts.integral.find_first_not_of('0');
    if (first != std::string_view::npos) {
        position = static_cast<long long>(parts.integral.size() - 1 - first);
    } else {
        position = -static_cast<long long>(parts.fraction.find_first_not_of('0') + 1);
    }
    // Saturating: any exponent beyond a million decides the matter alone.
    long long exponent = 0;
    for (char c : parts.exponent) {
        exponent = std::min(exponent * 10 + (c - '0'), 1'000'000LL);
    }
    return position + (parts.exponentNegative ? -exponent : exponent) >= 0;
}

// Correctly rounded, independent of the process locale. Out of range, the
// result is what strtod gives: ±HUGE_VAL when too large, ±0 when too small.
double ToDouble(const DecimalParts& parts) {
    std::string text;
    if (parts.negative) text += '-';
    text += parts.integral.empty() ? std::string_view("0") : parts.integral;
    if (!parts.fraction.empty()) {
        text += '.';
        text += parts.fraction;
    }
    if (!parts.exponent.empty()) {
        text += parts.exponentNegative ? "e-" : "e";
        text += parts.exponent;
    }
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        value = IsTooLarge(parts) ? HUGE_VAL : 0.0;
        if (parts.negative) value = -value;
    }
    return value;
}

// Reads an optional sign, digits with an optional `separator`, and an
// exponent only when it has digits. Returns false when no mantissa digit is
// found; `pos` is then unspecified.
bool ParseDecimal(std::string_view text, char separator, std::size_t& pos, DecimalParts& parts) {
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        parts.negative = text[pos] == '-';
        ++pos;
    }
    parts.integral = TakeDigits(text, pos);
    if (pos < text.size() && text[pos] == separator) {
        ++pos;
        parts.fraction = TakeDigits(text, pos);
    }
    if (parts.integral.empty() && parts.fraction.empty()) return false;

    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exponentPos = pos + 1;
        bool exponentNegative = false;
        if (exponentPos < text.size() && (text[exponentPos] == '+' || text[exponentPos] == '-')) {
            exponentNegative = text[exponentPos] == '-';
            ++exponentPos;
        }
        std::string_view exponent = TakeDigits(text, exponentPos);
        if (!exponent.empty()) {
            parts.exponentNegative = exponentNegative;
            parts.exponent = exponent;
            pos = exponentPos;
        }
    }
    return true;
}

bool IsLeadingSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string SpecialValueText(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::string FloatToStrFixed(double value, int decimals, const FormatSettings& format) {
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, written.ptr);
    std::replace(text.begin(), text.end(), '.', format.DecimalSeparator);
    return text;
}

namespace {

// The fifteen significant digits of |value| without trailing zeros, and the
// decimal exponent of the first one.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};

SignificantDigits RoundedDigits(double value) {
    // Exact digits first, so that the tie is decided on the true value.
    char buffer[kExactDigits + 16];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                 kExactDigits - 1);
    std::string_view exact(buffer, static_cast<std::size_t>(written.ptr - buffer));
    std::size_t ePos = exact.find('e');
    SignificantDigits result{std::string(1, exact[0]), std::stoi(std::string(exact.substr(ePos + 1)))};
    std::string& digits = result.digits;
    digits += exact.substr(2, kSignificantDigits - 1);
    const std::string cut = digits;
    char next = exact[kSignificantDigits + 1];

    // A half rounds away from zero: only the next exact digit matters.
    if (next >= '5') {
        int i = kSignificantDigits - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++result.exponent;
        }
    }
    // Rounded up, the few largest doubles (1.7976931348623157E308) would read
    // "1,79769313486232E308", beyond the range and so no number when read
    // back; they are cut to "1,79769313486231E308" instead.
    if (result.exponent == kLargestExponent && digits > kLargestDigits) digits = cut;
    digits.erase(digits.find_last_not_of('0') + 1);
    return result;
}

// Plain notation for exponents from -4 to 14, else scientific with "E".
std::string PlacedDigits(const SignificantDigits& number, const FormatSettings& format) {
    const std::string& digits = number.digits;
    const int exponent = number.exponent;
    const int count = static_cast<int>(digits.size());
    std::string text;
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            text += '0';
            text += format.DecimalSeparator;
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else if (count <= exponent + 1) {
            text += digits;
            text.append(static_cast<std::size_t>(exponent + 1 - count), '0');
        } else {
            text += digits.substr(0, static_cast<std::size_t>(exponent + 1));
            text += format.DecimalSeparator;
            text += digits.substr(static_cast<std::size_t>(exponent + 1));
        }
    } else {
        text += digits[0];
        if (count > 1) {
            text += format.DecimalSeparator;
            text += digits.substr(1);
        }
        text += 'E';
        text += std::to_string(exponent);
    }
    return text;
}

}  // namespace

std::string FloatToStr(double value, const FormatSettings& format) {
    if (value == 0.0) return "0";
    if (!std::isfinite(value)) return SpecialValueText(value);
    return (value < 0 ? "-" : "") + PlacedDigits(RoundedDigits(value), format);
}

double StrToFloat(std::string_view text, const FormatSettings& format) {
    auto fail = [&]() -> PlatformError {
        return PlatformError("'" + MessageExcerpt(text) + "' ist kein gültiger Gleitkommawert");
    };
    std::size_t begin = text.find_first_not_of(' ');
    std::size_t end = text.find_last_not_of(' ');
    if (begin == std::string_view::npos) throw fail();
    std::string_view trimmed = text.substr(begin, end + 1 - begin);

    std::size_t pos = 0;
    DecimalParts parts;
    if (!ParseDecimal(trimmed, format.DecimalSeparator, pos, parts) || pos != trimmed.size()) throw fail();
    double value = ToDouble(parts);
    if (std::isinf(value)) throw fail();
    return value;
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

double LeadingNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsLeadingSpace(text[pos])) ++pos;
    DecimalParts parts;
    if (!ParseDecimal(text, '.', pos, parts)) return 0.0;
    return ToDouble(parts);
}

}  // namespace pegelwart
