#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace pegelwart {

// A user folder that cannot be found, made or filled. The text is German and
// names the folder; the program shows it and ends.
class UserFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Prepares `dataHome`/pegelwart as the working folder, so that an installed
// program started from anywhere finds its files: the folder is created when missing;
// each catalogue that is absent there is copied from the first of
// `shippedFolders` that holds both (a catalogue the user has edited is never
// overwritten); each scratch file that is absent is created empty, as the
// start-up opens both. An empty `dataHome` means none could be found.
// Returns the folder; throws UserFolderError.
std::string PrepareUserFolder(const std::string& dataHome, const std::vector<std::string>& shippedFolders);

// Whether `folder` holds getraenke.txt or menge.txt, be it a file, a link or
// anything else standing at the name: the start-up then names what is wrong.
bool HoldsACatalogue(const std::string& folder);

}  // namespace pegelwart
