#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/FormatSettings.h"

namespace pegelwart {

// An INI file: "[Section]" lines, each followed by its "Key=Value" entries;
// Windows-1252 on disk, UTF-8 in the program.
//
// The file is read once, when the object is made; every Read and Write then
// works on the content in memory, and UpdateFile writes it all back in one
// go, so that a write that fails half-way cannot damage the file.
//
// Reading:
// - Section names and keys compare without regard to letter case
//   ("FÜLLEGRAD" finds "Füllegrad").
// - A value is the text after the first "=" of its line, blanks and tabs
//   around it removed. Quote marks are part of the value: a list box line may
//   itself begin and end with one.
// - Lines whose first non-blank character is ";" or "#" are comments. Entries
//   before the first section line, and lines that are neither a section, an
//   entry nor a comment, belong to no section and are never read.
// - As in Windows, the first occurrence counts: of a section name repeated in
//   the file only the first section is read and written, of a key repeated in
//   its section only the first entry.
// - A byte-order mark at the start (editors saving as UTF-8 write one) is
//   skipped.
// - A missing or unreadable file reads as a file without entries. A regular
//   file above kMaxFileBytes is refused: the constructor throws
//   PlatformError("Die Datei <name> ist zu groß für ein Pegelwart-Dokument"),
//   the name cut by MessageExcerpt. So is a file that starts with a UTF-16
//   byte-order mark (FF FE or FE FF): PlatformError("Die Datei <name> ist in
//   UTF-16 gespeichert und daher kein Pegelwart-Dokument").
//
// Writing:
// - An existing entry gets its new value in its place (the key as the file
//   spells it, no blanks around the "="; its own line end kept).
// - A missing entry follows the last entry of its section, or the section
//   line when the section has none, so that blank and comment lines at the
//   end of a section stay in front of the next one.
// - A missing section goes to the end of the file.
// - Every other line keeps its bytes, its own line end included. New lines
//   end in CR LF; a last line without an end gets CR LF when a line follows.
//   A byte-order mark read is not written back.
class TIniFile {
public:
    // A document far larger than any the program writes (10,000 drinks take
    // less than a megabyte) is left alone rather than read: every line costs
    // memory well beyond its bytes.
    static constexpr std::uintmax_t kMaxFileBytes = 8 * 1024 * 1024;

    // Numbers are read and written with the decimal separator of `format`.
    TIniFile(std::string fileName, const FormatSettings& format);

    // An integer read as such; non-zero is true.
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;
    // Decimal, or hexadecimal after "0x" or "0X"; a text that is no integer
    // of 32 bits gives the default.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const;
    // StrToFloat; an empty entry or a text that does not convert gives the
    // default.
    double ReadFloat(std::string_view section, std::string_view key, double defaultValue) const;
    // The default only when the entry is missing; an empty entry reads "".
    std::string ReadString(std::string_view section, std::string_view key, const std::string& defaultValue) const;

    void WriteBool(std::string_view section, std::string_view key, bool value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    // FloatToStr.
    void WriteFloat(std::string_view section, std::string_view key, double value);
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // Replaces the file whole by the content in memory (ReplaceFile): through
    // a link at the name into its target, the folder flushed after the
    // rename, so that the saved document survives a power loss. Throws
    // PlatformError("nach <name> kann nicht geschrieben werden") when that
    // fails, and also when something stood at the name that could not be
    // read: its content could not be merged, so it is not overwritten.
    // Content above kMaxFileBytes, which Open would refuse, is not written:
    // PlatformError("Die Datei <name> ist zu groß für ein Pegelwart-Dokument").
    void UpdateFile() const;

    // Content above kMaxFileBytes, which Open would refuse, is not written:
    // PlatformError("Die Datei <name> ist zu groß für ein Pegelwart-Dokument").
private:
    struct Line {
        std::string text;  // Windows-1252, without its end
        std::string end;   // "\r\n", "\n", "\r", or "" for a last line without one
    };
    // The section's lines as read, and the entries written anew, which go
    // behind lines[lastEntry] in the file. Kept apart so that adding an
    // entry never moves the lines behind it.
    struct Section {
        std::vector<Line> lines;  // lines[0] is the "[Name]" line
        std::vector<Line> added;
        // folded key -> index in lines, or lines.size() + index in added
        std::unordered_map<std::string, std::size_t> keys;
        std::size_t lastEntry = 0;  // the last entry read; 0 (the section line) when none

        Line& Entry(std::size_t index) { return index < lines.size() ? lines[index] : added[index - lines.size()]; }
        const Line& Entry(std::size_t index) const {
            return index < lines.size() ? lines[index] : added[index - lines.size()];
        }
    };

    void Parse(std::string_view bytes);
    // The whole content as the file is to hold it, Windows-1252.
    std::string Content() const;
    // The entry's trimmed value as UTF-8; false when the entry is missing.
    bool ReadValue(std::string_view section, std::string_view key, std::string& value) const;
    Section& SectionForWrite(std::string_view section);
    void Write(std::string_view section, std::string_view key, std::string_view value);

    std::string fileName_;
    FormatSettings format_;
    bool unreadable_ = false;
    std::vector<Line> preamble_;  // lines before the first section line
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> sectionIndex_;  // folded name -> first such section
};

}  // namespace pegelwart
