#pragma once

#include "calc/CalculationResult.h"
#include "platform/FormatSettings.h"

class QPainter;
class QRectF;

namespace pegelwart {

struct ChartLayout;

// Paints a chart laid out before: its fills, grid, lines, dots, legend
// swatches and labels. The Verlauf and the Rückrechnung both paint through
// it, on the screen, into the PDF and onto the printer.
void PaintLayout(QPainter& painter, const ChartLayout& layout);

// Draws the chart of a standing result into `area`: the window, the PDF and
// the printer all paint through this one routine, so what is printed is what
// is shown. One unit of `area` is a screen pixel on the window and a point on
// paper; text sizes are given in those units.
void PaintChart(QPainter& painter, const QRectF& area, const CalculationResult& result, const FormatSettings& format);

}  // namespace pegelwart
