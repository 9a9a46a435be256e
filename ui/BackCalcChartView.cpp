#include "ui/BackCalcChartView.h"

#include <QPainter>

#include "ui/BackCalcChartLayout.h"
#include "ui/ChartPainter.h"

namespace pegelwart {

BackCalcChartView::BackCalcChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BackCalcChart"));
    setAccessibleName(QStringLiteral("Rückrechnung"));
    // Reachable by Tab, so that a screen reader reads its description.
    setFocusPolicy(Qt::StrongFocus);
    // The smallest size at which every label of the chart has its room.
    setMinimumSize(560, 400);
}

void BackCalcChartView::SetChart(const BackCalcChart& chart, const QString& description) {
    chart_ = chart;
    setAccessibleDescription(description);
    update();
}

void BackCalcChartView::paintEvent(QPaintEvent*) {
    if (!chart_) return;
    QPainter painter(this);
    PaintLayout(painter, LayoutBackCalcChart(QRectF(rect()), *chart_, this));
}

}  // namespace pegelwart
