/*
 * Turns a back-calculation's input and result, and optionally a drinks calculation with its check,
 * into a BackCalcChart of plain numbers whose x values are hours from the axis start. ChartFor
 * first places the time axis, which sets timeEnd and the hour ticks. It then sets the measured
 * point and adds the minimum and maximum lines only when the result stands. After that come the
 * marks, the calculation's two range lines, the y scale and the legend. Later steps read fields
 * that earlier steps set, so the order of calls in ChartFor matters.
 */
#include "backcalc/BackCalcChart.h"

#include <algorithm>
#include <cmath>

#include "backcalc/BackCalcTexts.h"
#include "form/FormTexts.h"
#include "platform/NumberText.h"

namespace pegelwart {

namespace {

constexpr std::int64_t kMargin = 15;  // minutes before the first and after the last time
// Longest axis: a day and the two hours before it, with room.
constexpr std::int64_t kLongestAxis = 28 * 60;
// Every offset in use is a multiple of a quarter of an hour.
constexpr std::int64_t kOffsetStep = 15;
// Factor applied to the highest plotted value before the y scale is chosen.
constexpr double kHeadroom = 1.05;
// Lowest top, in per mille, the y scale is fitted to, even when every plotted value lies below it.
constexpr double kLowestAxis = 0.6;

// Rounds towards negative infinity for a positive step, unlike plain integer division:
// FloorTo(125, 60) is 120 and FloorTo(-5, 60) is -60, not 0.
std::int64_t FloorTo(std::int64_t value, std::int64_t step) {
    return value >= 0 ? value / step * step : -((-value + step - 1) / step) * step;
}

// Maps moments to x values in hours from startUtc. It holds offsetAt by reference, so it must not
// outlive the function object it was built from; ChartFor's Axis uses the caller's offsetAt.
class Axis {
public:
    Axis(std::int64_t startUtc, const UtcOffsetAt& offsetAt) : startUtc_(startUtc), offsetAt_(offsetAt) {}
    double At(const WallTime& time) const { return static_cast<double>(time.Utc() - startUtc_) / 60.0; }
    double AtUtc(std::int64_t utc) const { return static_cast<double>(utc - startUtc_) / 60.0; }
    // Each UTC minute gets the offset in force at that minute, so wall times stay right across a
    // change of offset within the axis.
    WallTime Wall(std::int64_t utc) const {
        const int offset = offsetAt_(utc);
        return {utc + offset, offset};
    }

private:
    std::int64_t startUtc_;
    const UtcOffsetAt& offsetAt_;
};

// The whole wall-clock hour at or before (`up` false) or after `utc`, as UTC.
std::int64_t WholeHour(std::int64_t utc, bool up, const UtcOffsetAt& offsetAt) {
    // Rounds in wall-clock minutes and converts back with the same offset: a wall time of 10:10
    // gives 10:00 down or 11:00 up, as UTC; an exact whole hour comes back unchanged either way.
    const int offset = offsetAt(utc);
    std::int64_t wall = FloorTo(utc + offset, 60);
    if (up && wall < utc + offset) wall += 60;
    return wall - offset;
}

// Walks the axis in quarter-hour UTC steps rather than hour steps. The start and every offset are
// multiples of 15 minutes, so each moment the wall clock reads a whole hour falls on a step, even
// where the offset changes. At midnight the first six characters of DateText are added as the
// tick's date.
std::vector<AxisTick> HourTicks(std::int64_t startUtc, std::int64_t endUtc, const Axis& axis) {
    std::vector<AxisTick> ticks;
    for (std::int64_t utc = startUtc; utc <= endUtc; utc += kOffsetStep) {
        const WallTime wall = axis.Wall(utc);
        // Minutes since that day's wall-clock midnight: 1:30 gives 90 and is skipped, 2:00 gives
        // 120 and becomes hour 2.
        const std::int64_t ofDay = wall.minutes - DayNumber(wall) * 24 * 60;
        if (ofDay % 60 != 0) continue;
        const auto hour = static_cast<int>(ofDay / 60);
        ticks.push_back({axis.AtUtc(utc), IntToStr(hour) + " Uhr", hour == 0 ? DateText(wall).substr(0, 6) : "", hour});
    }
    return ticks;
}

// One of the calculation's lines from its drinking end on, cut to the axis:
// straight down to 0, then along it.
std::vector<ChartPoint> CalculationLine(double endTime, double startValue, double rate, double timeEnd) {
    // With a rate of 0 or less no crossing is computed; the zero time is the end itself, so the
    // check below adds no point. Example: end 1,0, start 1,2 ‰ and rate 0,15 ‰/h put zero at 9,0,
    // added only inside the axis.
    const CurveLine line{endTime, startValue, rate, rate > 0 ? endTime + startValue / rate : endTime};
    // A drinking end before the axis start is clipped to x = 0.
    const double from = std::max(0.0, endTime);
    std::vector<ChartPoint> points{{from, line.ValueAt(from)}};
    if (line.zeroTime > from && line.zeroTime < timeEnd) points.push_back({line.zeroTime, 0});
    points.push_back({timeEnd, line.ValueAt(timeEnd)});
    return points;
}

// Adds the date in parentheses only when the moment falls on another day than the sample.
std::string Mark(const char* what, const WallTime& time, const WallTime& sample) {
    return std::string(what) + " " + ClockText(time) + " Uhr" +
           (DayNumber(time) == DayNumber(sample) ? "" : " (" + DateText(time) + ")");
}

// The time axis: whole hours around every time the chart shows (the
// calculation's drinking end too, when given), two hours long at least and
// no longer than kLongestAxis; sets the chart's end and hours.
Axis PlaceTimeAxis(const BackCalcInput& input, const WallTime* calculationEnd, const UtcOffsetAt& offsetAt,
                   BackCalcChart& chart) {
    std::vector<std::int64_t> times{input.sample.Utc(), input.event.Utc()};
    if (input.drinkingEnd) times.push_back(input.drinkingEnd->Utc());
    if (calculationEnd) times.push_back(calculationEnd->Utc());
    const std::int64_t last = *std::max_element(times.begin(), times.end());
    // The earliest time is pulled to at most kLongestAxis before the latest, so a long span loses
    // its early part instead of stretching the axis.
    const std::int64_t first = std::max(*std::min_element(times.begin(), times.end()), last - kLongestAxis);
    // Header example: times 23:00, 0:45 and 2:10 give 22:45 rounded down to 22 Uhr and 2:25
    // rounded up to 3 Uhr, so timeEnd is 5,0.
    const std::int64_t startUtc = WholeHour(first - kMargin, false, offsetAt);
    // Keeps at least two hours: with all times at 10:30 the rounding gives 10:00 to 11:00, widened
    // here to 12:00.
    const std::int64_t endUtc = std::max(WholeHour(last + kMargin, true, offsetAt), startUtc + 120);
    const Axis axis(startUtc, offsetAt);
    // timeEnd is set here, before AddValueLines and CalculationLine read it.
    chart.timeEnd = axis.AtUtc(endUtc);
    chart.hours = HourTicks(startUtc, endUtc, axis);
    return axis;
}

// Adds the event's date only when it falls on another day than the sample.
std::string Heading(const BackCalcInput& input, const FormatSettings& format) {
    return "Rückrechnung: Messwert " + HundredthsText(input.measured, format) + " um " +
           ClockAndDateText(input.sample) + " auf die Tat um " + ClockText(input.event) + " Uhr" +
           (DayNumber(input.event) == DayNumber(input.sample) ? "" : " am " + DateText(input.event));
}

// The two hours without back-calculation and both values' lines, back from
// the sample to the event at `event`.
void AddValueLines(const BackCalcResult& result, double event, const Axis& axis, BackCalcChart& chart) {
    // Reads chart.measured, which ChartFor sets before calling. ChartFor calls this only when the
    // result stands, so minimum and maximum hold values.
    const double measured = chart.measured.promille;
    // Close of the window after drinking in which the minimum counts nothing. In the header's
    // example the assumed end equals the event at 2,75, giving 4,75.
    const double absorbed = axis.At(result.drinkingEnd) + kAbsorptionMinutes / 60.0;
    // The window is clipped to the axis and dropped when nothing of it is left on it.
    chart.noBackCalculation =
        std::make_pair(std::max(0.0, axis.At(result.drinkingEnd)), std::min(chart.timeEnd, absorbed));
    if (chart.noBackCalculation->second <= chart.noBackCalculation->first) chart.noBackCalculation.reset();
    // Back from the sample: rising where it counts, flat in the two hours.
    chart.minimumLine.push_back(chart.measured);
    // Going back from the sample, the line rises by 0,1 ‰ an hour only until the later of the
    // event and the window's close, then stays flat to the event. In the header's example the
    // window closes after the sample, so the line is flat at 0,92.
    if (absorbed < chart.measured.time) {
        const double from = std::max(event, absorbed);
        chart.minimumLine.push_back({from, measured + 0.1 * (chart.measured.time - from)});
    }
    // The event point takes the result's rounded-down hundredths, while the point before it is
    // unrounded.
    chart.minimumLine.push_back({event, *result.minimum / 100.0});
    // The line jumps by the one-time 0,2 ‰ at the sample, then rises to the maximum at the event.
    // For example, 85 minutes at one hundredth per 3 round up to 29, and 0,92 + 0,29 + 0,2 gives
    // 1,41.
    chart.maximumLine = {chart.measured, {chart.measured.time, measured + 0.2}, {event, *result.maximum / 100.0}};
}

// The end of drinking (when known, not assumed and before the event), the
// event with the values and the sample, in time order.
void AddMarks(const BackCalcInput& input, const BackCalcResult& result, double event, const Axis& axis,
              const FormatSettings& format, BackCalcChart& chart) {
    // A drinking end is marked only when it was entered, is not the event itself and lies on the
    // axis. An end before the start, possible after a long span was cut, gets no mark.
    if (input.drinkingEnd && !(result.endAssumed) && MinutesBetween(*input.drinkingEnd, input.event) != 0 &&
        axis.At(*input.drinkingEnd) >= 0)
        chart.marks.push_back(
            {MarkKind::DrinkingEnd, axis.At(*input.drinkingEnd), Mark(kDrinkingEnd, *input.drinkingEnd, input.sample)});
    std::string eventText = Mark(kEventName, input.event, input.sample);
    if (result.Stands())
        eventText += ": mindestens " + HundredthsText(*result.minimum, format) + ", höchstens " +
                     HundredthsText(*result.maximum, format);
    chart.marks.push_back({MarkKind::Event, event, eventText});
    chart.marks.push_back(
        {MarkKind::Sample, chart.measured.time,
         Mark(kSampleName, input.sample, input.sample) + ": " + HundredthsText(input.measured, format)});
    // stable_sort keeps insertion order for equal times, so an event at the sample's moment stays
    // before the sample.
    std::stable_sort(chart.marks.begin(), chart.marks.end(),
                     [](const ChartMark& a, const ChartMark& b) { return a.time < b.time; });
}

// `calculation` and `check` are given together, when the chart shows the
// calculation's range.
std::vector<LegendEntry> Legend(const BackCalcChart& chart, bool values, const CalculationResult* calculation,
                                const DrinksCheck* check, const FormatSettings& format) {
    // The entries follow what is drawn: the window entry only when it survived clipping, the range
    // band only with a calculation, then one entry per limit of the already chosen scale.
    std::vector<LegendEntry> legend;
    legend.push_back({LegendSwatch::MeasuredPoint, kMeasuredName});
    if (values) {
        legend.push_back({LegendSwatch::MinimumLine, "Mindestwert: " + FloatToStrFixed(0.1, 1, format) +
                                                         " ‰ je Stunde, nicht in den zwei Stunden nach "
                                                         "Trinkende"});
        legend.push_back({LegendSwatch::MaximumLine, "Höchstwert: " + FloatToStrFixed(0.2, 1, format) +
                                                         " ‰ je Stunde und einmalig " +
                                                         FloatToStrFixed(0.2, 1, format) + " ‰"});
        if (chart.noBackCalculation)
            legend.push_back(
                {LegendSwatch::NoBackCalculation,
                 "zwei Stunden nach Trinkende: " + std::string(kNoBackCalculationText) + " für den Mindestwert"});
    }
    if (calculation != nullptr && check != nullptr)
        legend.push_back({LegendSwatch::RangeBand,
                          "Bereich der Berechnung (" + FloatToStrFixed(calculation->fastElimination, 2, format) + "–" +
                              FloatToStrFixed(calculation->slowElimination, 2, format) + " ‰/h ab ihrem Trinkende " +
                              ClockText(check->drinkingEnd) + " Uhr)"});
    for (const LimitLine& limit : chart.scale.limits) legend.push_back({LegendSwatch::LimitLine, limit.meaning});
    return legend;
}

}  // namespace

BackCalcChart ChartFor(const BackCalcInput& input, const BackCalcResult& result, const CalculationResult* calculation,
                       const DrinksCheck* check, const FormatSettings& format, const UtcOffsetAt& offsetAt) {
    BackCalcChart chart;
    const bool values = result.Stands();
    const bool compared = calculation != nullptr && check != nullptr;
    // The calculation's drinking end widens the axis only when it is compared, so its range lines
    // start on the axis where the span allows.
    const Axis axis = PlaceTimeAxis(input, compared ? &check->drinkingEnd : nullptr, offsetAt, chart);

    // Input comes in hundredths and the chart is in per mille: 92 becomes 0,92.
    const double measured = input.measured / 100.0;
    chart.measured = {axis.At(input.sample), measured};
    chart.heading = Heading(input, format);

    const double event = axis.At(input.event);
    double highest = std::max(kLowestAxis, measured);
    if (values) {
        AddValueLines(result, event, axis, chart);
        highest = std::max(highest, *result.maximum / 100.0);
    }
    AddMarks(input, result, event, axis, format, chart);

    if (compared) {
        const double end = axis.At(check->drinkingEnd);
        chart.rangeUpper = CalculationLine(end, calculation->promilleMax, calculation->slowElimination, chart.timeEnd);
        chart.rangeLower = CalculationLine(end, calculation->promilleMin, calculation->fastElimination, chart.timeEnd);
        // The upper range line's first point, at its drinking end or the axis start.
        highest = std::max(highest, chart.rangeUpper.front().promille);
    }
    // With 1,41 as the highest value, the scale is asked to reach 1,4805.
    chart.scale = PromilleScaleTo(highest * kHeadroom, format);
    // Runs after the scale is set, since the legend lists the scale's limits.
    chart.legend = Legend(chart, values, calculation, check, format);
    chart.notes.emplace_back(kNoviceNote);
    return chart;
}

}  // namespace pegelwart
