#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "document/DocumentDialog.h"
#include "ui/NextDocumentFolder.h"

class QWidget;

namespace pegelwart {

// The open or save dialog for documents: one filter "Promille File (*.pgw)",
// no title or preset name of its own; the save dialog adds ".pgw" to a name
// without extension and never asks before overwriting; the open dialog takes
// a file that does not exist. It starts in the next document folder when
// one is set (and takes it); else, after the first confirmed choice, on that
// file; else where Qt puts it (the folder last shown in a file dialog).
class DocumentFileDialog : public QObject, public DocumentDialog {
    Q_OBJECT
public:
    enum class Mode { Open, Save };

    // `nextFolder`, if given, is shared with the other document dialog and
    // outlives this one.
    DocumentFileDialog(Mode mode, QWidget* owner, NextDocumentFolder* nextFolder = nullptr);

    bool Execute() override;
    // In UTF-8.
    std::string FileName() const override { return fileName_.toStdString(); }

private:
    Mode mode_;
    QWidget* owner_;
    NextDocumentFolder* nextFolder_;
    QString fileName_;
};

}  // namespace pegelwart
