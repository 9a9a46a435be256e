#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pegelwart {

// What the program was started with, after Qt took its own options.
struct CommandLine {
    // The document to open after start-up, absolute: a file manager starts
    // the program with the file it was asked to open.
    std::optional<std::string> document;
};

// `arguments` without the program name. A lone argument that is no option
// (does not begin with "-", or follows "--") names the document; a relative
// name is taken from the start folder. With several such arguments none is
// opened, as it is unclear which one was meant.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace pegelwart
