#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <string>

#include "calc/CalculationResult.h"
#include "platform/FormatSettings.h"

class QPagedPaintDevice;

namespace pegelwart {

// Paper says when it was printed, a file when it was made.
enum class ReportMedium { Paper, File };

// Under a report's title: "Gedruckt am 09.03.2024 um 23:05 Uhr", for a file
// "Erstellt am …".
QString MadeAtLine(const QDateTime& at, ReportMedium medium);

// The buttons of both report windows, and the file name they propose:
// "<stem>-<yyyy-mm-dd>.pdf".
inline constexpr const char* kPrintButtonText = "Drucken…";
inline constexpr const char* kPdfButtonText = "Als PDF sichern…";
QString ProposedPdfName(const char* stem, const QDateTime& now);

// The one-page A4 report of a standing result: title, time of printing, the
// inputs, the drinks, the results, the chart with its legend and notes, and
// the maker's notice. The PDF and the printer get the same page. Throws
// PlatformError when the device cannot be painted on (a printer that
// refuses).
void PaintReport(QPagedPaintDevice& device, const CalculationResult& result, const FormatSettings& format,
                 const QDateTime& printedAt, ReportMedium medium);

// The report as a PDF file in memory, with its title, author and creator.
QByteArray ReportPdf(const CalculationResult& result, const FormatSettings& format, const QDateTime& printedAt);

// Writes the report to `fileName` whole; throws PlatformError("nach <name>
// kann nicht geschrieben werden") as Save does, leaving nothing behind.
void SaveReportPdf(const std::string& fileName, const CalculationResult& result, const FormatSettings& format,
                   const QDateTime& printedAt);

}  // namespace pegelwart
