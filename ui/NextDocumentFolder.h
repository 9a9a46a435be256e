#pragma once

#include <QString>
#include <string>
#include <utility>

#include "platform/Win1252.h"

namespace pegelwart {

// The folder that the next document dialog to open starts in, shared by the
// open and the save dialog: set at start (the user's documents folder when
// the working folder is hidden) and for a document given on the command line,
// and taken by whichever dialog opens first. Until it is set again, Qt starts
// each dialog in the folder last shown in either, or on the file last
// confirmed in it.
class NextDocumentFolder {
public:
    // The folder (UTF-8) that stands in for one that the dialog cannot name:
    // the user's documents folder; the root folder without one.
    void SetStandIn(std::string folder) { standIn_ = std::move(folder); }
    // `folder` as the system names it, bytes. A name that is not UTF-8 would
    // show as "x�" in the dialog, and a name typed there would go into
    // another folder ("x\xEF\xBF\xBD"): the stand-in takes its place. An
    // empty folder leaves the choice to Qt.
    void Set(const std::string& folder) {
        const bool nameable = IsValidUtf8(folder);
        const bool standInNameable = !standIn_.empty() && IsValidUtf8(standIn_);
        folder_ = QString::fromStdString(nameable ? folder : standInNameable ? standIn_ : "/");
    }
    // Both at once, for a dialog that has a folder of its own to start in.
    void Set(const std::string& folder, std::string standIn) {
        SetStandIn(std::move(standIn));
        Set(folder);
    }
    QString Take() { return std::exchange(folder_, QString()); }

private:
    std::string standIn_;
    QString folder_;
};

}  // namespace pegelwart
