#include "ui/DocumentFileDialog.h"

#include <QFileDialog>

#include "document/DocumentMessages.h"
#include "platform/PlatformError.h"
#include "platform/Win1252.h"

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
    if (fileName_.isEmpty() && !proposed_.isEmpty()) dialog.selectFile(proposed_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    // Qt shows a name that is not UTF-8 with the replacement character, and
    // that text names another file ("x\xEF\xBF\xBD" for "x\xFF").
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.contains(QChar::ReplacementCharacter)) throw PlatformError(UnreadableNameMessage(chosen.toStdString()));
    fileName_ = chosen;
    return true;
}

void DocumentFileDialog::Remember(const std::string& fileName) {
    // A dialog placed on it would show another name (see Execute).
    if (IsValidUtf8(fileName)) fileName_ = QString::fromStdString(fileName);
}

}  // namespace pegelwart
