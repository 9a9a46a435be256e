#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/WorkingFolder.h"

namespace pegelwart {

// An ordered list of text lines with name=value lookups, read from and written
// to Windows-1252 text files with CR LF line ends.
class TStringList {
public:
    // Far beyond any list the program writes, yet a file that never ends
    // (a link to /dev/zero) cannot fill the memory.
    static constexpr std::uintmax_t kDefaultMaxFileBytes = 64 * 1024 * 1024;

    void Add(std::string line);
    // Throws PlatformError("Der Index der Liste überschreitet das Maximum (<index>)")
    // for an index outside the list.
    void Delete(int index);
    void Clear();
    int Count() const;
    // Throws the same error as Delete for an index outside the list.
    const std::string& Strings(int index) const;
    const std::vector<std::string>& Lines() const { return lines_; }
    // Reserves room; no limit.
    void SetCapacity(int capacity);

    // Replaces the content by the lines of the file. CR, LF or CR LF end a
    // line; a last line without an end counts; a zero byte ends the text.
    // Only a regular file of at most maxBytes whose lines have at most
    // maxLineChars characters is read; anything else, like a file that cannot
    // be read, throws PlatformError("Datei <name> kann nicht geöffnet werden")
    // and leaves the content as it was.
    void LoadFromFile(const FolderFile& file, std::uintmax_t maxBytes = kDefaultMaxFileBytes,
                      std::size_t maxLineChars = std::numeric_limits<std::size_t>::max());
    // A file named in messages by the name it is opened by.
    void LoadFromFile(const std::string& fileName, std::uintmax_t maxBytes = kDefaultMaxFileBytes,
                      std::size_t maxLineChars = std::numeric_limits<std::size_t>::max()) {
        LoadFromFile(FolderFile{fileName, fileName}, maxBytes, maxLineChars);
    }
    // Whether LoadFromFile would give at least one line, told by the first
    // byte alone, so that a file of millions of lines is not read to learn
    // it. Throws as LoadFromFile does for a file it would not read.
    static bool FileHasLines(const FolderFile& file, std::uintmax_t maxBytes = kDefaultMaxFileBytes);
    // Creates or replaces the file whole (ReplaceFile: a link in its place is
    // replaced, not followed), without flushing it to disk; every line
    // followed by CR LF; an empty list gives zero bytes. Throws PlatformError("Datei <name> kann nicht erstellt
    // werden") and leaves the file as it was when that fails.
    void SaveToFile(const FolderFile& file) const;
    void SaveToFile(const std::string& fileName) const { SaveToFile(FolderFile{fileName, fileName}); }

    // The text after the first "=" of the first line whose name (the text
    // before its first "=") equals `name` without regard to letter case;
    // empty when no line matches.
    std::string Value(std::string_view name) const;
    // Replaces the first matching line by name=value, or appends it.
    void SetValue(std::string_view name, std::string_view value);

private:
    std::vector<std::string> lines_;
};

// The error of a list position that does not exist, as Delete throws it.
[[noreturn]] void ThrowListIndexError(int index);

// Writes `count` lines, `line(i)` each, as TStringList::SaveToFile writes a
// list's, for lines that are not kept in a list of their own.
void SaveLinesToFile(const FolderFile& file, int count, const std::function<const std::string&(int)>& line);

}  // namespace pegelwart
