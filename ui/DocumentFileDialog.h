#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "document/DocumentDialog.h"

class QWidget;

namespace pegelwart {

// What a file dialog offers: its one name filter and the extension that the
// save dialog adds to a name without one.
struct FileKind {
    const char* filter;
    const char* suffix;
};

inline constexpr FileKind kDocumentFileKind{"Promille File (*.pgw)", "pgw"};
inline constexpr FileKind kPdfFileKind{"PDF-Dokument (*.pdf)", "pdf"};

// The open or save dialog for documents (or files of another kind, such as
// the PDF report): one filter "Promille File (*.pgw)",
// no title, start folder or preset name of its own; the save dialog adds
// ".pgw" to a name without extension and never asks before overwriting; the
// open dialog takes a file that does not exist. After the first confirmed
// choice it starts on that file.
class DocumentFileDialog : public QObject, public DocumentDialog {
    Q_OBJECT
public:
    enum class Mode { Open, Save };

    DocumentFileDialog(Mode mode, QWidget* owner, FileKind kind = kDocumentFileKind);

    bool Execute() override;
    // In UTF-8.
    std::string FileName() const override { return fileName_.toStdString(); }

private:
    Mode mode_;
    QWidget* owner_;
    FileKind kind_;
    QString fileName_;
};

}  // namespace pegelwart
