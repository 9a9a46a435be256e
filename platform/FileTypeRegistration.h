#pragma once

#include <string>
#include <vector>

namespace pegelwart {

// Registers a document type with the desktop for the user: a shared-mime-info
// package and a desktop entry under the user's XDG data folder that tie the
// type to the command given to Add. The entry has a file name of its own and
// NoDisplay=true: it adds the association and never hides or replaces the
// installed menu entry. A file is written only when its bytes differ, and
// only then are the desktop's databases refreshed, in the background. Where
// an installed menu entry already opens the type, it is left to it: the
// user's files, even those a program run from its build folder wrote, would
// take its place, so they are removed instead. Every failure is silent.
class TRegExtension {
public:
    // `dataHome` ($XDG_DATA_HOME) takes the user's files; with an empty or
    // relative one nothing is registered. The database tools, and the
    // installed entry's program, are looked up in `toolSearchPath`, a
    // PATH-style list. The installed entry is looked for in `dataHome` and
    // then in `systemDataDirs` ($XDG_DATA_DIRS); it counts when the first one
    // found is not hidden, lists the type and its program is there.
    TRegExtension(std::string dataHome, std::string toolSearchPath, std::vector<std::string> systemDataDirs = {});
    // The extension with its dot (".pgw") and the command that opens a
    // document: the absolute path of the program and its options. A command
    // that a desktop entry cannot hold (a path that is not absolute, not
    // UTF-8 or holds control characters) is not registered.
    void Add(const std::string& extension, std::vector<std::string> command);
    void Register();

private:
    bool InstalledEntryOpens(const std::string& mimeType) const;

    std::string dataHome_;
    std::string toolSearchPath_;
    std::vector<std::string> systemDataDirs_;
    std::string extension_;
    std::vector<std::string> command_;
};

// $XDG_DATA_HOME, or $HOME/.local/share; relative values are invalid and
// ignored, as the XDG base directory rules demand. Empty when neither names
// an absolute folder.
std::string XdgDataHome();

// The absolute folders of $XDG_DATA_DIRS, /usr/local/share and /usr/share
// when it is unset or empty.
std::vector<std::string> XdgDataDirs();

// $PATH, empty when it is unset.
std::string ExecutableSearchPath();

}  // namespace pegelwart
