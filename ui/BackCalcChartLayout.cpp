/*
 * Turns a back-calculation chart into a ChartLayout of placed labels, lines, fills, dots and
 * legend swatches inside an area, measuring text with the device's font metrics. A Builder runs
 * fixed steps. First come the plot's side edges, then the marker labels in rows above the plot,
 * then the plot's top and bottom from what must fit around it. Only then can X and Y map values to
 * pixels, so the drawing steps follow. Later steps read earlier results: the free-room search
 * checks every line and label already added, and the legend hangs under the clock title.
 */
#include "ui/BackCalcChartLayout.h"

#include <algorithm>
#include <cmath>

#include "ui/ChartLayoutTools.h"

namespace pegelwart {

namespace {

constexpr double kGap = kChartGap;
// Clock steps whose labels keep midnight labelled: each divides the day.
constexpr int kLabelSteps[] = {1, 2, 3, 4, 6, 8, 12, 24};

// Text colours, each at least 4.5:1 on white and on the grey of the two hours.
const QColor kTextColour(0x20, 0x20, 0x20);
const QColor kLimitColour(0x59, 0x59, 0x59);
const QColor kMarkColour(0x1f, 0x5f, 0x9f);

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Falls back to the event style for any value outside the three kinds that the switch names.
LineStyle MarkStyle(MarkKind kind) {
    switch (kind) {
        case MarkKind::DrinkingEnd: return LineStyle::DrinkingEndMarker;
        case MarkKind::Event: return LineStyle::EventMarker;
        case MarkKind::Sample: return LineStyle::SampleMarker;
    }
    return LineStyle::EventMarker;
}

// Each step appends to layout_ or sets members that later steps read, so one Builder yields one
// layout and Build is called once.
class Builder {
public:
    // line_ is read from metrics_ in the initialiser list, which works only because metrics_ is
    // declared before line_.
    Builder(const QRectF& area, const BackCalcChart& chart, const QPaintDevice* device)
        : chart_(chart), metrics_(device), line_(metrics_.LineHeight()) {
        layout_.area = area;
    }

    ChartLayout Build() {
        // Horizontal edges come first because the marker label rows need pixel x positions, and
        // the number of rows decides where the plot may begin.
        PlaceHorizontally();
        PlaceMarkLabels();
        PlaceVertically();
        AddHeading();
        AddFills();
        AddPromilleAxis();
        AddHourAxis();
        AddLimits();
        AddLines();
        AddMarks();
        AddNoBackCalculationLabel();
        AddLegendAndNotes();
        return layout_;
    }

private:
    // Valid only after PlaceVertically has set the plot. With a left edge of 50, a width of 400
    // and a timeEnd of 12, time 3 lands at 50 + 3/12 × 400 = 150.
    double X(double time) const { return layout_.plot.left() + time / chart_.timeEnd * layout_.plot.width(); }
    // Promille 0 sits on the plot's bottom and scale.end on its top, because screen y grows
    // downward.
    double Y(double promille) const {
        return layout_.plot.bottom() - promille / chart_.scale.end * layout_.plot.height();
    }
    QPointF At(const ChartPoint& point) const { return {X(point.time), Y(point.promille)}; }

    void Label(const QRectF& rect, const QString& text, const QColor& colour, int flags, bool bold = false,
               int owner = -1) {
        layout_.labels.push_back({rect, text, colour, bold, false, flags, owner});
    }

    // The returned index is what labels store as their owner, which ties a label to its line.
    int Line(const QLineF& line, LineStyle style) {
        layout_.lines.push_back({line, style});
        return static_cast<int>(layout_.lines.size()) - 1;
    }

    void Polyline(const std::vector<ChartPoint>& points, LineStyle style) {
        // n points give n − 1 segments, so fewer than two points draw nothing.
        for (std::size_t i = 1; i < points.size(); ++i) Line(QLineF(At(points[i - 1]), At(points[i])), style);
    }

    void PlaceHorizontally() {
        const PlotEdges edges =
            PlotEdgesIn(layout_.area, chart_.scale.ticks, chart_.hours, chart_.scale.limits, metrics_);
        left_ = edges.left;
        right_ = edges.right;
        hourWidth_ = edges.hourWidth;
    }

    // Uses the same mapping as X, but on the edges from PlaceHorizontally, because marker labels
    // are placed before the plot rectangle exists.
    double PlotX(double time) const { return left_ + time / chart_.timeEnd * (right_ - left_); }

    void PlaceMarkLabels() {
        std::vector<std::pair<double, double>> wanted;
        for (const ChartMark& mark : chart_.marks)
            wanted.emplace_back(PlotX(mark.time), metrics_.Width(Text(mark.text), mark.kind == MarkKind::Event));
        marks_ = PlaceMarkers(wanted, layout_.area.left(), layout_.area.right(), linesReachLabels_);
        // rows_ becomes the highest row used plus one, or stays 0 when there are no marks.
        for (const PlacedMarker& placed : marks_) rows_ = std::max(rows_, placed.row + 1);
    }

    void PlaceVertically() {
        const QRectF& area = layout_.area;
        legend_ = FlowLegend(chart_.legend, area.width(), metrics_);
        double notes = 0;
        for (const std::string& note : chart_.notes) notes += metrics_.Wrapped(Text(note), area.width(), true).height();
        days_ = std::any_of(chart_.hours.begin(), chart_.hours.end(),
                            [](const AxisTick& tick) { return !tick.day.empty(); });
        const double below = line_ / 2 + kGap + line_ * (days_ ? 2 : 1) + line_ + kGap + legend_.height + kGap + notes;
        // The marker band starts under the heading and its gap and grows by one line per row.
        bandBottom_ = area.top() + line_ + kGap + rows_ * line_;
        // The extra half line lets the top tick label, which is centred on its grid line, clear
        // the band.
        const double top = bandBottom_ + kGap + line_ / 2;
        // The bottom is kept at least 1 pixel under the top, so the plot never gets zero or
        // negative height in a small area.
        layout_.plot = QRectF(QPointF(left_, top), QPointF(right_, std::max(top + 1, area.bottom() - below)));
    }

    void AddHeading() {
        const QRectF& area = layout_.area;
        // The heading is cut to the area's width rather than wrapped, so it keeps to the single
        // line reserved for it.
        Label(QRectF(area.left(), area.top(), area.width(), line_),
              metrics_.Elided(Text(chart_.heading), area.width(), true), kTextColour, Qt::AlignLeft | Qt::AlignVCenter,
              true);
    }

    void AddFills() {
        const QRectF& plot = layout_.plot;
        if (chart_.noBackCalculation) {
            // The period without back-calculation becomes a column over the plot's full height,
            // which is kept for AddNoBackCalculationLabel.
            noBackCalculation_ = QRectF(QPointF(X(chart_.noBackCalculation->first), plot.top()),
                                        QPointF(X(chart_.noBackCalculation->second), plot.bottom()));
            layout_.fills.push_back({QPolygonF(noBackCalculation_), FillStyle::NoBackCalculation});
        }
        if (!chart_.rangeUpper.empty()) {
            QPolygonF range;
            for (const ChartPoint& point : chart_.rangeUpper) range << At(point);
            // Lower points are added in reverse after the upper ones, so the outline goes round
            // the band once instead of crossing itself.
            for (auto it = chart_.rangeLower.rbegin(); it != chart_.rangeLower.rend(); ++it) range << At(*it);
            layout_.fills.push_back({range, FillStyle::RangeBand});
        }
    }

    void AddPromilleAxis() {
        const QRectF& plot = layout_.plot;
        for (const AxisTick& tick : chart_.scale.ticks) {
            const double y = Y(tick.value);
            layout_.grid.emplace_back(plot.left(), y, plot.right(), y);
            const double width = metrics_.Width(Text(tick.text));
            // Each tick label ends kGap to the left of the plot and is centred on its grid line.
            Label(QRectF(plot.left() - kGap - width, y - line_ / 2, width, line_), Text(tick.text), kTextColour,
                  Qt::AlignRight | Qt::AlignVCenter);
        }
        const QString title = QString::fromUtf8(kAxisPromille);
        const double titleWidth = metrics_.Width(title);
        // The axis title gets a rect one line wide and as tall as its text is long, centred on the
        // plot's height at the area's left edge.
        layout_.labels.push_back({QRectF(layout_.area.left(), plot.center().y() - titleWidth / 2, line_, titleWidth),
                                  title, kTextColour, false, true, Qt::AlignCenter, -1});
        Line(QLineF(plot.bottomLeft(), plot.topLeft()), LineStyle::Axis);
    }

    // Every hour gets its tick; the labels thin out where they would touch,
    // always keeping midnight, under which the date stands.
    void AddHourAxis() {
        const QRectF& plot = layout_.plot;
        const std::vector<AxisTick>& hours = chart_.hours;
        // spacing is the pixel distance between neighbouring hour ticks, or the label width when
        // there is only one tick.
        const double spacing = hours.size() > 1 ? X(hours[1].value) - X(hours[0].value) : hourWidth_;
        int every = 24;
        // The smallest step that leaves a label width plus a gap between labels wins; otherwise
        // every 24th hour is labelled. For example, with spacing 10, width 30 and gap 4, at least
        // 34 is needed, so step 4 (40) is picked.
        for (int candidate : kLabelSteps) {
            if (spacing * candidate >= hourWidth_ + kGap) {
                every = candidate;
                break;
            }
        }
        const double top = plot.bottom() + line_ / 2 + kGap;
        double lastRight = -1e9;
        for (const AxisTick& tick : hours) {
            const double x = X(tick.value);
            Line(QLineF(x, plot.bottom(), x, plot.bottom() + kGap), LineStyle::Axis);
            // An hour that comes twice (the clock put back) keeps one label.
            if (tick.clockHour % every != 0 || x - hourWidth_ / 2 < lastRight + kGap) continue;
            // Clock hour 0 passes every step, so midnight is labelled unless an earlier label
            // already reaches into its place.
            lastRight = x + hourWidth_ / 2;
            Label(QRectF(x - hourWidth_ / 2, top, hourWidth_, line_), Text(tick.text), kTextColour,
                  Qt::AlignHCenter | Qt::AlignTop);
            if (!tick.day.empty())
                Label(QRectF(x - hourWidth_ / 2, top + line_, hourWidth_, line_), Text(tick.day), kTextColour,
                      Qt::AlignHCenter | Qt::AlignTop, true);
        }
        // The legend later starts from titleTop_, so AddLegendAndNotes has to run after this step.
        titleTop_ = top + line_ * (days_ ? 2 : 1);
        const QString title = QString::fromUtf8(kAxisClock);
        const double titleWidth = metrics_.Width(title);
        Label(QRectF(plot.center().x() - titleWidth / 2, titleTop_, titleWidth, line_), title, kTextColour,
              Qt::AlignCenter);
        Line(QLineF(plot.bottomLeft(), plot.bottomRight()), LineStyle::Axis);
    }

    void AddLimits() {
        const QRectF& plot = layout_.plot;
        const std::vector<LimitLine>& limits = chart_.scale.limits;
        std::vector<double> centres;
        // Centres are taken from the last limit to the first, and index i below maps back to
        // limits[size − 1 − i], so each spread centre meets its own limit.
        for (auto it = limits.rbegin(); it != limits.rend(); ++it) centres.push_back(Y(it->value));
        // SpreadLabels keeps the centres at least a line apart, between half a line above the plot
        // and the plot's bottom.
        centres = SpreadLabels(centres, line_, plot.top() - line_ / 2, plot.bottom());
        for (std::size_t i = 0; i < centres.size(); ++i) {
            const LimitLine& limit = limits[limits.size() - 1 - i];
            const double y = Y(limit.value);
            const int owner = Line(QLineF(plot.left(), y, plot.right(), y), LineStyle::Limit);
            Label(QRectF(plot.right() + kGap, centres[i] - line_ / 2, metrics_.Width(Text(limit.label)), line_),
                  Text(limit.label), kLimitColour, Qt::AlignLeft | Qt::AlignVCenter, false, owner);
        }
    }

    void AddLines() {
        Polyline(chart_.rangeUpper, LineStyle::RangeCurve);
        Polyline(chart_.rangeLower, LineStyle::RangeCurve);
        Polyline(chart_.maximumLine, LineStyle::MaximumLine);
        Polyline(chart_.minimumLine, LineStyle::MinimumLine);
        // The maximum and minimum lines each end in a dot at their last point, and the measured
        // value always gets its dot.
        if (!chart_.maximumLine.empty()) layout_.dots.push_back({At(chart_.maximumLine.back()), DotStyle::Maximum});
        if (!chart_.minimumLine.empty()) layout_.dots.push_back({At(chart_.minimumLine.back()), DotStyle::Minimum});
        layout_.dots.push_back({At(chart_.measured), DotStyle::Measured});
    }

    void AddMarks() {
        for (std::size_t i = 0; i < chart_.marks.size(); ++i) {
            const ChartMark& mark = chart_.marks[i];
            // marks_ is indexed in step with chart_.marks, since it was placed from them in the
            // same order.
            const PlacedMarker& placed = marks_[i];
            // Row 0 lies directly above bandBottom_, and row r lies r + 1 line heights above it.
            const double rowTop = bandBottom_ - (placed.row + 1) * line_;
            // When linesReachLabels_ holds, a mark's line runs up to the middle of its label row;
            // otherwise it stops at the plot's top.
            const double top = linesReachLabels_ ? rowTop + line_ / 2 : layout_.plot.top();
            const int owner =
                Line(QLineF(X(mark.time), layout_.plot.bottom(), X(mark.time), top), MarkStyle(mark.kind));
            Label(QRectF(placed.left, rowTop, placed.right - placed.left, line_), Text(mark.text),
                  mark.kind == MarkKind::Event ? kTextColour : kMarkColour, Qt::AlignLeft | Qt::AlignVCenter,
                  mark.kind == MarkKind::Event, owner);
        }
    }

    // A rect counts as free only when no line added so far crosses it and no label added so far
    // overlaps it.
    bool Free(const QRectF& rect) const {
        for (const ChartLine& line : layout_.lines)
            if (CrossesRect(line.line, rect)) return false;
        for (const ChartLabel& label : layout_.labels)
            if (label.rect.intersects(rect)) return false;
        return true;
    }

    // In the shaded column, between the lines that cross it: the first room
    // from the top where the words fit, on one line or wrapped.
    void AddNoBackCalculationLabel() {
        if (noBackCalculation_.isEmpty()) return;
        const double left = noBackCalculation_.left();
        const double right = noBackCalculation_.right();
        std::vector<double> edges{left, right};
        // The vertical lines that run through it (the ticks stay below).
        for (const ChartLine& line : layout_.lines)
            if (line.line.x1() == line.line.x2() && line.line.x1() > left && line.line.x1() < right &&
                std::min(line.line.y1(), line.line.y2()) < noBackCalculation_.bottom())
                edges.push_back(line.line.x1());
        // Once sorted, neighbouring edges bound the gaps between lines, and the gaps are tried
        // from left to right.
        std::sort(edges.begin(), edges.end());
        const QString text = QString::fromUtf8(kNoBackCalculationText);
        const double step = 2;
        for (std::size_t i = 1; i < edges.size(); ++i) {
            // kGap is kept free on both sides of each gap, and a gap is skipped when it is too
            // narrow or when the wrapped text is still wider than it.
            const double width = edges[i] - edges[i - 1] - 2 * kGap;
            if (width <= 0) continue;
            const QSizeF size = metrics_.Wrapped(text, width);
            if (size.width() > width) continue;
            // The search moves down 2 pixels at a time and takes the first free rect; if no gap
            // has one, no label is added.
            for (double y = noBackCalculation_.top() + kGap; y + size.height() <= noBackCalculation_.bottom() - kGap;
                 y += step) {
                const QRectF rect(edges[i - 1] + kGap, y, width, size.height());
                if (!Free(rect)) continue;
                Label(rect, text, kTextColour, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
                return;
            }
        }
    }

    void AddLegendAndNotes() {
        const QRectF& area = layout_.area;
        // FlowLegend's rects are relative to (0,0) and are moved here, just under the clock axis
        // title.
        const QPointF origin(area.left(), titleTop_ + line_ + kGap);
        for (std::size_t i = 0; i < chart_.legend.size(); ++i) {
            const auto& [swatch, text] = legend_.items[i];
            layout_.legend.push_back({swatch.translated(origin), chart_.legend[i].swatch});
            Label(text.translated(origin), Text(chart_.legend[i].text), kTextColour,
                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        }
        // Notes follow the legend; each is bold, wrapped at the area's width and stacked by its
        // measured height.
        double y = origin.y() + legend_.height + kGap;
        for (const std::string& note : chart_.notes) {
            const QSizeF size = metrics_.Wrapped(Text(note), area.width(), true);
            Label(QRectF(area.left(), y, area.width(), size.height()), Text(note), kTextColour,
                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, true);
            y += size.height();
        }
    }

    const BackCalcChart& chart_;
    const ChartMetrics metrics_;
    const double line_;
    ChartLayout layout_;
    double left_ = 0;
    double right_ = 0;
    double hourWidth_ = 0;
    std::vector<PlacedMarker> marks_;
    bool linesReachLabels_ = true;
    int rows_ = 0;
    bool days_ = false;
    // This is the lower edge of the marker label band, from which the label rows count upward.
    double bandBottom_ = 0;
    double titleTop_ = 0;
    // Stays empty when the chart has no such period, which makes AddNoBackCalculationLabel return
    // at once.
    QRectF noBackCalculation_;
    LegendFlow legend_;
};

}  // namespace

// The device supplies the font metrics, and since the Builder is a temporary, chart only has to
// outlive this call.
ChartLayout LayoutBackCalcChart(const QRectF& area, const BackCalcChart& chart, const QPaintDevice* device) {
    return Builder(area, chart, device).Build();
}

}  // namespace pegelwart
