#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pegelwart {

// An ordered list of text lines with name=value lookups, read from and written
// to Windows-1252 text files with CR LF line ends.
class TStringList {
public:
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
    // Throws PlatformError("Datei <name> kann nicht geöffnet werden").
    void LoadFromFile(const std::string& fileName);
    // Creates or replaces the file; every line followed by CR LF; an empty list
    // gives zero bytes. Throws PlatformError("Datei <name> kann nicht erstellt werden").
    void SaveToFile(const std::string& fileName) const;

    // The text after the first "=" of the first line whose name (the text
    // before its first "=") equals `name` without regard to letter case;
    // empty when no line matches.
    std::string Value(std::string_view name) const;
    // Replaces the first matching line by name=value, or appends it.
    void SetValue(std::string_view name, std::string_view value);

private:
    std::vector<std::string> lines_;
};

}  // namespace pegelwart
