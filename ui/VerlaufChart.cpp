#include "ui/VerlaufChart.h"

#include <QPainter>

#include "verlauf/PromilleCurve.h"
#include "verlauf/VerlaufTexts.h"
#include "ui/ChartPainter.h"

namespace pegelwart {

VerlaufChart::VerlaufChart(const FormatSettings& format, QWidget* parent) : QWidget(parent), format_(format) {
    setObjectName(QStringLiteral("VerlaufChart"));
    setAccessibleName(QStringLiteral("Verlauf"));
    // Reachable by Tab, so that a screen reader reads its description.
    setFocusPolicy(Qt::StrongFocus);
    // The smallest size at which every label of the chart has its room.
    setMinimumSize(560, 420);
}

void VerlaufChart::SetResult(const CalculationResult& result) {
    result_ = result;
    setAccessibleDescription(QString::fromStdString(ChartDescription(result_, CurveFor(result_, format_), format_)));
    update();
}

void VerlaufChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintChart(painter, QRectF(rect()), result_, format_);
}

}  // namespace pegelwart
