#include "ui/PrintWithDialog.h"

#include <dlfcn.h>

#include <QString>
#include <iostream>

#include "verlauf/VerlaufTexts.h"
#include "platform/PlatformError.h"
#include "platform/TrustedModule.h"

namespace pegelwart {

namespace {

void PaintThrough(QPagedPaintDevice& printer, void* paint) {
    (*static_cast<const std::function<void(QPagedPaintDevice&)>*>(paint))(printer);
}

}  // namespace

PegelwartPrintFunction PrintModuleEntry(const std::string& modulePath, std::ostream& err) {
    std::string refusal;
    // Stays loaded for the rest of the run, as the print plugin does.
    void* module = LoadTrustedModule(modulePath, refusal);
    void* entry = module != nullptr ? ::dlsym(module, kPegelwartPrintSymbol) : nullptr;
    if (module != nullptr && entry == nullptr) refusal = modulePath + " hat keinen Einstieg " + kPegelwartPrintSymbol;
    if (entry == nullptr) {
        err << "pegelwart: Das Druckmodul " << modulePath << " wird nicht geladen: " << refusal << "\n";
        throw PlatformError(kReportNotPrintable);
    }
    return reinterpret_cast<PegelwartPrintFunction>(entry);
}

bool PrintWithDialog(QWidget* parent, const QString& documentName, const std::function<void(QPagedPaintDevice&)>& paint,
                     const std::function<void(const std::string& fileName)>& toFile) {
    // Fixed when the program was built: the installed module, or the one of
    // its build tree.
    static const PegelwartPrintFunction print = PrintModuleEntry(PEGELWART_PRINT_MODULE, std::cerr);
    QString fileName;
    if (!print(parent, documentName, PaintThrough, const_cast<std::function<void(QPagedPaintDevice&)>*>(&paint),
               &fileName))
        return false;
    if (!fileName.isEmpty()) toFile(fileName.toStdString());
    return true;
}

}  // namespace pegelwart
