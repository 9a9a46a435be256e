#include "ui/PrintWithDialog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QString>

#include "verlauf/VerlaufTexts.h"
#include "platform/PlatformError.h"
#include "ui/print/PrintModule.h"

namespace pegelwart {

namespace {

// An installed program finds the module below its own prefix, wherever that
// was moved; a program or test run from the build folder takes the one built
// with it.
QString ModulePath() {
    const QString installed =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../" PEGELWART_PRINT_MODULE_BELOW_PREFIX);
    return QFileInfo::exists(installed) ? installed : QStringLiteral(PEGELWART_BUILT_PRINT_MODULE);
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
