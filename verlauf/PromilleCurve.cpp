#include "verlauf/PromilleCurve.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/NumberText.h"

namespace pegelwart {

namespace {

constexpr double kHoursPerDay = 24;
constexpr double kMinutesPerHour = 60;
constexpr std::int64_t kMinutesPerDay = 24 * 60;
// At most this many hour ticks; longer spans mark every 2nd, 3rd, … hour.
constexpr double kMostHourTicks = 16;
// Each divides the day, so that midnight is always a tick.
constexpr std::array<double, 6> kHourSteps{1, 2, 3, 4, 6, 12};
// The y axis is split into about this many steps of 1, 2, 2.5 or 5 × 10^k.
constexpr double kPromilleSteps = 6;
// Headroom above the highest value; the axis always reaches past the 0.5
// limit, so that its line is there whatever the result.
constexpr double kHeadroom = 1.05;
constexpr double kLowestAxis = 0.6;
// A curve with nothing to draw still gets an hour of axis.
constexpr double kShortestAxis = 1;
// Below this, two points in time are the same.
constexpr double kSameTime = 1e-9;

// The clock hour at x = 0. Counted back from the drinking end, as the
// calculation counts the duration (an end before the start is the next day).
double StartClock(const CalculationResult& result) {
    return result.endeStd + result.endeMin / kMinutesPerHour - result.trinkdauer;
}

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// Minutes since midnight of the day the axis' clock counts from.
std::int64_t ClockMinutes(const CalculationResult& result, double time) {
    return static_cast<std::int64_t>(std::llround((StartClock(result) + time) * kMinutesPerHour));
}

CurveLine LineFrom(double drinkingEnd, double startValue, double rate) {
    return CurveLine{drinkingEnd, startValue, rate, drinkingEnd + startValue / rate};
}

double Wrap24(double hour) {
    const double wrapped = std::fmod(hour, kHoursPerDay);
    return wrapped < 0 ? wrapped + kHoursPerDay : wrapped;
}

std::vector<AxisTick> HourTicks(const CalculationResult& result, double timeEnd) {
    double step = kHourSteps.back();
    for (double candidate : kHourSteps) {
        if (timeEnd / candidate <= kMostHourTicks) {
            step = candidate;
            break;
        }
    }
    const double start = StartClock(result);
    std::vector<AxisTick> ticks;
    for (double clock = std::ceil(start / step - kSameTime) * step; clock <= start + timeEnd + kSameTime;
         clock += step) {
        const double time = clock - start;
        const auto hour = static_cast<int>(std::lround(Wrap24(clock))) % 24;
        ticks.push_back(
            {time, IntToStr(hour) + " Uhr", hour == 0 ? DayText(DayAt(result, time)) : std::string(), hour});
    }
    return ticks;
}

struct PromilleAxis {
    double step = 0;
    int decimals = 0;
};

PromilleAxis NiceStep(double highest) {
    const double raw = highest / kPromilleSteps;
    const double exponent = std::floor(std::log10(raw));
    const double magnitude = std::pow(10.0, exponent);
    const int digits = std::max(0, static_cast<int>(-exponent));
    for (double mantissa : {1.0, 2.0, 2.5, 5.0})
        if (mantissa * magnitude >= raw) return {mantissa * magnitude, digits + (mantissa == 2.5 ? 1 : 0)};
    return {10 * magnitude, std::max(0, digits - 1)};
}

// The main window's hours are clock hours counted from the end hour, the end
// minutes not counted, so one may come before the mean line has got there.
// A marker never stands there: it moves to the first whole hour after.
struct ShownHour {
    double time = 0;
    std::string clock;  // "2 Uhr"
};

ShownHour HourNotBefore(const CalculationResult& result, const PromilleCurve& curve, double shownHour, double crossing,
                        const FormatSettings& format) {
    const double time = curve.drinkingEnd - result.endeMin / kMinutesPerHour + Wrap24(shownHour - result.endeStd);
    if (time >= crossing - kSameTime) return {time, FloatToStr(shownHour, format) + " Uhr"};
    const double start = StartClock(result);
    const double nextHour = std::ceil(start + crossing - kSameTime);
    return {nextHour - start, IntToStr(static_cast<std::int64_t>(std::lround(Wrap24(nextHour)))) + " Uhr"};
}

// A crossing read off the clock is rounded up to the minute, so that the
// time said is never before the line got there.
double UpToTheMinute(const CalculationResult& result, double time) {
    const double start = StartClock(result);
    return std::ceil((start + time) * kMinutesPerHour - kSameTime) / kMinutesPerHour - start;
}

std::string PromilleText(double value, const FormatSettings& format) {
    return FloatToStrFixed(value, 1, format) + " ‰";
}

void AddMarkers(const CalculationResult& result, PromilleCurve& curve, const FormatSettings& format) {
    if (result.promille > kLimitOffence) {
        const ShownHour hour =
            HourNotBefore(result, curve, result.fahrtuechtigStd, *curve.mean.TimeAt(kLimitOffence), format);
        curve.markers.push_back(
            {MarkerKind::MeanEarliest, hour.time, hour.clock, "frühestens " + hour.clock + kAtMeanElimination});
    }
    const bool zeroLimit = result.alter < kZeroLimitAge;
    const double limit = zeroLimit ? 0.0 : kLimitOffence;
    if (result.promilleMax > limit) {
        const double time = UpToTheMinute(result, zeroLimit ? curve.slow.zeroTime : *curve.slow.TimeAt(limit));
        const std::string clock = ClockTextAt(result, time) + " Uhr";
        const std::string level = zeroLimit ? PromilleText(0, format) : "unter " + PromilleText(limit, format);
        curve.markers.push_back({MarkerKind::Slow, time, clock, level + " auch bei langsamem Abbau: " + clock});
    }
    if (result.promille > 0) {
        const ShownHour hour = HourNotBefore(result, curve, result.abbauStd, curve.mean.zeroTime, format);
        curve.markers.push_back(
            {MarkerKind::Eliminated, hour.time, hour.clock, "abgebaut um " + hour.clock + kAtMeanElimination});
    }
}

void AddPromilleAxis(PromilleCurve& curve, const FormatSettings& format) {
    PromilleScale scale =
        PromilleScaleTo(std::max({kLowestAxis, curve.mean.startValue * kHeadroom, curve.fast.startValue * kHeadroom,
                                  curve.slow.startValue * kHeadroom}),
                        format);
    curve.promilleEnd = scale.end;
    curve.promille = std::move(scale.ticks);
    curve.limits = std::move(scale.limits);
}

}  // namespace

PromilleScale PromilleScaleTo(double highest, const FormatSettings& format) {
    const PromilleAxis axis = NiceStep(highest);
    const int steps = static_cast<int>(std::ceil(highest / axis.step - kSameTime));
    PromilleScale scale;
    scale.end = steps * axis.step;
    for (int i = 0; i <= steps; ++i) {
        const double value = i * axis.step;
        scale.ticks.push_back({value, FloatToStrFixed(value, axis.decimals, format), {}, 0});
    }
    const std::pair<double, const char*> limits[] = {
        {kLimitImpairment, "strafbar bei Ausfallerscheinungen"},
        {kLimitOffence, "Ordnungswidrigkeit (§ 24a StVG)"},
        {kLimitAbsolute, "absolute Fahruntüchtigkeit (§ 316 StGB)"},
        {kLimitMpu, "MPU"},
    };
    for (const auto& [value, meaning] : limits)
        if (value <= scale.end + kSameTime)
            scale.limits.push_back({value, PromilleText(value, format), PromilleText(value, format) + " – " + meaning});
    return scale;
}

std::optional<double> CurveLine::TimeAt(double level) const {
    if (startValue <= level) return std::nullopt;
    return startTime + (startValue - level) / rate;
}

double CurveLine::ValueAt(double time) const { return std::max(0.0, startValue - (time - startTime) * rate); }

PromilleCurve CurveFor(const CalculationResult& result, const FormatSettings& format) {
    PromilleCurve curve;
    curve.drinkingEnd = result.trinkdauer;
    curve.mean = LineFrom(curve.drinkingEnd, result.promille, result.meanElimination);
    curve.fast = LineFrom(curve.drinkingEnd, result.promilleMin, result.fastElimination);
    curve.slow = LineFrom(curve.drinkingEnd, result.promilleMax, result.slowElimination);
    AddMarkers(result, curve, format);

    curve.timeEnd =
        std::max({kShortestAxis, curve.drinkingEnd, curve.mean.zeroTime, curve.fast.zeroTime, curve.slow.zeroTime});
    for (const CurveMarker& marker : curve.markers) curve.timeEnd = std::max(curve.timeEnd, marker.time);
    curve.days = DayAt(result, curve.timeEnd);
    curve.hours = HourTicks(result, curve.timeEnd);
    AddPromilleAxis(curve, format);

    if (result.promille <= 0)
        curve.zeroNote = result.promilleMax > 0
                             ? "Am Trinkende ist bei mittlerem Abbau kein Alkohol mehr im Blut (laut Berechnung)."
                             : "Am Trinkende ist kein Alkohol mehr im Blut (laut Berechnung).";
    return curve;
}

std::string ClockTextAt(const CalculationResult& result, double time) {
    const std::int64_t minutes = ClockMinutes(result, time);
    const std::int64_t ofDay = minutes - FloorDiv(minutes, kMinutesPerDay) * kMinutesPerDay;
    const std::int64_t minute = ofDay % 60;
    return IntToStr(ofDay / 60) + (minute < 10 ? ":0" : ":") + IntToStr(minute);
}

int DayAt(const CalculationResult& result, double time) {
    return static_cast<int>(FloorDiv(ClockMinutes(result, time), kMinutesPerDay) -
                            FloorDiv(ClockMinutes(result, 0), kMinutesPerDay));
}

std::string DayText(int day) {
    if (day <= 0) return {};
    return "+" + IntToStr(day) + (day == 1 ? " Tag" : " Tage");
}

}  // namespace pegelwart
