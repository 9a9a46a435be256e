#pragma once

#include <QRectF>

#include "backcalc/BackCalcChart.h"
#include "ui/ChartLayout.h"

class QPaintDevice;

namespace pegelwart {

// Where every part of the Rückrechnung's chart goes in `area`, worked out
// before it is painted by the Verlauf's painting routine (PaintLayout): the
// heading; the event, the sample and a known end of drinking as marks named
// above the plot; the two hours after the end of drinking shaded and named
// "keine Rückrechnung" where the words find room between the lines; the
// calculation's range; the minimum and the maximum line with their points;
// the limits; the legend and the notes. No label covers another or a line.
// `device` is what will be painted on (its font metrics), or nullptr for the screen.
ChartLayout LayoutBackCalcChart(const QRectF& area, const BackCalcChart& chart, const QPaintDevice* device);

}  // namespace pegelwart
