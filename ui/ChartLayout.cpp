/*
 * Works out the whole chart for one calculation result in one pass, before any painting.
 * ChartBuilder derives the curve from the result and format and measures text in the fonts of the
 * target device. It fixes the plot's side edges first, then places the marker labels in rows above
 * the plot, and from those rows and the legend's and notes' heights it derives the plot's top and
 * bottom. Only then are fills, grid, lines, dots and labels appended, each mapped into the plot
 * through Frame. Later steps read fields set by earlier ones, so Build's call order is fixed.
 */
#include "ui/ChartLayout.h"

#include "ui/ChartLayoutTools.h"
#include <algorithm>
#include <cmath>

namespace pegelwart {

namespace {

// Set as a pixel size in ChartFont, so text is counted in the same units as the layout.
constexpr int kTextSize = 11;
constexpr double kGap = kChartGap;
// Clock steps whose labels keep midnight labelled: each divides the day.
constexpr int kLabelSteps[] = {1, 2, 3, 4, 6, 8, 12, 24};

// Text colours, each at least 4.5:1 on white (and on the drinking period's blue).
const QColor kTextColour(0x20, 0x20, 0x20);
const QColor kLimitColour(0x59, 0x59, 0x59);
const QColor kMarkerColour(0x1f, 0x5f, 0x9f);
const QColor kSlowColour(0x8b, 0x00, 0x00);

QString Text(const std::string& text) { return QString::fromStdString(text); }

using Metrics = ChartMetrics;

// Maps curve values into the plot: time 0 to timeEnd runs left to right, promille 0 to promilleEnd
// runs bottom to top. With the plot from x 50 to 450 and timeEnd 10, time 5 lands at x 250. It
// keeps a reference to the curve, so it must not outlive the builder.
class Frame {
public:
    Frame(const QRectF& plot, const PromilleCurve& curve) : plot_(plot), curve_(curve) {}
    double X(double time) const { return plot_.left() + time / curve_.timeEnd * plot_.width(); }
    double Y(double promille) const { return plot_.bottom() - promille / curve_.promilleEnd * plot_.height(); }
    QPointF At(double time, double promille) const { return {X(time), Y(promille)}; }

private:
    QRectF plot_;
    const PromilleCurve& curve_;
};

// The return after the switch is reached only by values outside the three enumerators.
LineStyle MarkerStyle(MarkerKind kind) {
    switch (kind) {
        case MarkerKind::MeanEarliest: return LineStyle::MeanMarker;
        case MarkerKind::Slow: return LineStyle::SlowMarker;
        case MarkerKind::Eliminated: return LineStyle::EliminatedMarker;
    }
    return LineStyle::MeanMarker;
}

class ChartBuilder {
public:
    ChartBuilder(const QRectF& area, const CalculationResult& result, const FormatSettings& format,
                 const QPaintDevice* device)
        : result_(result),
          format_(format),
          curve_(CurveFor(result, format)),
          metrics_(device),
          line_(metrics_.LineHeight()) {
        layout_.area = area;
    }

    // PlaceMarkerLabels needs the side edges, PlaceVertically needs the marker rows, and
    // AddLegendAndNotes needs titleTop_ from AddHourAxis. Lines are numbered in the order they are
    // added, and labels keep those numbers as owners.
    ChartLayout Build() {
        PlaceHorizontally();
        PlaceMarkerLabels();
        PlaceVertically();
        const Frame frame(layout_.plot, curve_);
        AddHeader();
        AddDrinkingPeriod(frame);
        AddPromilleAxis(frame);
        AddHourAxis(frame);
        AddLimits(frame);
        AddCurves(frame);
        AddMarkers(frame);
        AddLegendAndNotes();
        return layout_;
    }

private:
    void Label(const QRectF& rect, const QString& text, const QColor& colour, int flags, bool bold = false,
               int owner = -1) {
        layout_.labels.push_back({rect, text, colour, bold, false, flags, owner});
    }

    // Returns the new line's index, which a label stores as its owner.
    int Line(const QLineF& line, LineStyle style) {
        layout_.lines.push_back({line, style});
        return static_cast<int>(layout_.lines.size()) - 1;
    }

    void PlaceHorizontally() {
        const PlotEdges edges = PlotEdgesIn(layout_.area, curve_.promille, curve_.hours, curve_.limits, metrics_);
        left_ = edges.left;
        right_ = edges.right;
        hourWidth_ = edges.hourWidth;
    }

    // Same horizontal mapping as Frame, but usable before the plot rectangle exists, because the
    // plot later takes left_ and right_ as its sides.
    double X(double time) const { return left_ + time / curve_.timeEnd * (right_ - left_); }

    // Each marker asks for its x and its text width, measured bold for the slow marker as
    // AddMarkers draws it. Labels may reach the area's right edge, past the plot. rows_ ends as
    // the number of rows used.
    void PlaceMarkerLabels() {
        std::vector<std::pair<double, double>> wanted;
        for (const CurveMarker& marker : curve_.markers)
            wanted.emplace_back(X(marker.time), metrics_.Width(Text(marker.text), marker.kind == MarkerKind::Slow));
        markers_ = PlaceMarkers(wanted, left_, layout_.area.right(), linesReachLabels_);
        for (const PlacedMarker& placed : markers_) rows_ = std::max(rows_, placed.row + 1);
    }

    void PlaceVertically() {
        const QRectF& area = layout_.area;
        legend_ = FlowLegend(ChartLegend(result_, curve_, format_), area.width(), metrics_);
        double notes = 0;
        for (const std::string& note : ChartNotes(curve_))
            notes += metrics_.Wrapped(Text(note), area.width(), true).height();
        const bool days = std::any_of(curve_.hours.begin(), curve_.hours.end(),
                                      [](const AxisTick& tick) { return !tick.day.empty(); });
        // Below the plot: half a y label, the hour and day rows, the axis
        // title, the legend and the notes.
        const double below = line_ / 2 + kGap + line_ * (days ? 2 : 1) + line_ + kGap + legend_.height + kGap + notes;
        // The marker rows sit between the heading line and the plot; the lowest row ends at
        // bandBottom_.
        bandBottom_ = area.top() + line_ + kGap + rows_ * line_;
        // The extra half line keeps the top value label, which is centred on its tick, clear of
        // the marker rows.
        const double top = bandBottom_ + kGap + line_ / 2;
        // When the area is too small, the bottom is held one unit below the top so the plot never
        // turns inside out.
        layout_.plot = QRectF(QPointF(left_, top), QPointF(right_, std::max(top + 1, area.bottom() - below)));
    }

    void AddHeader() {
        const QRectF& area = layout_.area;
        const QString text = metrics_.Elided(Text(ChartHeading(result_, format_)), area.width(), true);
        Label(QRectF(area.left(), area.top(), area.width(), line_), text, kTextColour, Qt::AlignLeft | Qt::AlignVCenter,
              true);
    }

    void AddDrinkingPeriod(const Frame& frame) {
        const QRectF& plot = layout_.plot;
        // Covers time 0 to the drinking end over the plot's full height.
        const QRectF period(QPointF(frame.X(0), plot.top()), QPointF(frame.X(curve_.drinkingEnd), plot.bottom()));
        layout_.fills.push_back({QPolygonF(period), FillStyle::DrinkingPeriod});
        // In the widest gap between the limit lines where the words fit.
        std::vector<double> edges{plot.top(), plot.bottom()};
        for (const LimitLine& limit : curve_.limits) edges.push_back(frame.Y(limit.value));
        std::sort(edges.begin(), edges.end());
        const double width = period.width() - 2 * kGap;
        // The long text is tried first, then the name alone. The first one that fits both the
        // period's width and the widest gap is placed; if neither fits, no label is placed.
        for (const QString& text : {QString::fromUtf8(kDrinkingPeriodName) + QStringLiteral(": ") +
                                        QString::fromUtf8(kNotCalculatedWhileDrinking),
                                    QString::fromUtf8(kDrinkingPeriodName)}) {
            if (width <= 0) return;
            const QSizeF size = metrics_.Wrapped(text, width);
            if (size.width() > width) continue;
            // Finds the widest gap between neighbouring sorted edges. With edges 0, 40, 100 and
            // 200, the gap from 100 to 200 wins, so the text starts just below 100.
            std::size_t widest = 1;
            for (std::size_t i = 2; i < edges.size(); ++i)
                if (edges[i] - edges[i - 1] > edges[widest] - edges[widest - 1]) widest = i;
            if (edges[widest] - edges[widest - 1] - 2 * kGap < size.height()) continue;
            Label(QRectF(period.left() + kGap, edges[widest - 1] + kGap, width, size.height()), text, kMarkerColour,
                  Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
            return;
        }
    }

    void AddPromilleAxis(const Frame& frame) {
        const QRectF& plot = layout_.plot;
        // Each value tick gets a full-width grid line and a label right-aligned against the plot,
        // centred on that line.
        for (const AxisTick& tick : curve_.promille) {
            const double y = frame.Y(tick.value);
            layout_.grid.emplace_back(plot.left(), y, plot.right(), y);
            const double width = metrics_.Width(Text(tick.text));
            Label(QRectF(plot.left() - kGap - width, y - line_ / 2, width, line_), Text(tick.text), kTextColour,
                  Qt::AlignRight | Qt::AlignVCenter);
        }
        const double titleWidth = metrics_.Width(QString::fromUtf8(kAxisPromille));
        // Pushed directly because it is the only rotated label. Its rectangle is one line wide and
        // as tall as the text, placed at the area's left edge and centred on the plot.
        layout_.labels.push_back({QRectF(layout_.area.left(), plot.center().y() - titleWidth / 2, line_, titleWidth),
                                  QString::fromUtf8(kAxisPromille), kTextColour, false, true, Qt::AlignCenter, -1});
        Line(QLineF(plot.bottomLeft(), plot.topLeft()), LineStyle::Axis);
    }

    // Every hour gets its tick; the labels thin out where they would touch,
    // always keeping midnight, under which the day is marked.
    void AddHourAxis(const Frame& frame) {
        const QRectF& plot = layout_.plot;
        const std::vector<AxisTick>& hours = curve_.hours;
        // Counts the clock hours between the first two ticks modulo 24, so 22 followed by 0 gives
        // 2.
        const int step = hours.size() > 1 ? (hours[1].clockHour - hours[0].clockHour + 24) % 24 : 1;
        const double spacing = hours.size() > 1 ? frame.X(hours[1].value) - frame.X(hours[0].value) : hourWidth_;
        int every = 24;
        // Takes the first label step that is a multiple of the tick step and leaves hourWidth_ +
        // kGap between labels. For example, with hourly ticks 12 apart and hourWidth_ + kGap at
        // 20, step 1 gives 12 and step 2 gives 24, so every second hour is labelled. If no step
        // fits, every stays 24 and only midnight is labelled.
        for (int candidate : kLabelSteps) {
            if (candidate % step == 0 && spacing * candidate / step >= hourWidth_ + kGap) {
                every = candidate;
                break;
            }
        }
        const double top = plot.bottom() + line_ / 2 + kGap;
        for (const AxisTick& tick : hours) {
            const double x = frame.X(tick.value);
            // Every hour gets a tick mark below the axis, labelled or not.
            Line(QLineF(x, plot.bottom(), x, plot.bottom() + kGap), LineStyle::Axis);
            if (tick.clockHour % every != 0) continue;
            Label(QRectF(x - hourWidth_ / 2, top, hourWidth_, line_), Text(tick.text), kTextColour,
                  Qt::AlignHCenter | Qt::AlignTop);
            if (!tick.day.empty())
                Label(QRectF(x - hourWidth_ / 2, top + line_, hourWidth_, line_), Text(tick.day), kTextColour,
                      Qt::AlignHCenter | Qt::AlignTop, true);
        }
        const bool days =
            std::any_of(hours.begin(), hours.end(), [](const AxisTick& tick) { return !tick.day.empty(); });
        // The axis title goes below the day row when any tick carries a day; AddLegendAndNotes
        // starts below the title.
        titleTop_ = top + line_ * (days ? 2 : 1);
        const double titleWidth = metrics_.Width(QString::fromUtf8(kAxisClock));
        Label(QRectF(plot.center().x() - titleWidth / 2, titleTop_, titleWidth, line_), QString::fromUtf8(kAxisClock),
              kTextColour, Qt::AlignCenter);
        Line(QLineF(plot.bottomLeft(), plot.bottomRight()), LineStyle::Axis);
    }

    void AddLimits(const Frame& frame) {
        const QRectF& plot = layout_.plot;
        std::vector<double> centres;
        // Centres are collected from the last limit to the first. SpreadLabels keeps each centre
        // at least one line below the one before it, so when the limits rise in value the list
        // runs from top to bottom.
        for (auto it = curve_.limits.rbegin(); it != curve_.limits.rend(); ++it) centres.push_back(frame.Y(it->value));
        centres = SpreadLabels(centres, line_, plot.top() - line_ / 2, plot.bottom());
        for (std::size_t i = 0; i < centres.size(); ++i) {
            // Index i maps back to the same limit. The line stays at the true value; only its
            // label may shift, and owner ties the label to the line.
            const LimitLine& limit = curve_.limits[curve_.limits.size() - 1 - i];
            const double y = frame.Y(limit.value);
            const int owner = Line(QLineF(plot.left(), y, plot.right(), y), LineStyle::Limit);
            Label(QRectF(plot.right() + kGap, centres[i] - line_ / 2, metrics_.Width(Text(limit.label)), line_),
                  Text(limit.label), kLimitColour, Qt::AlignLeft | Qt::AlignVCenter, false, owner);
        }
    }

    void AddCurves(const Frame& frame) {
        const auto segment = [&](const CurveLine& line) {
            return QLineF(frame.At(line.startTime, line.startValue), frame.At(line.zeroTime, 0));
        };
        // Fills the quadrilateral between the slow and fast lines, each running straight from its
        // start value down to zero.
        layout_.fills.push_back(
            {QPolygonF{frame.At(curve_.slow.startTime, curve_.slow.startValue), frame.At(curve_.slow.zeroTime, 0),
                       frame.At(curve_.fast.zeroTime, 0), frame.At(curve_.fast.startTime, curve_.fast.startValue)},
             FillStyle::RangeBand});
        Line(segment(curve_.slow), LineStyle::RangeCurve);
        Line(segment(curve_.fast), LineStyle::RangeCurve);
        Line(segment(curve_.mean), LineStyle::MeanCurve);
        // The curve starts at the drinking end; a dot shows that it does not
        // come from anywhere before.
        layout_.dots.push_back({frame.At(curve_.mean.startTime, curve_.mean.startValue), DotStyle::CurveStart});
    }

    void AddMarkers(const Frame& frame) {
        for (std::size_t i = 0; i < curve_.markers.size(); ++i) {
            const CurveMarker& marker = curve_.markers[i];
            const PlacedMarker& placed = markers_[i];
            // Row 0 ends at bandBottom_, and each further row sits one line higher.
            const double rowTop = bandBottom_ - (placed.row + 1) * line_;
            const double x = frame.X(marker.time);
            const bool slow = marker.kind == MarkerKind::Slow;
            // When PlaceMarkers found a fitting placement, the line reaches the middle of its
            // label's row. In the stacked fallback it stops at the plot's top, so it crosses no
            // label.
            const double top = linesReachLabels_ ? rowTop + line_ / 2 : layout_.plot.top();
            const int owner = Line(QLineF(x, layout_.plot.bottom(), x, top), MarkerStyle(marker.kind));
            Label(QRectF(placed.left, rowTop, placed.right - placed.left, line_), Text(marker.text),
                  slow ? kSlowColour : kMarkerColour, Qt::AlignLeft | Qt::AlignVCenter, slow, owner);
        }
    }

    void AddLegendAndNotes() {
        const QRectF& area = layout_.area;
        const QPointF origin(area.left(), titleTop_ + line_ + kGap);
        // Rebuilt from the same inputs as in PlaceVertically, so the entries pair by index with
        // legend_.items.
        const std::vector<LegendEntry> entries = ChartLegend(result_, curve_, format_);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // The flowed rectangles are relative to (0, 0) and are moved here to sit below the
            // axis title.
            const auto& [swatch, text] = legend_.items[i];
            layout_.legend.push_back({swatch.translated(origin), entries[i].swatch});
            Label(text.translated(origin), Text(entries[i].text), kTextColour,
                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        }
        double y = origin.y() + legend_.height + kGap;
        // Notes are measured the same way as when the space below the plot was reserved, so they
        // fill that space exactly.
        for (const std::string& note : ChartNotes(curve_)) {
            const QSizeF size = metrics_.Wrapped(Text(note), area.width(), true);
            Label(QRectF(area.left(), y, area.width(), size.height()), Text(note), kTextColour,
                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, true);
            y += size.height();
        }
    }

    const CalculationResult& result_;
    const FormatSettings& format_;
    const PromilleCurve curve_;
    const Metrics metrics_;
    const double line_;
    ChartLayout layout_;
    double left_ = 0;
    double right_ = 0;
    double hourWidth_ = 0;
    std::vector<PlacedMarker> markers_;
    bool linesReachLabels_ = true;
    int rows_ = 0;
    double bandBottom_ = 0;
    double titleTop_ = 0;
    LegendFlow legend_;
};

}  // namespace

// Both weights share one family and pixel size, and ChartMetrics measures with these same fonts.
QFont ChartFont(bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(kTextSize);
    font.setBold(bold);
    return font;
}

// Each call builds a fresh layout; nothing is kept between calls.
ChartLayout LayoutChart(const QRectF& area, const CalculationResult& result, const FormatSettings& format,
                        const QPaintDevice* device) {
    return ChartBuilder(area, result, format, device).Build();
}

}  // namespace pegelwart
