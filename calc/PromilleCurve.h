#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/CalculationResult.h"
#include "platform/FormatSettings.h"

namespace pegelwart {

// The chart of a result as numbers. Times are hours after the drinking start
// (the x axis starts at 0); per mille values are as the result holds them.
//
// The worked example (Watson, man, 20:00 to 23:00, empty stomach, 80 g) gives
// a drinking end at 3; the mean line starts there at 0.8718 and reaches 0.5 at
// 5.478 (1:29) and 0 at 8.812 (4:49); the slow line starts at 1.0118 and
// reaches 0 at 12.198, where the axis ends. The markers stand at the shown
// hours 2 and 5, that is at 6 and 9.

// One straight line from the drinking end down to 0 per mille.
struct CurveLine {
    double startZeit = 0;  // the drinking end
    double startWert = 0;  // per mille there
    double abbau = 0;      // per mille an hour
    double nullZeit = 0;   // when it reaches 0
    // When it falls to 0.5 and to 1.1; nothing when it starts at or below.
    std::optional<double> unterHalbPromille;
    std::optional<double> unterGrenze11;
};

struct AxisTick {
    double wert = 0;  // time or per mille
    std::string text;
};

struct CurveMarker {
    double zeit = 0;
    std::string text;  // "fahrtüchtig ab 2 Uhr"
};

inline constexpr double kGrenzeHalbPromille = 0.5;
inline constexpr double kGrenze11Promille = 1.1;

struct PromilleCurve {
    double trinkEnde = 0;  // the drinking period runs from 0 to here
    CurveLine mittel;      // "Promille"
    CurveLine minimum;     // fast elimination
    CurveLine maximum;     // slow elimination

    double zeitEnde = 0;             // x axis: 0 to here
    double promilleEnde = 0;         // y axis: 0 to here
    std::vector<AxisTick> stunden;   // whole clock hours, "20 Uhr"
    std::vector<AxisTick> promille;  // "0", "0,2", … with the format's separator
    // The limit lines that fit on the y axis, labelled "0,5 ‰" and "1,1 ‰".
    std::vector<AxisTick> grenzen;

    std::optional<CurveMarker> fahrtuechtig;  // only above 0.5 per mille
    std::optional<CurveMarker> abgebaut;      // only above 0 per mille
};

// The geometry of a standing result.
PromilleCurve CurveFor(const CalculationResult& result, const FormatSettings& format);

// The clock time at a point of the x axis, wrapped into the day: "1:29".
std::string ClockTextAt(const CalculationResult& result, double zeit);

}  // namespace pegelwart
