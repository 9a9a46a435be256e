#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/CalculationResult.h"
#include "form/FormTexts.h"
#include "platform/FormatSettings.h"
#include "verlauf/PromilleCurve.h"

namespace pegelwart {

// The German texts of the "Verlauf" window and its printed report, built from
// the result value alone.

inline constexpr const char* kVerlaufTitle = "Verlauf – Pegelwart";
inline constexpr const char* kDrinkingPeriodName = "Trinkzeit";
inline constexpr const char* kNotCalculatedWhileDrinking = "während des Trinkens nicht berechnet";
inline constexpr const char* kReportTitle = "Pegelwart – Blutalkohol-Berechnung";
inline constexpr const char* kReportNotPrintable = "Der Bericht kann nicht gedruckt werden";
inline constexpr const char* kOnlyEstimates =
    "Die Werte sind Schätzungen und keine Grundlage für die Entscheidung, ob Sie fahren.";
inline constexpr const char* kNoviceNote = "Fahranfänger in der Probezeit und unter 21 Jahren: 0,0 ‰";
// The result as the main window names it: the report's first result, the
// chart's y axis.
inline constexpr const char* kPromilleName = "Promille";
inline constexpr const char* kAxisPromille = kPromilleName;
inline constexpr const char* kAxisClock = "Uhrzeit";

// A duration said in words: "1 Stunde 25 Minuten", "2 Stunden", "0 Minuten".
std::string DurationText(std::int64_t minutes);

// The hint shown instead of the chart.
std::string NoResultHint(NoResultReason reason);

// "Watson, männlich".
std::string MethodAndSex(const CalculationResult& result);

// "Watson, männlich – 80 g Alkohol – ohne Abbau: 1,40 ‰".
std::string ChartHeading(const CalculationResult& result, const FormatSettings& format);

// The Verlauf's kinds, then those of the Rückrechnung's chart.
enum class LegendSwatch {
    MeanLine,
    RangeBand,
    DrinkingPeriod,
    LimitLine,
    MeasuredPoint,
    MinimumLine,
    MaximumLine,
    NoBackCalculation,
};

struct LegendEntry {
    LegendSwatch swatch = LegendSwatch::MeanLine;
    std::string text;
};

// What each line, area and limit of the chart means, in drawing order.
std::vector<LegendEntry> ChartLegend(const CalculationResult& result, const PromilleCurve& curve,
                                     const FormatSettings& format);

// The notes printed under the chart: the zero-at-the-end note where it
// applies, and always the 0.0 rule.
std::vector<std::string> ChartNotes(const PromilleCurve& curve);

// The chart in words for screen readers, with the times the chart marks:
// "0,87 ‰ um 23:00 Uhr (Bereich 0,73 bis 1,01 ‰); frühestens 2 Uhr
// (mittlerer Abbau); unter 0,5 ‰ auch bei langsamem Abbau: 3:40 Uhr; …".
std::string ChartDescription(const CalculationResult& result, const PromilleCurve& curve, const FormatSettings& format);

struct ReportLine {
    std::string label;
    std::string value;
};

struct ReportDrink {
    std::string line;
    std::string millilitres;  // "500 ml"
    std::string grams;        // "80 g"
};

// The report's values: the inputs as the calculation counted them, the
// results with the times the chart marks.
struct ReportTexts {
    std::vector<ReportLine> inputs;  // body, method and sex, stomach, start, end and duration
    std::vector<ReportDrink> drinks;
    ReportLine total;                 // total grams
    std::vector<ReportLine> results;  // per mille, minimum, maximum, then the chart's times
};

ReportTexts ReportTextsFor(const CalculationResult& result, const FormatSettings& format);

}  // namespace pegelwart
