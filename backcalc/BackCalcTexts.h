#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backcalc/BackCalculation.h"
#include "backcalc/DrinksCheck.h"
#include "calc/CalculationResult.h"
#include "platform/FormatSettings.h"

namespace pegelwart {

// The German texts of the "Rückrechnung" window and its report, built from
// the inputs and the results alone. The window, the chart's description for
// screen readers and the report all say the same numbers in the same words.

inline constexpr const char* kBackCalcTitle = "Rückrechnung – Pegelwart";
inline constexpr const char* kBackCalcReportTitle = "Pegelwart – Rückrechnung einer Blutprobe";
inline constexpr const char* kMinimumHeading = "Mindestwert (für die Frage der Fahrtüchtigkeit)";
inline constexpr const char* kMaximumHeading = "Höchstwert (für die Frage der Schuldfähigkeit)";
inline constexpr const char* kNoExpertOpinion =
    "Die Werte sind Schätzungen nach festen Regeln der Rechtsprechung, kein Gutachten und keine Grundlage für die "
    "Entscheidung, ob jemand fährt.";
inline constexpr const char* kNotCalculated = "—";

// The names of the values and of the moments, in the window, the chart, the
// report and the messages about an input.
inline constexpr const char* kMinimumName = "Mindestwert";
inline constexpr const char* kMaximumName = "Höchstwert";
inline constexpr const char* kMeasuredName = "Messwert der Blutprobe";
inline constexpr const char* kSampleName = "Blutentnahme";
inline constexpr const char* kEventName = "Tat";
inline constexpr const char* kDrinksCheckHeading = "Vergleich mit den angegebenen Getränken";
// Before each value's rule.
inline constexpr const char* kRulePrefix = "Regel: ";

// "0,92 ‰" from hundredths.
std::string HundredthsText(int hundredths, const FormatSettings& format);

// The rules as the window writes them beside the results.
std::string MinimumRuleText(const FormatSettings& format);
std::string MaximumRuleText(const FormatSettings& format);
// Where the rules come from: the courts' conventions as published.
std::vector<std::string> RuleSources();

// "Mindestwert 1,12 ‰ – über 1,1 ‰ (absolute Fahruntüchtigkeit, § 316 StGB)";
// at a limit "erreicht 1,1 ‰", under all "unter 0,3 ‰ (…)".
std::string AgainstLimits(const std::string& name, int hundredths, const FormatSettings& format);

// One of the two results.
struct ValueTexts {
    std::string value;    // "0,92 ‰", or kNotCalculated
    std::string limits;   // AgainstLimits; empty without a value
    std::string working;  // "0,92 ‰ + 0,1 ‰ je Stunde × 0 Minuten = 0,92 ‰"
    std::string counted;  // which time was counted
};

struct BackCalcTexts {
    // Said instead of the values when the rules give none.
    std::string stop;
    ValueTexts minimum;
    ValueTexts maximum;
    // The assumed end of drinking, the absorption note: each where it applies.
    std::vector<std::string> notes;
};

BackCalcTexts TextsFor(const BackCalcInput& input, const BackCalcResult& result, const FormatSettings& format);

// The check against the stated drinks, line by line: which calculation,
// the assumed date of its drinking end, the range, where the measured value
// lies.
std::vector<std::string> DrinksCheckTexts(const CalculationResult& calculation, const DrinksCheck& check, int measured,
                                          const WallTime& sample, const FormatSettings& format);
// Without a standing calculation: why there is no check.
std::string NoDrinksCheckText(NoResultReason reason);

// Everything above in one text for screen readers: the inputs, both values
// with their limits, the notes and the check.
std::string BackCalcDescription(const BackCalcInput& input, const BackCalcTexts& texts,
                                const std::vector<std::string>& check, const FormatSettings& format);

struct BackCalcReportLine {
    std::string label;
    std::string value;
};

// The inputs as the report lists them.
std::vector<BackCalcReportLine> InputLines(const BackCalcInput& input, const FormatSettings& format);

}  // namespace pegelwart
