#include "ui/DocumentFileDialog.h"

#include <QFileDialog>

namespace pegelwart {

DocumentFileDialog::DocumentFileDialog(Mode mode, QWidget* owner, FileKind kind, NextDocumentFolder* nextFolder)
    : QObject(owner), mode_(mode), owner_(owner), kind_(kind), nextFolder_(nextFolder) {}

bool DocumentFileDialog::Execute() {
    QFileDialog dialog(owner_);
    dialog.setAcceptMode(mode_ == Mode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromUtf8(kind_.filter));
    if (!kind_.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (mode_ == Mode::Save) dialog.setDefaultSuffix(QString::fromUtf8(kind_.suffix));
    if (const QString folder = nextFolder_ ? nextFolder_->Take() : QString(); !folder.isEmpty())
        dialog.setDirectory(folder);
    else if (!fileName_.isEmpty())
        dialog.selectFile(fileName_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    fileName_ = dialog.selectedFiles().constFirst();
    return true;
}

}  // namespace pegelwart
