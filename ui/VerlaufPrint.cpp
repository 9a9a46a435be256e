#include "ui/VerlaufPrint.h"

#include <QDateTime>
#include <QPagedPaintDevice>

#include "ui/PrintWithDialog.h"
#include "ui/VerlaufReport.h"

namespace pegelwart {

void PrintReport(QWidget* parent, const CalculationResult& result, const FormatSettings& format) {
    PrintWithDialog(parent, QStringLiteral("Pegelwart – Verlauf"), [&](QPagedPaintDevice& printer) {
        PaintReport(printer, result, format, QDateTime::currentDateTime(), ReportMedium::Paper);
    });
}

}  // namespace pegelwart
