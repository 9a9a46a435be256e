#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace pegelwart {

// A file of the working folder: opened by its full path, named in messages
// by its own name ("Datei getrunken.txt kann nicht geöffnet werden."), as
// the user knows it.
struct FolderFile {
    std::string path;
    std::string name;
};

// The folder the program keeps its catalogues and scratch files in, chosen
// once at start. Every file name is built from its path, so nothing depends
// on the process's current folder.
class WorkingFolder {
public:
    explicit WorkingFolder(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& Path() const { return path_; }
    FolderFile File(const std::string& name) const { return {(path_ / name).string(), name}; }

private:
    std::filesystem::path path_;
};

}  // namespace pegelwart
