#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backcalc/BackCalculation.h"
#include "backcalc/DrinksCheck.h"
#include "calc/CalculationResult.h"
#include "platform/FormatSettings.h"
#include "verlauf/PromilleCurve.h"
#include "verlauf/VerlaufTexts.h"

namespace pegelwart {

// The Rückrechnung's chart as numbers: times are hours from the axis start
// (x = 0), per mille values as the rules give them.
//
// Worked example: 0,92 ‰ at 2:10, event at 0:45 the same day, end unknown,
// compared with a calculation that ended at 23:00: the axis runs from 22 Uhr
// to 3 Uhr (the earliest time, 23:00, less a quarter of an hour, down to the
// whole hour; the sample plus a quarter of an hour, up to the whole hour).
// The event stands at 2,75, the sample at 4,1667; "keine Rückrechnung" from
// 2,75 to 4,75; the minimum line runs flat from the sample back to
// the event at 0,92, the maximum line rises by 0,2 at the sample and reaches
// 1,41 at the event.

inline constexpr const char* kNoBackCalculationText = "keine Rückrechnung";

struct ChartPoint {
    double time = 0;
    double promille = 0;
};

enum class MarkKind { DrinkingEnd, Event, Sample };

// A time marked by a vertical line, named above the plot.
struct ChartMark {
    MarkKind kind = MarkKind::Event;
    double time = 0;
    std::string text;  // "Tat 0:45 Uhr: mindestens 0,92 ‰, höchstens 1,41 ‰"
};

struct BackCalcChart {
    std::string heading;
    double timeEnd = 0;           // x axis: 0 to here
    PromilleScale scale;          // y axis and the limits on it
    std::vector<AxisTick> hours;  // whole clock hours; the date under midnight
    ChartPoint measured;
    std::vector<ChartMark> marks;  // in time order
    // The two hours after the end of drinking, cut to the axis; only with values.
    std::optional<std::pair<double, double>> noBackCalculation;
    std::vector<ChartPoint> minimumLine;  // from the sample back to the event
    std::vector<ChartPoint> maximumLine;
    // The calculation's range (its slow and its fast line), from its drinking
    // end or the axis start to the axis end; empty without a calculation.
    std::vector<ChartPoint> rangeUpper;
    std::vector<ChartPoint> rangeLower;
    std::vector<LegendEntry> legend;
    std::vector<std::string> notes;
};

// The wall clock's offset from UTC at a moment (minutes since 1970, UTC):
// the window asks the system's time zone, tests give one.
using UtcOffsetAt = std::function<int(std::int64_t utcMinute)>;

// `calculation` and `check` are given together, when a result stands.
BackCalcChart ChartFor(const BackCalcInput& input, const BackCalcResult& result, const CalculationResult* calculation,
                       const DrinksCheck* check, const FormatSettings& format, const UtcOffsetAt& offsetAt);

}  // namespace pegelwart
