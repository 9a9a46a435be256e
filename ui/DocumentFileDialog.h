#pragma once

#include <QObject>
#include <QString>
#include <string>

class QWidget;

namespace pegelwart {

// The open or save dialog for documents: one filter "Promille File (*.pgw)",
// no title, start folder or preset name of its own; the save dialog adds
// ".pgw" to a name without extension and never asks before overwriting; the
// open dialog takes a file that does not exist. After the first confirmed
// choice it starts on that file.
class DocumentFileDialog : public QObject {
    Q_OBJECT
public:
    enum class Mode { Open, Save };

    DocumentFileDialog(Mode mode, QWidget* owner);

    // Shows the dialog modally; true when the user confirmed a file.
    bool Execute();
    // The last confirmed file, in UTF-8; empty before the first.
    std::string FileName() const { return fileName_.toStdString(); }

private:
    Mode mode_;
    QWidget* owner_;
    QString fileName_;
};

}  // namespace pegelwart
