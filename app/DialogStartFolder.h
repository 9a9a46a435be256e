#pragma once

#include <filesystem>
#include <string>

#include "app/CommandLine.h"

namespace pegelwart {

// The user's documents folder: XDG_DOCUMENTS_DIR of
// `xdgConfigHome`/user-dirs.dirs (`home`/.config without it) when that folder
// exists, else `home`. The environment's values are passed as they are (null
// when unset); relative ones count as unset. A folder whose name is not
// UTF-8 is passed over, as the dialogs cannot show it. Empty when nothing
// fits.
std::string DocumentsFolder(const char* home, const char* xdgConfigHome);

// The folder the open and save dialogs start in until a file is confirmed in
// them. A start with --user-folder (from the menu or a file manager) works in
// a hidden folder, where the user would not find the saved documents again:
// its dialogs start in the user's documents folder (empty when there is
// none). Any other start keeps `startFolder`, the folder it was started in,
// unless its name is not UTF-8: the dialogs would show "x�" for "x\xFF", and
// a name typed there would go into another folder, "x\xEF\xBF\xBD". They then
// start in the documents folder, or in the root folder without one.
std::string DialogStartFolder(const CommandLine& commandLine, const std::filesystem::path& startFolder,
                              const char* home, const char* xdgConfigHome);

}  // namespace pegelwart
