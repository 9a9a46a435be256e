#pragma once

#include <functional>

class QPagedPaintDevice;
class QString;
class QWidget;

namespace pegelwart {

// Asks for a printer with the system's print dialog and, when the user
// confirms, paints on it; false when the user cancelled. Qt Print Support is
// loaded now, from the print module (ui/print), never at start. Throws
// PlatformError(kReportNichtDruckbar) when the module cannot be loaded.
bool PrintWithDialog(QWidget* parent, const QString& documentName,
                     const std::function<void(QPagedPaintDevice&)>& paint);

}  // namespace pegelwart
