#include "ui/PrintWithDialog.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QString>

#include "calc/VerlaufTexts.h"
#include "platform/PlatformError.h"
#include "ui/print/PrintModule.h"

namespace pegelwart {

namespace {

// The installed program takes the installed module; a program or test run
// from the build folder takes the one built with it.
QString ModulePath() {
    const bool installed = QCoreApplication::applicationFilePath() == QStringLiteral(PEGELWART_INSTALLED_PROGRAM);
    return installed ? QStringLiteral(PEGELWART_INSTALLED_PRINT_MODULE) : QStringLiteral(PEGELWART_BUILT_PRINT_MODULE);
}

void PaintThrough(QPagedPaintDevice& printer, void* paint) {
    (*static_cast<const std::function<void(QPagedPaintDevice&)>*>(paint))(printer);
}

}  // namespace

bool PrintWithDialog(QWidget* parent, const QString& documentName,
                     const std::function<void(QPagedPaintDevice&)>& paint) {
    // Stays loaded for the rest of the run, as the print plugin does.
    static QLibrary module(ModulePath());
    const auto print = reinterpret_cast<PegelwartPrintFunction>(module.resolve(kPegelwartPrintSymbol));
    if (print == nullptr) throw PlatformError(kReportNichtDruckbar);
    return print(parent, documentName, PaintThrough, const_cast<std::function<void(QPagedPaintDevice&)>*>(&paint));
}

}  // namespace pegelwart
