#pragma once

#include <QString>
#include <utility>

namespace pegelwart {

// The folder that the next document dialog to open starts in, shared by the
// open and the save dialog: set at start (the user's documents folder when
// the working folder is hidden) and for a document given on the command line,
// and taken by whichever dialog opens first. Until it is set again, Qt starts
// each dialog in the folder last shown in either, or on the file last
// confirmed in it.
class NextDocumentFolder {
public:
    // An empty folder leaves the choice to Qt.
    void Set(QString folder) { folder_ = std::move(folder); }
    QString Take() { return std::exchange(folder_, QString()); }

private:
    QString folder_;
};

}  // namespace pegelwart
