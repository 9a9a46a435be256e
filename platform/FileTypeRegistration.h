#pragma once

#include <string>

namespace pegelwart {

// Registers a document type with the desktop: a shared-mime-info package and
// a desktop entry under the user's XDG data folder, written anew every time,
// then the desktop's databases are refreshed in the background. Every failure
// is silent.
class TRegExtension {
public:
    // The database tools are looked up in `toolSearchPath`, a PATH-style list.
    TRegExtension(std::string dataHome, std::string toolSearchPath);
    // The extension with its dot (".pgw") and the absolute path of the program.
    void Add(const std::string& extension, const std::string& programPath);
    void Register();

private:
    std::string dataHome_;
    std::string toolSearchPath_;
    std::string extension_;
    std::string programPath_;
};

// $XDG_DATA_HOME, or ~/.local/share when it is unset or empty.
std::string XdgDataHome();

// $PATH, empty when it is unset.
std::string ExecutableSearchPath();

}  // namespace pegelwart
