#pragma once

#include <filesystem>
#include <string>

#include "app/CommandLine.h"

namespace pegelwart {

// The folder the open and save dialogs start in until a file is confirmed in
// them. A start with --user-folder (from the menu or a file manager) works in
// a hidden folder, where the user would not find the saved documents again:
// its dialogs start in the user's documents folder, XDG_DOCUMENTS_DIR of
// `xdgConfigHome`/user-dirs.dirs (`home`/.config without it) when that folder
// exists, else in `home`. Any other start keeps `startFolder`, the folder it
// was started in. The environment's values are passed as they are (null when
// unset); relative ones count as unset. Empty when nothing fits.
std::string DialogStartFolder(const CommandLine& commandLine, const std::filesystem::path& startFolder,
                              const char* home, const char* xdgConfigHome);

}  // namespace pegelwart
