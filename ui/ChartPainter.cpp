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
    }
    return Pen(kAxis, 1);
}

void PaintLabel(QPainter& painter, const ChartLabel& label) {
    painter.setFont(ChartFont(label.bold));
    painter.setPen(label.colour);
    if (!label.rotated) {
        painter.drawText(label.rect, label.flags, label.text);
        return;
    }
    painter.save();
    painter.translate(label.rect.center());
    painter.rotate(-90);
    const QRectF upright(-label.rect.height() / 2, -label.rect.width() / 2, label.rect.height(), label.rect.width());
    painter.drawText(upright, label.flags, label.text);
    painter.restore();
}

void PaintSwatch(QPainter& painter, const LegendItem& item) {
    const QRectF& box = item.swatch;
    const QLineF middle(box.left(), box.center().y(), box.right(), box.center().y());
    switch (item.kind) {
        case LegendSwatch::MeanLine:
            painter.setPen(PenFor(LineStyle::MeanCurve));
            painter.drawLine(middle);
            break;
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
    }
}

}  // namespace

void PaintChart(QPainter& painter, const QRectF& area, const CalculationResult& result, const FormatSettings& format) {
    const ChartLayout layout = LayoutChart(area, result, format, painter.device());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    painter.fillRect(layout.drinkingPeriod, kDrinkingPeriod);
    painter.setPen(Pen(kGrid, 1));
    for (const QLineF& line : layout.grid) painter.drawLine(line);

    painter.setPen(Qt::NoPen);
    painter.setBrush(kRangeFill);
    painter.drawPolygon(layout.range);
    for (const ChartLine& line : layout.lines) {
        painter.setPen(PenFor(line.style));
        painter.drawLine(line.line);
    }
    // The curve starts at the drinking end; a dot shows that it does not
    // come from anywhere before.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMeanLine);
    painter.drawEllipse(layout.start, 3, 3);
    painter.setBrush(Qt::NoBrush);

    for (const LegendItem& item : layout.legend) PaintSwatch(painter, item);
    for (const ChartLabel& label : layout.labels) PaintLabel(painter, label);
    painter.restore();
}

}  // namespace pegelwart
