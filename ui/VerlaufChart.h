#pragma once

#include <QWidget>

#include "calc/CalculationResult.h"
#include "platform/FormatSettings.h"

namespace pegelwart {

// The chart of a standing result, drawn at the widget's size and device
// pixel ratio whenever it is painted; named "Verlauf" for screen readers and
// described in words.
class VerlaufChart : public QWidget {
    Q_OBJECT
public:
    explicit VerlaufChart(const FormatSettings& format, QWidget* parent = nullptr);

    void SetResult(const CalculationResult& result);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const FormatSettings& format_;
    CalculationResult result_;
};

}  // namespace pegelwart
