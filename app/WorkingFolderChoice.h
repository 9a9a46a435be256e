#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace pegelwart {

// The folder the program works in. Without --user-folder it is `startFolder`,
// the folder it was started in, when that holds getraenke.txt or menge.txt
// (a folder with only one of them keeps the start-up's messages about the
// other). Else it is the user folder below `dataHome`, prepared from
// `shippedFolders` as PrepareUserFolder does, as for a start from the menu;
// a start without --user-folder that lands there says so in one German line
// on `err`, as a terminal start is the only one with a reader for it.
// Throws UserFolderError.
std::filesystem::path ChosenWorkingFolder(const CommandLine& commandLine, const std::filesystem::path& startFolder,
                                          const std::string& dataHome, const std::vector<std::string>& shippedFolders,
                                          std::ostream& err);

}  // namespace pegelwart
