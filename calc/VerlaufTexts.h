#pragma once

#include <string>
#include <vector>

#include "calc/CalculationResult.h"
#include "calc/PromilleCurve.h"
#include "platform/FormatSettings.h"

namespace pegelwart {

// The German texts of the "Verlauf" window and its printed report, built from
// the result value alone.

inline constexpr const char* kVerlaufTitel = "Verlauf – Pegelwart";
inline constexpr const char* kKeineBerechnung =
    "Noch keine Berechnung. Geben Sie die Werte ein und klicken Sie auf »berechnen«.";
inline constexpr const char* kTrinkzeit = "Trinkzeit";
inline constexpr const char* kReportTitel = "Pegelwart – Blutalkohol-Berechnung";
inline constexpr const char* kReportNichtDruckbar = "Der Bericht kann nicht gedruckt werden";
inline constexpr const char* kKeineGarantie = "Quendrik übernimmt keine Garantie für die berechneten Werte !";
inline constexpr const char* kNurSchaetzung =
    "Die Werte sind Schätzungen und keine Grundlage für die Entscheidung, ob Sie fahren.";

// "Watson, männlich".
std::string MethodeUndGeschlecht(const CalculationResult& result);

// "Watson, männlich – 80 g Alkohol – ohne Abbau: 1,40 ‰".
std::string KopfZeile(const CalculationResult& result, const FormatSettings& format);

// The chart in words for screen readers: "0,87 ‰ um 23:00 Uhr, unter 0,5 ‰
// ab etwa 1:29 Uhr, abgebaut etwa 4:49 Uhr; Bereich 0,73 bis 1,01 ‰". The
// times are where the mean line crosses; the parts that do not happen are
// left out.
std::string ChartDescription(const CalculationResult& result, const PromilleCurve& curve, const FormatSettings& format);

struct ReportLine {
    std::string label;
    std::string wert;
};

struct ReportDrink {
    std::string zeile;
    std::string milliliter;  // "500 ml"
    std::string gramm;       // "80 g"
};

// The report's values, each as the main window words it.
struct ReportTexts {
    std::vector<ReportLine> eingaben;  // body, method and sex, stomach, start and end
    std::vector<ReportDrink> getraenke;
    ReportLine summe;                    // total grams
    std::vector<ReportLine> ergebnisse;  // the five results with "Uhr" where the window has it
};

ReportTexts ReportTextsFor(const CalculationResult& result, const FormatSettings& format);

}  // namespace pegelwart
