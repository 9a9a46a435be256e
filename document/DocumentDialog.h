#pragma once

#include <string>

namespace pegelwart {

// The open or save dialog of the documents, as the commands use it. Each
// dialog remembers the file name last confirmed in it, for the whole run.
class DocumentDialog {
public:
    virtual ~DocumentDialog() = default;

    // Shows the modal dialog; true when the user confirmed a file.
    virtual bool Execute() = 0;
    // The file name last confirmed; empty before the first confirmation.
    virtual std::string FileName() const = 0;
};

}  // namespace pegelwart
