#include "ui/VerlaufPrint.h"

#include <QDateTime>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/VerlaufReport.h"

namespace pegelwart {

void PrintReport(QWidget* parent, const CalculationResult& result, const FormatSettings& format) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Pegelwart – Verlauf"));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    PaintReport(printer, result, format, QDateTime::currentDateTime());
}

}  // namespace pegelwart
