#pragma once

#include "calc/CalculationResult.h"
#include "platform/FormatSettings.h"

class QWidget;

namespace pegelwart {

// Asks for a printer with the system's print dialog and prints the report
// there; a file chosen in the dialog is written as "Als PDF sichern…" writes
// it (SaveReportPdf). The printer and its dialog are made only now: the print
// plugin (and CUPS with it) is loaded at the first print, never at start.
void PrintReport(QWidget* parent, const CalculationResult& result, const FormatSettings& format);

}  // namespace pegelwart
