/*
 * Computes the back-calculated minimum and maximum from the measured value, the sample, the event
 * and an optional drinking end. It also parses the measured value and the clock times typed into
 * the window. BackCalculate checks the times in a fixed order and stops at the first that fails.
 * Only a standing result gets counted minutes and the two values, all in whole hundredths. The
 * readers return either a value or a German message, never both.
 */
#include "backcalc/BackCalculation.h"

#include <algorithm>
#include <cctype>

namespace pegelwart {

namespace {

// 0,1 ‰ an hour is 10 hundredths in 60 minutes: one in 6.
constexpr std::int64_t kMinutesPerHundredthAtMinimum = 6;
// 0,2 ‰ an hour: one hundredth in 3 minutes.
constexpr std::int64_t kMinutesPerHundredthAtMaximum = 3;
constexpr int kOneTimeAddition = 20;  // 0,2 ‰

// Casts to unsigned char before isspace, since a negative char value is undefined for it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Empty text counts as not all digits, so an empty part fails every check that uses this.
bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Has no overflow check; callers limit the digit count first, or skip the call for malformed text.
int Number(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

BackCalcResult BackCalculate(const BackCalcInput& input) {
    BackCalcResult result;
    result.measured = input.measured;
    // Without an entered end, the event counts as the end of drinking.
    result.endAssumed = !input.drinkingEnd.has_value();
    result.drinkingEnd = input.drinkingEnd.value_or(input.event);
    result.minutesEventToSample = MinutesBetween(input.event, input.sample);
    // The first failing check sets the stop. An event after the sample is reported as such even
    // when the drinking end is also after the sample.
    if (result.minutesEventToSample < 0)
        result.stop = BackCalcStop::EventAfterSample;
    else if (MinutesBetween(result.drinkingEnd, input.sample) < 0)
        result.stop = BackCalcStop::DrinkingEndAfterSample;
    else if (MinutesBetween(input.event, result.drinkingEnd) > 0)
        result.stop = BackCalcStop::DrinkingAfterEvent;
    else if (result.minutesEventToSample > kLongestSpanMinutes)
        result.stop = BackCalcStop::SpanTooLong;
    if (!result.Stands()) return result;

    // Counted from the later of the event and the end of the two hours.
    const std::int64_t absorptionEnds = result.drinkingEnd.Utc() + kAbsorptionMinutes;
    // Counts the minutes from the later of the event and the window's close to the sample, at
    // least 0. Example: drinking end 21:00, a window closing at 23:00, event 0:45 and sample 2:10
    // give 85 minutes.
    result.minutesCounted = std::max<std::int64_t>(0, input.sample.Utc() - std::max(input.event.Utc(), absorptionEnds));
    // A sample exactly at the window's close is still within it.
    result.sampleWithinAbsorption = input.sample.Utc() <= absorptionEnds;
    // Whole hundredths: down for the minimum, up for the maximum.
    result.minimum = input.measured + static_cast<int>(result.minutesCounted / kMinutesPerHundredthAtMinimum);
    // The minimum takes one hundredth per full 6 counted minutes: 85 give 14, so 92 becomes 106.
    // The maximum counts the whole span at one hundredth per 3 minutes, rounded up, plus 20: 85
    // give 29, so 92 becomes 141.
    result.maximum = input.measured +
                     static_cast<int>((result.minutesEventToSample + kMinutesPerHundredthAtMaximum - 1) /
                                      kMinutesPerHundredthAtMaximum) +
                     kOneTimeAddition;
    return result;
}

MeasuredReading ReadMeasured(std::string_view text, const FormatSettings& format) {
    // The example follows the decimal separator, e.g. "0,92".
    const std::string example = std::string("0") + format.DecimalSeparator + "92";
    const std::string_view value = Trimmed(text);
    if (value.empty())
        return {std::nullopt, "Geben Sie den Messwert der Blutprobe in Promille ein (z. B. " + example + ")."};
    // Either separator: a value of at most 5 has no digit grouping to confuse it with.
    const std::size_t separator = value.find_first_of(",.");
    const std::string_view whole = value.substr(0, separator);
    const std::string_view fraction =
        separator == std::string_view::npos ? std::string_view() : value.substr(separator + 1);
    // ",5" is 0,5 and "1," is 1.
    const bool hasSeparator = separator != std::string_view::npos;
    // Accepts "1,23", "1", "1," and ",5". It rejects a lone separator, signs, and a second
    // separator, which leaves a non-digit in the fraction.
    const bool wellFormed = (AllDigits(whole) || (hasSeparator && whole.empty() && AllDigits(fraction))) &&
                            (fraction.empty() || AllDigits(fraction));
    if (!wellFormed)
        return {std::nullopt, "Der Messwert „" + std::string(value) +
                                  "“ ist keine Zahl. Geben Sie ihn in Promille ein (z. B. " + example + ")."};
    if (fraction.size() > 2)
        return {std::nullopt,
                "Geben Sie den Messwert mit höchstens zwei Nachkommastellen ein, wie ihn das Labor "
                "angibt (z. B. " +
                    example + ")."};
    // More than three digits before the separator are out of range anyway.
    const int hundredths = whole.size() > 3 ? kHighestMeasured + 1
                                            : Number(whole) * 100 + Number(fraction) * (fraction.size() == 1 ? 10 : 1);
    // One fraction digit counts as tenths above: "0,5" is 50 and "0,05" is 5. More than three
    // whole digits jump past kHighestMeasured and so land in this message.
    if (hundredths < kLowestMeasured || hundredths > kHighestMeasured)
        return {std::nullopt, std::string("Der Messwert muss zwischen 0") + format.DecimalSeparator + "01 und 5" +
                                  format.DecimalSeparator + "00 ‰ liegen."};
    return {hundredths, {}};
}

ClockReading ReadClock(std::string_view text, const std::string& what) {
    const std::string_view value = Trimmed(text);
    std::string capital = what;
    // A leading lowercase d is capitalised because `what` opens the error sentence.
    if (!capital.empty() && capital.front() == 'd') capital.front() = 'D';
    if (value.empty()) return {std::nullopt, "Geben Sie " + what + " ein (z. B. 2:10)."};
    const std::size_t separator = value.find_first_of(":.");
    const std::string_view hours = value.substr(0, separator);
    // Without a separator the text is whole hours, so "2" is 2:00.
    const std::string_view minutes = separator == std::string_view::npos ? "0" : value.substr(separator + 1);
    // With a separator, ":" or ".", the minutes need exactly two digits: "2:10" is accepted and
    // "2:1" is not.
    const bool wellFormed = AllDigits(hours) && hours.size() <= 2 && AllDigits(minutes) &&
                            (separator == std::string_view::npos || minutes.size() == 2);
    // The short-circuit keeps Number away from malformed text.
    if (!wellFormed || Number(hours) > 23 || Number(minutes) > 59)
        return {std::nullopt, capital + " „" + std::string(value) +
                                  "“ ist keine Uhrzeit. Schreiben Sie Stunden (0 bis 23) und Minuten (00 bis 59), "
                                  "z. B. 2:10."};
    // Returns minutes since midnight: 2:10 gives 130.
    return {Number(hours) * 60 + Number(minutes), {}};
}

}  // namespace pegelwart
