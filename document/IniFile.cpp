/*
 * Implements TIniFile, an in-memory INI document that keeps every line of the file with its own
 * line ending, so a rewrite keeps the layout, comments and unknown entries. The constructor reads
 * the file once, and Parse splits it into a preamble and sections. Section names and keys are
 * indexed after conversion from Windows-1252 to UTF-8 and case folding. Reads look a value up in
 * these indexes and convert it on demand. A write either edits an existing entry line in place or
 * appends to the section's added list. Content puts everything back together, and UpdateFile
 * replaces the file.
 */
#include "document/IniFile.h"

#include <charconv>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "document/DocumentMessages.h"
#include "platform/NumberText.h"
#include "platform/PlatformError.h"
#include "platform/SafeFile.h"
#include "platform/TextCase.h"
#include "platform/Win1252.h"

namespace pegelwart {
namespace {

// Only spaces and tabs are trimmed; line breaks never reach Trim, because Parse splits them off
// first.
constexpr std::string_view kBlanks = " \t";
constexpr const char* kNewLineEnd = "\r\n";

std::string_view Trim(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) return {};
    // find_last_not_of cannot return npos here, because begin found a non-blank: "  ab " gives
    // substr(2, 2).
    return text.substr(begin, text.find_last_not_of(kBlanks) + 1 - begin);
}

// A section name or key as read from the file (Windows-1252), as the program
// compares it.
std::string FoldedName(std::string_view bytes) { return FoldCase(Win1252ToUtf8(Trim(bytes))); }

bool IsComment(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    // A line whose first non-blank is ';' or '#' is a comment, even when it holds "=".
    return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

// The name between "[" and "]" of a section line.
std::optional<std::string_view> SectionName(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
    const std::size_t close = trimmed.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // Text after "]" is ignored, so "[Gesamt] x" names Gesamt, and "[]" gives an empty name.
    return trimmed.substr(1, close - 1);
}

// The key of an entry line: the text before its first "=".
std::optional<std::string_view> EntryKey(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || IsComment(text)) return std::nullopt;
    // Only the first "=" splits, so a value may contain "=", and "=5" has an empty key.
    return Trim(text.substr(0, equals));
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    bool negative = false;
    int base = 10;
    // A "0x" prefix selects base 16 and allows no sign; otherwise one optional sign is taken.
    if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Unsigned: from_chars takes no sign of its own, so "--5" and "0x-5" fail.
    std::uint64_t magnitude = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    // Negatives may reach one more, so -2147483648 parses while 2147483648 fails.
    const std::uint64_t limit = std::uint64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    // Hex values have the same bound, so 0x80000000 fails and does not turn negative.
    if (magnitude > limit) return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

TIniFile::TIniFile(std::string fileName, const FormatSettings& format)
    : fileName_(std::move(fileName)), format_(format) {
    // When ReadRegularFile yields bytes they are parsed; otherwise the checks below tell a file
    // that is too large from one that is unreadable or absent.
    if (std::optional<std::string> bytes = ReadRegularFile(fileName_, kMaxFileBytes)) {
        // Read byte by byte, UTF-16 gives no section at all: Open would clear
        // the calculation without a word, and Save would mix two encodings.
        if (bytes->starts_with("\xFF\xFE") || bytes->starts_with("\xFE\xFF"))
            throw PlatformError(Utf16Message(fileName_));
        Parse(*bytes);
        return;
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(fileName_, error);
    // Only a regular file above the bound throws here; an absent path gives an empty document.
    if (std::filesystem::is_regular_file(status) && std::filesystem::file_size(fileName_, error) > kMaxFileBytes)
        throw PlatformError(TooLargeMessage(fileName_));
    // An existing path that gave no bytes is remembered: Open sees no entries, and UpdateFile
    // refuses to write it.
    unreadable_ = std::filesystem::exists(status);
}

void TIniFile::Parse(std::string_view bytes) {
    // Editors that save as UTF-8 may put a byte-order mark in front; it would
    // hide the first section line. It is not written back.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        Line line;
        // The last line may have no ending. Its end stays empty, and Content uses that to add one
        // before any line that follows.
        if (end == std::string_view::npos) {
            line.text = bytes.substr(start);
            start = bytes.size();
        } else {
            // "\r\n" counts as one ending, and a lone "\r" or "\n" also ends a line. Each line
            // keeps its exact ending for the rewrite.
            const std::size_t endLength = bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1;
            line.text = bytes.substr(start, end - start);
            line.end = bytes.substr(end, endLength);
            start = end + endLength;
        }

        if (const std::optional<std::string_view> name = SectionName(line.text)) {
            // emplace keeps the first index of a repeated section name, so reads and writes use
            // the first occurrence. Later duplicates are still kept as lines.
            sectionIndex_.emplace(FoldedName(*name), sections_.size());
            sections_.emplace_back().lines.push_back(std::move(line));
        } else if (sections_.empty()) {
            preamble_.push_back(std::move(line));
        } else {
            Section& section = sections_.back();
            if (const std::optional<std::string_view> key = EntryKey(line.text)) {
                // lastEntry marks where added entries are inserted: right after the section's last
                // key line, before any trailing blank or comment lines.
                section.lastEntry = section.lines.size();
                // A repeated key keeps its first line in the index, while lastEntry still moves
                // on.
                section.keys.emplace(FoldedName(*key), section.lastEntry);
            }
            section.lines.push_back(std::move(line));
        }
    }
}

bool TIniFile::ReadValue(std::string_view section, std::string_view key, std::string& value) const {
    const auto found = sectionIndex_.find(FoldCase(section));
    if (found == sectionIndex_.end()) return false;
    const Section& entries = sections_[found->second];
    const auto entry = entries.keys.find(FoldCase(key));
    if (entry == entries.keys.end()) return false;
    const std::string& text = entries.Entry(entry->second).text;
    // The value is everything after the first "=", trimmed and converted from Windows-1252.
    value = Win1252ToUtf8(Trim(std::string_view(text).substr(text.find('=') + 1)));
    return true;
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
    // Any nonzero integer is true; a value that is no integer, such as "yes", gives the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const {
    std::string text;
    if (!ReadValue(section, key, text)) return defaultValue;
    return ParseInteger(text).value_or(defaultValue);
}

double TIniFile::ReadFloat(std::string_view section, std::string_view key, double defaultValue) const {
    std::string text;
    // An empty value gives the default, not 0.
    if (!ReadValue(section, key, text) || text.empty()) return defaultValue;
    try {
        return StrToFloat(text, format_);
    } catch (const PlatformError&) {
        return defaultValue;
    }
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 const std::string& defaultValue) const {
    std::string text;
    return ReadValue(section, key, text) ? text : defaultValue;
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    Write(section, key, value ? "1" : "0");
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    Write(section, key, IntToStr(value));
}

void TIniFile::WriteFloat(std::string_view section, std::string_view key, double value) {
    Write(section, key, FloatToStr(value, format_));
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    Write(section, key, value);
}

TIniFile::Section& TIniFile::SectionForWrite(std::string_view section) {
    // The section lookup is case-folded, so a write to "gesamt" reuses an existing "[Gesamt]".
    const auto [found, added] = sectionIndex_.emplace(FoldCase(section), sections_.size());
    if (added) sections_.emplace_back().lines.push_back({"[" + Utf8ToWin1252(section) + "]", kNewLineEnd});
    return sections_[found->second];
}

void TIniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    Section& entries = SectionForWrite(section);
    const std::string bytes = Utf8ToWin1252(value);
    // A new key is indexed past the original lines, at its place in added, so a second write of it
    // finds it there.
    const auto [found, isNew] = entries.keys.emplace(FoldCase(key), entries.lines.size() + entries.added.size());
    if (isNew) {
        entries.added.push_back({Utf8ToWin1252(key) + "=" + bytes, kNewLineEnd});
    } else {
        std::string& text = entries.Entry(found->second).text;
        // The existing key is kept but trimmed: " Zahl = 3" becomes "Zahl=5".
        text = std::string(Trim(std::string_view(text).substr(0, text.find('=')))) + "=" + bytes;
    }
}

std::string TIniFile::Content() const {
    std::string bytes;
    bool needsEnd = false;
    auto append = [&](const Line& line) {
        // A line without an ending gets CRLF only when another line follows, so a file that ends
        // without a newline keeps that.
        if (needsEnd) bytes += kNewLineEnd;
        bytes += line.text;
        bytes += line.end;
        needsEnd = line.end.empty();
    };
    for (const Line& line : preamble_) append(line);
    for (const Section& section : sections_) {
        // Added entries go after the last key line, so trailing comments or blank lines of the
        // section stay at its end.
        for (std::size_t i = 0; i <= section.lastEntry; ++i) append(section.lines[i]);
        for (const Line& line : section.added) append(line);
        for (std::size_t i = section.lastEntry + 1; i < section.lines.size(); ++i) append(section.lines[i]);
    }
    return bytes;
}

void TIniFile::UpdateFile() const {
    // Checked before the content is built, so an existing file that could not be read is never
    // overwritten.
    if (unreadable_) throw PlatformError(CannotWriteMessage(fileName_));
    const std::string content = Content();
    // Open refuses a file above the bound: such a document could never be
    // opened again, so the old one stays.
    if (content.size() > kMaxFileBytes) throw PlatformError(TooLargeMessage(fileName_));
    // A failed replacement throws the same message as an unreadable file.
    if (!ReplaceFile(fileName_, content, Durability::ContentAndName, AtLink::WriteTarget))
        throw PlatformError(CannotWriteMessage(fileName_));
}

}  // namespace pegelwart
