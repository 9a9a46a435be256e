#pragma once

#include <QByteArray>
#include <QDateTime>
#include <string>

#include "backcalc/BackCalcCase.h"
#include "platform/FormatSettings.h"
#include "ui/VerlaufReport.h"

class QPagedPaintDevice;
class QWidget;

namespace pegelwart {

// The one-page A4 report of a Rückrechnung: title and time, the inputs, both
// values with their limits, their working and their rules, the notes, the
// sources of the rules, the check against the stated drinks, the chart, and
// the notice that the values are estimates and no expert opinion. The PDF
// and the printer get the same page. Throws PlatformError when the device
// cannot be painted on.
void PaintBackCalcReport(QPagedPaintDevice& device, const BackCalcCase& one, const FormatSettings& format,
                         const QDateTime& printedAt, ReportMedium medium);

// The report as a PDF file in memory.
QByteArray BackCalcReportPdf(const BackCalcCase& one, const FormatSettings& format, const QDateTime& printedAt);

// Writes the report to `fileName` whole; throws PlatformError("nach <name>
// kann nicht geschrieben werden") as Save does, leaving nothing behind.
void SaveBackCalcReportPdf(const std::string& fileName, const BackCalcCase& one, const FormatSettings& format,
                           const QDateTime& printedAt);

// The system's print dialog, then the page on the printer chosen.
void PrintBackCalcReport(QWidget* parent, const BackCalcCase& one, const FormatSettings& format);

}  // namespace pegelwart
