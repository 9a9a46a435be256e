#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "document/DocumentDialog.h"
#include "ui/NextDocumentFolder.h"

class QWidget;

namespace pegelwart {

// What a file dialog offers: its one name filter, the extension that the
// save dialog adds to a name without one, and whether it asks before
// replacing a file.
struct FileKind {
    const char* filter;
    const char* suffix;
    bool confirmOverwrite;
};

inline constexpr FileKind kDocumentFileKind{"Promille File (*.pgw)", "pgw", false};
inline constexpr FileKind kPdfFileKind{"PDF-Dokument (*.pdf)", "pdf", true};

// The open or save dialog for documents (or files of another kind, such as
// the PDF report): one filter, by default "Promille File (*.pgw)", no title
// or preset name of its own; the save dialog adds the kind's extension to a
// name without one and asks before overwriting only where the kind says so
// (Qt's question; never for documents); the open dialog takes a file that
// does not exist. It starts in the next document folder when one is set
// (and takes it); else, after the first confirmed choice, on that file; else
// where Qt puts it (the folder last shown in a file dialog). A name that the
// dialog cannot show as it is (not UTF-8) is never taken: Execute throws
// PlatformError when one is confirmed, and Remember ignores one.
class DocumentFileDialog : public QObject, public DocumentDialog {
    Q_OBJECT
public:
    enum class Mode { Open, Save };

    // `nextFolder`, if given, is shared with the other document dialog and
    // outlives this one.
    DocumentFileDialog(Mode mode, QWidget* owner, FileKind kind = kDocumentFileKind,
                       NextDocumentFolder* nextFolder = nullptr);

    bool Execute() override;
    // In UTF-8.
    std::string FileName() const override { return fileName_.toStdString(); }
    // Takes `fileName` (UTF-8) as if the user had confirmed it here: the
    // document given on the command line or by a later start.
    void Remember(const std::string& fileName);
    // A name offered in the dialog as long as none was confirmed in it.
    void Propose(const QString& name) { proposed_ = name; }

private:
    Mode mode_;
    QWidget* owner_;
    FileKind kind_;
    NextDocumentFolder* nextFolder_;
    QString fileName_;
    QString proposed_;
};

}  // namespace pegelwart
