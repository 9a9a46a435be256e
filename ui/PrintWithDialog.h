#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "ui/print/PrintModule.h"

class QPagedPaintDevice;
class QString;
class QWidget;

namespace pegelwart {

// Asks for a printer with the system's print dialog and, when the user
// confirms, paints on it; false when the user cancelled. When the user chose
// to print into a file, nothing is handed to the printer: `toFile` gets the
// file's name (UTF-8) and writes the file itself. Qt Print Support is loaded
// now, from the print module (ui/print), never at start. Throws
// PlatformError(kReportNotPrintable) when the module cannot be loaded.
bool PrintWithDialog(QWidget* parent, const QString& documentName, const std::function<void(QPagedPaintDevice&)>& paint,
                     const std::function<void(const std::string& fileName)>& toFile);

// The print module's entry, from the module at `modulePath` when no other
// user could have put it there (LoadTrustedModule). Otherwise one line on
// `err` names the path and why, and PlatformError(kReportNotPrintable) is
// thrown. PrintWithDialog takes the module from the one path fixed when the
// program was built.
PegelwartPrintFunction PrintModuleEntry(const std::string& modulePath, std::ostream& err);

}  // namespace pegelwart
