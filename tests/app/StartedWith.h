#pragma once

#include "app/CommandLine.h"

namespace pegelwart::test {

// The command line of a start with or without --user-folder and no document.
inline CommandLine Started(bool userFolder) {
    CommandLine commandLine;
    commandLine.userFolder = userFolder;
    return commandLine;
}

}  // namespace pegelwart::test
