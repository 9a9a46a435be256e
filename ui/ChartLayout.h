#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

#include "calc/CalculationResult.h"
#include "platform/FormatSettings.h"
#include "verlauf/PromilleCurve.h"
#include "verlauf/VerlaufTexts.h"

class QPaintDevice;

namespace pegelwart {

// Where every part of the chart goes in `area`, worked out before anything
// is painted, so that no label covers another or a line it does not belong
// to, and nothing is cut off at the edges. One unit is a screen pixel on the
// window and a point on paper.

// A text of the chart. `owner` names the line it labels (an index into
// ChartLayout::lines), or -1.
struct ChartLabel {
    QRectF rect;
    QString text;
    QColor colour;
    bool bold = false;
    bool rotated = false;  // read from bottom to top, the y axis' title
    int flags = 0;         // Qt::AlignmentFlag and Qt::TextFlag
    int owner = -1;
};

enum class LineStyle {
    Axis,
    Limit,
    MeanMarker,
    SlowMarker,
    EliminatedMarker,
    MeanCurve,
    RangeCurve,
    // The Rückrechnung's.
    EventMarker,
    SampleMarker,
    DrinkingEndMarker,
    MinimumLine,
    MaximumLine,
};

struct ChartLine {
    QLineF line;
    LineStyle style = LineStyle::Axis;
};

// Areas, painted first: those behind the grid, then the range over it.
enum class FillStyle { DrinkingPeriod, NoBackCalculation, RangeBand };

struct ChartFill {
    QPolygonF area;
    FillStyle style = FillStyle::DrinkingPeriod;
};

// Points drawn over the lines.
enum class DotStyle { CurveStart, Measured, Minimum, Maximum };

struct ChartDot {
    QPointF centre;
    DotStyle style = DotStyle::CurveStart;
};

struct LegendItem {
    QRectF swatch;
    LegendSwatch kind = LegendSwatch::MeanLine;
};

struct ChartLayout {
    QRectF area;
    QRectF plot;
    std::vector<ChartFill> fills;
    std::vector<QLineF> grid;  // light lines behind everything but the fills
    std::vector<ChartLine> lines;
    std::vector<ChartDot> dots;
    std::vector<ChartLabel> labels;
    std::vector<LegendItem> legend;
};

// The fonts of the chart: `bold` for its heading and the strong marker.
QFont ChartFont(bool bold = false);

// `device` is what will be painted on (its font metrics), or nullptr for the screen.
ChartLayout LayoutChart(const QRectF& area, const CalculationResult& result, const FormatSettings& format,
                        const QPaintDevice* device);

}  // namespace pegelwart
