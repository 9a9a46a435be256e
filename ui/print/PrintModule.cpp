#include "ui/print/PrintModule.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <type_traits>

namespace {

// The name the dialog hands to the printer: relative to the home folder.
QString AsThePrinterGetsIt(const QString& typed) {
    return QDir::isRelativePath(typed) ? QDir::homePath() + QDir::separator() + typed : typed;
}

// Qt's own check of the output file opens it for appending, which waits
// forever on a FIFO (and makes an empty file that it then removes). The
// program writes the file itself, through its own checks; here only Qt's
// questions are asked, from the file's kind alone, in Qt's words.
bool FileOutputConfirmed(QPrintDialog& dialog, const QString& typed) {
    const QString file = AsThePrinterGetsIt(typed);
    const QFileInfo info(file);
    if (info.isDir()) {
        QMessageBox::warning(&dialog, dialog.windowTitle(),
                             QPrintDialog::tr("%1 is a directory.\nPlease choose a different file name.").arg(file));
        return false;
    }
    if (info.exists() || info.isSymLink())
        return QMessageBox::question(&dialog, dialog.windowTitle(),
                                     QPrintDialog::tr("%1 already exists.\nDo you want to overwrite it?").arg(file),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    return true;
}

// The print button runs the check above when the dialog prints into a file
// (its file name field, "filename", is enabled then), and Qt's own check for
// a printer.
void CheckFileOutputOurselves(QPrintDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (buttons == nullptr || fileName == nullptr) return;
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName] {
        if (!fileName->isEnabled()) {
            // Qt's check, which asks about printer options that do not go together.
            if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields")) dialog.accept();
        } else if (FileOutputConfirmed(dialog, fileName->text())) {
            dialog.accept();
        }
    });
}

}  // namespace

extern "C" Q_DECL_EXPORT bool PegelwartPrintWithDialog(QWidget* parent, const QString& documentName,
                                                       void (*paint)(QPagedPaintDevice& printer, void* context),
                                                       void* context, QString* outputFile) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    CheckFileOutputOurselves(dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // Qt would open the file when painting begins: a FIFO would block the
        // program, a full disk would leave part of a PDF without a word.
        *outputFile = printer.outputFileName();
        printer.setOutputFileName(QString());
        return !outputFile->isEmpty();
    }
    paint(printer, context);
    return true;
}

// The entry matches the type the program calls it through.
static_assert(std::is_same_v<decltype(&PegelwartPrintWithDialog), PegelwartPrintFunction>);
