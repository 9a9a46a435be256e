#pragma once

#include <QWidget>
#include <optional>

#include "backcalc/BackCalcChart.h"

namespace pegelwart {

// The Rückrechnung's chart, laid out at the widget's size whenever it is
// painted and painted by the Verlauf's routine; named "Rückrechnung" for
// screen readers, its description set by the window.
class BackCalcChartView : public QWidget {
    Q_OBJECT
public:
    explicit BackCalcChartView(QWidget* parent = nullptr);

    void SetChart(const BackCalcChart& chart, const QString& description);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<BackCalcChart> chart_;
};

}  // namespace pegelwart
