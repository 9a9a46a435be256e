#pragma once

#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <utility>
#include <vector>

#include "verlauf/VerlaufTexts.h"

class QPaintDevice;

namespace pegelwart {

// The steps that both charts (Verlauf and Rückrechnung) take to lay out
// their labels: text measures, the legend's flow, the limit labels at the
// right edge and the marker labels above the plot.

inline constexpr double kChartGap = 4;
inline constexpr double kChartSwatchWidth = 22;

class ChartMetrics {
public:
    explicit ChartMetrics(const QPaintDevice* device);
    double LineHeight() const;
    double Width(const QString& text, bool bold = false) const;
    QString Elided(const QString& text, double width, bool bold = false) const;
    // The size of `text` wrapped at `width`; wider than `width` when a word does not fit.
    QSizeF Wrapped(const QString& text, double width, bool bold = false) const;

private:
    QFontMetricsF regular_;
    QFontMetricsF bold_;
};

struct LegendFlow {
    std::vector<std::pair<QRectF, QRectF>> items;  // swatch and text, from (0, 0)
    double height = 0;
};

// The legend's entries side by side, wrapped into rows of `width`.
LegendFlow FlowLegend(const std::vector<LegendEntry>& entries, double width, const ChartMetrics& metrics);

// Where the plot starts and ends across `area`: room on the left for the y
// axis' title and tick labels, on the right for the limit labels, and half
// an hour label (or its day) on either side, so that none is cut off.
struct PlotEdges {
    double left = 0;
    double right = 0;
    double hourWidth = 0;  // the widest hour or day label
};
PlotEdges PlotEdgesIn(const QRectF& area, const std::vector<AxisTick>& valueTicks, const std::vector<AxisTick>& hours,
                      const std::vector<LimitLine>& limits, const ChartMetrics& metrics);

// Labels of the limit lines in the right margin, each as near its line as
// the others let it be: centres from top to bottom, one `line` apart at least.
std::vector<double> SpreadLabels(std::vector<double> centres, double line, double top, double bottom);

// A marker's label in the band above the plot, its line reaching up to it.
struct PlacedMarker {
    double x = 0;
    int row = 0;
    double left = 0;
    double right = 0;
};

// Places the labels of markers at x with their widths into rows above the
// plot: the fewest rows, labels right of their lines where they can be, no
// label touching another in its row, and no marker line passing through a
// label of a lower row. Where none fits, each label takes a row of its own
// and `linesReachLabels` is false: the lines then end at the plot.
std::vector<PlacedMarker> PlaceMarkers(const std::vector<std::pair<double, double>>& markers, double minLeft,
                                       double maxRight, bool& linesReachLabels);

// Whether `line` runs through the inside of `rect` (touching its edge is not crossing it).
bool CrossesRect(const QLineF& line, const QRectF& rect);

}  // namespace pegelwart
