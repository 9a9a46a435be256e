#include "ui/print/PrintModule.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <type_traits>

extern "C" Q_DECL_EXPORT bool PegelwartPrintWithDialog(QWidget* parent, const QString& documentName,
                                                       void (*paint)(QPagedPaintDevice& printer, void* context),
                                                       void* context) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    paint(printer, context);
    return true;
}

// The entry matches the type the program calls it through.
static_assert(std::is_same_v<decltype(&PegelwartPrintWithDialog), PegelwartPrintFunction>);
