/*
 * Picks the working folder: the start folder when it holds a catalogue and --user-folder is
 * absent, otherwise the prepared user folder, reporting that fallback on the error stream.
 */
#include "app/WorkingFolderChoice.h"

#include <ostream>

#include "app/UserFolder.h"
#include "calc/DrinkLists.h"

namespace pegelwart {

namespace fs = std::filesystem;

fs::path ChosenWorkingFolder(const CommandLine& commandLine, const fs::path& startFolder, const std::string& dataHome,
                             const std::vector<std::string>& shippedFolders, std::ostream& err) {
    // A deleted start folder has no path, and holds nothing.
    if (!commandLine.userFolder && !startFolder.empty() && HoldsACatalogue(startFolder.string())) return startFolder;
    const fs::path userFolder = PrepareUserFolder(dataHome, shippedFolders);
    // With --user-folder the user folder was asked for, so nothing is said.
    if (!commandLine.userFolder)
        err << "pegelwart: " << (startFolder.empty() ? std::string("Im Startordner") : "In " + startFolder.string())
            << " liegen weder " << kGetraenkeFile << " noch " << kMengeFile << "; Pegelwart arbeitet im Benutzerordner "
            << userFolder.string() << ".\n";
    return userFolder;
}

}  // namespace pegelwart
