/*
 * Paints a ChartLayout built elsewhere, turning its style enums into fixed pens, fill colours and
 * dot sizes. PaintLayout draws in a fixed stacking order: a white background, then the fills other
 * than the range band, then the grid, the range band, the lines, the dots, the legend swatches and
 * finally the labels. As a result, the range band covers grid lines but lies under the curves, and
 * text lies over everything. The painter's state is saved before this drawing and restored after
 * it. PaintChart lays out the chart for the painter's own device and then paints it.
 */
#include "ui/ChartPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "ui/ChartLayout.h"

namespace pegelwart {

namespace {

// Fixed colours, not the palette: paper and screen must look alike.
const QColor kAxis(0x40, 0x40, 0x40);
const QColor kGrid(0xe6, 0xe6, 0xe6);
const QColor kDrinkingPeriod(0xdc, 0xe8, 0xf5);
const QColor kRangeFill(0xf6, 0xd5, 0xd0);
const QColor kMeanLine(0xb0, 0x1c, 0x10);
const QColor kRangeLine(0xc0, 0x50, 0x40);
const QColor kLimit(0x59, 0x59, 0x59);
const QColor kMarker(0x1f, 0x5f, 0x9f);
const QColor kSlowMarker(0x8b, 0x00, 0x00);
// The Rückrechnung: the measured value and the minimum in blue, the maximum
// in purple, the two hours without back-calculation in grey.
const QColor kMeasured(0x10, 0x10, 0x10);
const QColor kMinimum(0x1f, 0x5f, 0x9f);
const QColor kMaximum(0x6a, 0x1b, 0x9a);
const QColor kNoBackCalculationText(0xe4, 0xe4, 0xe4);
const QColor kEvent(0x20, 0x20, 0x20);

// Flat caps end a line exactly at its end points; Qt's default square cap would carry a 2.5 wide
// curve 1.25 past each end.
QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour, width, style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QPen PenFor(LineStyle style) {
    switch (style) {
        case LineStyle::Axis: return Pen(kAxis, 1);
        case LineStyle::Limit: return Pen(kLimit, 1, Qt::DashLine);
        case LineStyle::MeanMarker: return Pen(kMarker, 1.5, Qt::DotLine);
        case LineStyle::SlowMarker: return Pen(kSlowMarker, 2);
        case LineStyle::EliminatedMarker: return Pen(kMarker, 1, Qt::DashDotLine);
        case LineStyle::MeanCurve: return Pen(kMeanLine, 2.5);
        case LineStyle::RangeCurve: return Pen(kRangeLine, 1.5);
        case LineStyle::EventMarker: return Pen(kEvent, 1.5, Qt::DashLine);
        case LineStyle::SampleMarker: return Pen(kMeasured, 1, Qt::DotLine);
        case LineStyle::DrinkingEndMarker: return Pen(kLimit, 1, Qt::DashDotLine);
        case LineStyle::MinimumLine: return Pen(kMinimum, 2.5);
        case LineStyle::MaximumLine: return Pen(kMaximum, 2.5, Qt::DashLine);
    }
    // Only reached for a value outside the listed styles; it falls back to the axis pen.
    return Pen(kAxis, 1);
}

// A rotated label's rect is given as it appears on the chart, so it is tall and narrow.
void PaintLabel(QPainter& painter, const ChartLabel& label) {
    painter.setFont(ChartFont(label.bold));
    painter.setPen(label.colour);
    if (!label.rotated) {
        painter.drawText(label.rect, label.flags, label.text);
        return;
    }
    // Saving and restoring keeps the translation and rotation from reaching later labels.
    painter.save();
    painter.translate(label.rect.center());
    painter.rotate(-90);
    // Width and height swap around the origin: a rect 20 wide and 100 high becomes (-50, -10, 100,
    // 20), and after turning by -90 the text reads upwards along the long side.
    const QRectF upright(-label.rect.height() / 2, -label.rect.width() / 2, label.rect.height(), label.rect.width());
    painter.drawText(upright, label.flags, label.text);
    painter.restore();
}

QColor FillColour(FillStyle style) {
    switch (style) {
        case FillStyle::DrinkingPeriod: return kDrinkingPeriod;
        case FillStyle::NoBackCalculation: return kNoBackCalculationText;
        case FillStyle::RangeBand: return kRangeFill;
    }
    return kRangeFill;
}

QColor DotColour(DotStyle style) {
    switch (style) {
        case DotStyle::CurveStart: return kMeanLine;
        case DotStyle::Measured: return kMeasured;
        case DotStyle::Minimum: return kMinimum;
        case DotStyle::Maximum: return kMaximum;
    }
    return kMeasured;
}

// The curve's start dot is drawn smaller than the measured, minimum and maximum dots.
double DotRadius(DotStyle style) { return style == DotStyle::CurveStart ? 3 : 4; }

// With behindGrid true every fill except the range band is drawn; with false only the range band
// is drawn, so it comes out on top of the grid.
void PaintFills(QPainter& painter, const ChartLayout& layout, bool behindGrid) {
    painter.setPen(Qt::NoPen);
    for (const ChartFill& fill : layout.fills) {
        if ((fill.style != FillStyle::RangeBand) != behindGrid) continue;
        painter.setBrush(FillColour(fill.style));
        painter.drawPolygon(fill.area);
    }
    // Resetting the brush keeps later shapes from being filled by accident.
    painter.setBrush(Qt::NoBrush);
}

void PaintSwatch(QPainter& painter, const LegendItem& item) {
    const QRectF& box = item.swatch;
    const QLineF middle(box.left(), box.center().y(), box.right(), box.center().y());
    switch (item.kind) {
        case LegendSwatch::MeanLine:
            painter.setPen(PenFor(LineStyle::MeanCurve));
            painter.drawLine(middle);
            break;
        // The band's box is filled and edged above and below with the range pen, like the band
        // between its two range curves.
        case LegendSwatch::RangeBand:
            painter.fillRect(box, kRangeFill);
            painter.setPen(PenFor(LineStyle::RangeCurve));
            painter.drawLine(box.topLeft(), box.topRight());
            painter.drawLine(box.bottomLeft(), box.bottomRight());
            break;
        case LegendSwatch::DrinkingPeriod: painter.fillRect(box, kDrinkingPeriod); break;
        case LegendSwatch::LimitLine:
            painter.setPen(PenFor(LineStyle::Limit));
            painter.drawLine(middle);
            break;
        case LegendSwatch::MeasuredPoint:
            painter.setPen(Qt::NoPen);
            painter.setBrush(kMeasured);
            // Uses the same radius as a measured dot on the chart.
            painter.drawEllipse(box.center(), DotRadius(DotStyle::Measured), DotRadius(DotStyle::Measured));
            painter.setBrush(Qt::NoBrush);
            break;
        case LegendSwatch::MinimumLine:
            painter.setPen(PenFor(LineStyle::MinimumLine));
            painter.drawLine(middle);
            break;
        case LegendSwatch::MaximumLine:
            painter.setPen(PenFor(LineStyle::MaximumLine));
            painter.drawLine(middle);
            break;
        case LegendSwatch::NoBackCalculation: painter.fillRect(box, kNoBackCalculationText); break;
    }
}

}  // namespace

void PaintLayout(QPainter& painter, const ChartLayout& layout) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(layout.area, Qt::white);
    PaintFills(painter, layout, true);
    painter.setPen(Pen(kGrid, 1));
    for (const QLineF& line : layout.grid) painter.drawLine(line);
    // The range band is painted after the grid so that the grid does not show through it.
    PaintFills(painter, layout, false);
    for (const ChartLine& line : layout.lines) {
        painter.setPen(PenFor(line.style));
        painter.drawLine(line.line);
    }
    // Without a pen the dots are filled discs with no outline.
    painter.setPen(Qt::NoPen);
    for (const ChartDot& dot : layout.dots) {
        painter.setBrush(DotColour(dot.style));
        painter.drawEllipse(dot.centre, DotRadius(dot.style), DotRadius(dot.style));
    }
    painter.setBrush(Qt::NoBrush);

    for (const LegendItem& item : layout.legend) PaintSwatch(painter, item);
    for (const ChartLabel& label : layout.labels) PaintLabel(painter, label);
    painter.restore();
}

void PaintChart(QPainter& painter, const QRectF& area, const CalculationResult& result, const FormatSettings& format) {
    // The painter's device is passed so that text is measured for the device actually painted on,
    // whether the screen, a PDF or a printer.
    PaintLayout(painter, LayoutChart(area, result, format, painter.device()));
}

}  // namespace pegelwart
