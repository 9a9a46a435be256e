#include "ui/VerlaufPrint.h"

#include <QDateTime>
#include <QPagedPaintDevice>

#include "ui/PrintWithDialog.h"
#include "ui/VerlaufReport.h"

namespace pegelwart {

void PrintReport(QWidget* parent, const CalculationResult& result, const FormatSettings& format) {
    const QDateTime printedAt = QDateTime::currentDateTime();
    PrintWithDialog(
        parent, QStringLiteral("Pegelwart – Verlauf"),
        [&](QPagedPaintDevice& printer) { PaintReport(printer, result, format, printedAt, ReportMedium::Paper); },
        // Into a file as "Als PDF sichern…" writes it: made in memory, then
        // written whole by the safe writer.
        [&](const std::string& fileName) { SaveReportPdf(fileName, result, format, printedAt); });
}

}  // namespace pegelwart
