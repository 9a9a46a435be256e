#pragma once

#include <QLineF>
#include <QRectF>
#include <QStringList>
#include <algorithm>

#include "ui/ChartLayout.h"

// The check of a laid-out chart that both charts' tests use: no label covers
// another or runs through a line, nothing lies outside the chart, and the
// plot keeps its room. Written apart from the layout, so that it does not
// check the layout by the layout's own reckoning.
namespace pegelwart::test {

// Whether `line` runs through the inside of `rect` (touching its edge is not covering it).
inline bool Crosses(const QLineF& line, const QRectF& rect) {
    const QRectF inside = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    if (inside.isEmpty()) return false;
    // Clipped to the rectangle, parameter by parameter (Liang-Barsky).
    double t0 = 0;
    double t1 = 1;
    const double dx = line.dx();
    const double dy = line.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {line.x1() - inside.left(), inside.right() - line.x1(), line.y1() - inside.top(),
                        inside.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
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
    return t0 < t1;
}

inline bool Cover(const QRectF& a, const QRectF& b) {
    const QRectF both = a.intersected(b);
    return both.width() > 0.5 && both.height() > 0.5;
}

inline QString Describe(const ChartLabel& label) {
    return QStringLiteral("\"%1\" at %2,%3 %4x%5")
        .arg(label.text)
        .arg(label.rect.x())
        .arg(label.rect.y())
        .arg(label.rect.width())
        .arg(label.rect.height());
}

// Every fault of the layout, one line each; empty when there is none.
inline QStringList Faults(const ChartLayout& layout) {
    QStringList faults;
    for (std::size_t i = 0; i < layout.labels.size(); ++i) {
        const ChartLabel& label = layout.labels[i];
        if (!layout.area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(label.rect))
            faults << "outside the chart: " + Describe(label);
        for (std::size_t j = i + 1; j < layout.labels.size(); ++j)
            if (Cover(label.rect, layout.labels[j].rect))
                faults << Describe(label) + " covers " + Describe(layout.labels[j]);
        // A line ends at the side of its own label, and runs through no label.
        for (std::size_t k = 0; k < layout.lines.size(); ++k)
            if (Crosses(layout.lines[k].line, label.rect))
                faults << QStringLiteral("line %1 runs through ").arg(k) + Describe(label);
    }
    for (const LegendItem& item : layout.legend)
        if (!layout.area.contains(item.swatch)) faults << "legend swatch outside the chart";
    if (layout.plot.height() < 100) faults << QStringLiteral("plot only %1 high").arg(layout.plot.height());
    return faults;
}

}  // namespace pegelwart::test
