/*
 * Provides measuring and placing helpers for the chart layout. ChartMetrics gives text sizes,
 * rounded up, in the chart fonts of a given paint device. The free functions place marker labels
 * in rows, flow the legend, find the plot's side edges, spread labels vertically and test whether
 * a line crosses a rectangle, keeping kChartGap between parts.
 */
#include "ui/ChartLayoutTools.h"

#include <algorithm>
#include <cmath>

#include "ui/ChartLayout.h"

namespace pegelwart {

namespace {

constexpr double kGap = kChartGap;

// Labels closer than kGap count as overlapping.
bool Overlaps(const PlacedMarker& one, const PlacedMarker& other) {
    return one.left < other.right + kGap && other.left < one.right + kGap;
}

bool Covers(const PlacedMarker& label, double x) { return x > label.left - kGap && x < label.right + kGap; }

// A marker's line runs from the plot up to its label, so it must not pass
// through a label in a row below, and labels in one row must not touch.
bool Fits(const std::vector<PlacedMarker>& placed) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // Its own line reaches it at its side, never through it.
        if (placed[i].x > placed[i].left && placed[i].x < placed[i].right) return false;
        for (std::size_t j = 0; j < placed.size(); ++j) {
            if (i == j) continue;
            if (placed[i].row == placed[j].row && Overlaps(placed[i], placed[j])) return false;
            // Lines rise from below the rows, so the line of a higher row must miss every label in
            // a lower row.
            if (placed[j].row < placed[i].row && Covers(placed[j], placed[i].x)) return false;
        }
    }
    return true;
}

}  // namespace

ChartMetrics::ChartMetrics(const QPaintDevice* device)
    : regular_(ChartFont(), device), bold_(ChartFont(true), device) {}

// Both weights use the bold height, so regular and bold text share one line height.
double ChartMetrics::LineHeight() const { return std::ceil(bold_.height()); }

double ChartMetrics::Width(const QString& text, bool bold) const {
    return std::ceil((bold ? bold_ : regular_).horizontalAdvance(text));
}

QString ChartMetrics::Elided(const QString& text, double width, bool bold) const {
    return (bold ? bold_ : regular_).elidedText(text, Qt::ElideRight, width);
}

QSizeF ChartMetrics::Wrapped(const QString& text, double width, bool bold) const {
    // The 1e6 height leaves wrapping as the only limit.
    const QRectF bounds = (bold ? bold_ : regular_).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text);
    return {std::ceil(bounds.width()), std::ceil(bounds.height())};
}

// Tries every row and side for each label (three markers at most) and keeps
// the placement with the fewest rows, labels right of their lines where it
// can.
std::vector<PlacedMarker> PlaceMarkers(const std::vector<std::pair<double, double>>& markers, double minLeft,
                                       double maxRight, bool& linesReachLabels) {
    const std::size_t n = markers.size();
    // Each marker has 2n choices, a row from 0 to n−1 and a side. A combination is read as n
    // digits in that base, so three markers give 216 placements.
    const std::size_t choices = 2 * std::max<std::size_t>(n, 1);
    std::size_t combinations = 1;
    for (std::size_t i = 0; i < n; ++i) combinations *= choices;
    std::vector<PlacedMarker> best;
    int bestCost = -1;
    for (std::size_t combination = 0; combination < combinations; ++combination) {
        std::vector<PlacedMarker> placed;
        int cost = 0;
        std::size_t rest = combination;
        for (const auto& [x, width] : markers) {
            // In each digit the low bit picks the side and the rest picks the row, so digit 3
            // means row 1, left of the line.
            const auto row = static_cast<int>(rest % choices / 2);
            const bool rightOfLine = rest % 2 == 0;
            rest /= choices;
            double left = rightOfLine ? x + kGap / 2 : x - kGap / 2 - width;
            // The inner max keeps the clamp's bounds in order when a label is wider than the
            // space; such a label starts at minLeft.
            left = std::clamp(left, minLeft, std::max(minLeft, maxRight - width));
            placed.push_back({x, row, left, left + width});
            // Each row costs ten and each left-side label costs one, so with three markers fewer
            // rows always win. On ties the first placement found is kept, starting with all labels
            // in row 0 on the right.
            cost = std::max(cost, (row + 1) * 10) + (rightOfLine ? 0 : 1);
        }
        if (Fits(placed) && (bestCost < 0 || cost < bestCost)) {
            best = placed;
            bestCost = cost;
        }
    }
    // An empty marker list gives one empty placement that fits, so the fallback runs only when
    // labels collide.
    linesReachLabels = bestCost >= 0;
    if (linesReachLabels) return best;
    std::vector<PlacedMarker> stacked;
    for (const auto& [x, width] : markers) {
        const double left = std::clamp(x + kGap / 2, minLeft, std::max(minLeft, maxRight - width));
        stacked.push_back({x, static_cast<int>(stacked.size()), left, left + width});
    }
    return stacked;
}

LegendFlow FlowLegend(const std::vector<LegendEntry>& entries, double width, const ChartMetrics& metrics) {
    LegendFlow flow;
    const double line = metrics.LineHeight();
    const double textWidth = width - kChartSwatchWidth - kGap;
    double x = 0;
    double y = 0;
    double rowHeight = line;
    for (const LegendEntry& entry : entries) {
        const QSizeF size = metrics.Wrapped(QString::fromStdString(entry.text), textWidth);
        const double itemWidth = kChartSwatchWidth + kGap + size.width();
        // A new row starts only if something is already on this one, so an item wider than the
        // whole width still gets a row of its own.
        if (x > 0 && x + itemWidth > width) {
            x = 0;
            y += rowHeight;
            rowHeight = line;
        }
        // The swatch is half a line tall and centred in the text's first line, at y + line/4.
        flow.items.push_back({QRectF(x, y + (line - line / 2) / 2, kChartSwatchWidth, line / 2),
                              QRectF(x + kChartSwatchWidth + kGap, y, size.width(), size.height())});
        rowHeight = std::max(rowHeight, size.height());
        x += itemWidth + 3 * kGap;
    }
    flow.height = y + rowHeight;
    return flow;
}

PlotEdges PlotEdgesIn(const QRectF& area, const std::vector<AxisTick>& valueTicks, const std::vector<AxisTick>& hours,
                      const std::vector<LimitLine>& limits, const ChartMetrics& metrics) {
    const auto width = [&metrics](const std::string& text) { return metrics.Width(QString::fromStdString(text)); };
    double tickWidth = 0;
    for (const AxisTick& tick : valueTicks) tickWidth = std::max(tickWidth, width(tick.text));
    PlotEdges edges;
    for (const AxisTick& tick : hours) edges.hourWidth = std::max({edges.hourWidth, width(tick.text), width(tick.day)});
    double limitWidth = 0;
    for (const LimitLine& limit : limits) limitWidth = std::max(limitWidth, width(limit.label));
    const double line = metrics.LineHeight();
    // Leaves room for the larger of two needs: the rotated title, the widest value label and their
    // gaps, or half the widest hour or day label centred on the first tick.
    edges.left = area.left() + std::max(line + kChartGap + tickWidth + kChartGap, edges.hourWidth / 2 + kChartGap);
    edges.right = area.right() - std::max(limitWidth + 2 * kChartGap, edges.hourWidth / 2 + kChartGap);
    return edges;
}

std::vector<double> SpreadLabels(std::vector<double> centres, double line, double top, double bottom) {
    for (std::size_t i = 0; i < centres.size(); ++i)
        centres[i] = std::max(centres[i], i == 0 ? top + line / 2 : centres[i - 1] + line);
    for (std::size_t i = centres.size(); i-- > 0;)
        centres[i] = std::min(centres[i], i + 1 == centres.size() ? bottom - line / 2 : centres[i + 1] - line);
    return centres;
}

// Clipped to the rectangle, parameter by parameter (Liang-Barsky).
bool CrossesRect(const QLineF& line, const QRectF& rect) {
    // Shrunk by half a unit on each side so that a line only touching an edge does not count.
    const QRectF inside = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    if (inside.isEmpty()) return false;
    double t0 = 0;
    double t1 = 1;
    const double dx = line.dx();
    const double dy = line.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {line.x1() - inside.left(), inside.right() - line.x1(), line.y1() - inside.top(),
                        inside.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        // A line parallel to this edge either lies wholly outside it or is not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    // True only when a piece of positive length remains inside.
    return t0 < t1;
}

}  // namespace pegelwart
