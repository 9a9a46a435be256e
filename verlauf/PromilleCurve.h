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
// 5.478 (1:29) and 0 at 8.812 (4:49); the slow line starts at 1.0118, is
// below 0.5 from 7.653 (3:40, rounded up to the minute) and reaches 0 at
// 12.198, where the axis ends. The main window's hours 2 and 5 stand at 6
// and 9.

// One straight line from the drinking end down to 0 per mille.
struct CurveLine {
    double startTime = 0;   // the drinking end
    double startValue = 0;  // per mille there
    double rate = 0;        // per mille an hour
    double zeroTime = 0;    // when it reaches 0

    // When the line has fallen to `level`; nothing when it starts at or below it.
    std::optional<double> TimeAt(double level) const;
    // Per mille at `time`, from the drinking end on; never below 0.
    double ValueAt(double time) const;
};

struct AxisTick {
    double value = 0;  // time or per mille
    std::string text;
    std::string day;    // under midnight when the axis passes it: "+1 Tag"
    int clockHour = 0;  // hour ticks: 0 to 23
};

enum class MarkerKind {
    // The main window's fit-to-drive hour, at mean elimination.
    MeanEarliest,
    // Where slow elimination falls below the limit that applies: 0.5, or 0.0
    // under 21.
    Slow,
    // The main window's elimination hour, at mean elimination.
    Eliminated,
};

// After the hours that assume the mean elimination, in the markers and the
// report.
inline constexpr const char* kAtMeanElimination = " (mittlerer Abbau)";

struct CurveMarker {
    MarkerKind kind = MarkerKind::MeanEarliest;
    double time = 0;
    std::string clock;  // "2 Uhr", "3:40 Uhr"
    std::string text;   // "frühestens 2 Uhr (mittlerer Abbau)"
};

// A legal limit drawn across the chart.
struct LimitLine {
    double value = 0;
    std::string label;    // "0,5 ‰", at the line
    std::string meaning;  // "0,5 ‰ – Ordnungswidrigkeit (§ 24a StVG)", in the legend
};

inline constexpr double kLimitImpairment = 0.3;
inline constexpr double kLimitOffence = 0.5;
inline constexpr double kLimitAbsolute = 1.1;
inline constexpr double kLimitMpu = 1.6;
// Novice drivers and drivers under this age must have none at all.
inline constexpr double kZeroLimitAge = 21;

struct PromilleCurve {
    double drinkingEnd = 0;  // the drinking period runs from 0 to here
    CurveLine mean;          // "Promille"
    CurveLine fast;          // the minimum
    CurveLine slow;          // the maximum

    double timeEnd = 0;              // x axis: 0 to here
    double promilleEnd = 0;          // y axis: 0 to here, at least 0.6
    int days = 0;                    // midnights the x axis passes
    std::vector<AxisTick> hours;     // whole clock hours, "20 Uhr"
    std::vector<AxisTick> promille;  // "0,0", "0,2", … with the format's separator
    std::vector<LimitLine> limits;   // those that fit on the y axis, lowest first

    // In this order, those that apply: MeanEarliest, Slow, Eliminated.
    std::vector<CurveMarker> markers;
    // Said in the chart when nothing is left at the drinking end.
    std::string zeroNote;
};

// A per mille axis from 0 to at least `highest` in about six steps of 1, 2,
// 2,5 or 5 × 10^k, and the limits that fit on it, lowest first. The
// Rückrechnung draws its chart on the same axis.
struct PromilleScale {
    double end = 0;
    std::vector<AxisTick> ticks;
    std::vector<LimitLine> limits;
};
PromilleScale PromilleScaleTo(double highest, const FormatSettings& format);

// The geometry of a standing result.
PromilleCurve CurveFor(const CalculationResult& result, const FormatSettings& format);

// The clock time at a point of the x axis, wrapped into the day: "1:29".
std::string ClockTextAt(const CalculationResult& result, double time);

// Whole days from the drinking start's day to the one of `time`.
int DayAt(const CalculationResult& result, double time);

// "+1 Tag", "+2 Tage"; empty for the drinking start's own day.
std::string DayText(int day);

}  // namespace pegelwart
