/*
 * Loads and saves the lines of a TStringList. LoadFromFile reads the whole file through
 * ReadRegularFile, cuts it at the first zero byte, splits it at CR, LF or CR LF, checks each
 * line's length and converts only lines holding bytes from 0x80 up from Windows-1252 to UTF-8.
 * Value and SetValue find a line by the case-folded text before its first "=". SaveToFile and
 * SaveLinesToFile convert each line back to Windows-1252, end it with CR LF and hand the bytes to
 * ReplaceFile without a flush.
 */
#include "platform/StringList.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/MessageExcerpt.h"
#include "platform/PlatformError.h"
#include "platform/SafeFile.h"
#include "platform/TextCase.h"
#include "platform/Win1252.h"

namespace pegelwart {
namespace {

[[noreturn]] void ThrowCannotOpen(const std::string& fileName) {
    throw PlatformError("Datei " + MessageExcerpt(fileName) + " kann nicht geöffnet werden");
}

// For "a\r\nb\rc", the CR at 1 gives "a" and skips the LF, the CR at 4 gives "b", and the tail
// gives "c". An empty text gives no lines, and a text ending in a line end gives no empty last
// line.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    // Most files end their lines with LF or CR LF: one allocation, not dozens.
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] != '\r' && text[pos] != '\n') continue;
        lines.emplace_back(text.substr(start, pos - start));
        // A CR directly followed by LF is one line end, so no empty line appears between them.
        if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
        start = pos + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

// The position of the first line named `name`, or lines.size() when none is.
std::size_t IndexOfName(const std::vector<std::string>& lines, std::string_view name) {
    // The wanted name is folded once; each line's name is folded as it is compared. A line without
    // "=" never matches.
    const std::string wanted = FoldCase(name);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::size_t equals = lines[i].find('=');
        if (equals != std::string::npos && FoldCase(std::string_view(lines[i]).substr(0, equals)) == wanted) {
            return i;
        }
    }
    return lines.size();
}

}  // namespace

void TStringList::Add(std::string line) { lines_.push_back(std::move(line)); }

void TStringList::Delete(int index) {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    lines_.erase(lines_.begin() + index);
}

void TStringList::Clear() { lines_.clear(); }

int TStringList::Count() const { return static_cast<int>(lines_.size()); }

const std::string& TStringList::Strings(int index) const {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    return lines_[static_cast<std::size_t>(index)];
}

void TStringList::SetCapacity(int capacity) {
    if (capacity > 0) lines_.reserve(static_cast<std::size_t>(capacity));
}

void TStringList::LoadFromFile(const FolderFile& file, std::uintmax_t maxBytes, std::size_t maxLineChars) {
    std::optional<std::string> bytes = ReadRegularFile(file.path, maxBytes);
    if (!bytes) ThrowCannotOpen(file.name);
    // Without a zero byte, find gives npos, and min turns that into size, so nothing is erased.
    bytes->erase(std::min(bytes->find('\0'), bytes->size()));
    std::vector<std::string> lines = SplitLines(*bytes);
    for (std::string& line : lines) {
        // Each byte of a Windows-1252 file is one character.
        if (line.size() > maxLineChars) ThrowCannotOpen(file.name);
        // Plain ASCII, such as the scratch files' numbers, reads as it stands.
        if (std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            line = Win1252ToUtf8(line);
    }
    // The list is assigned only after every line passed the length check, so a throw above leaves
    // the old content.
    lines_ = std::move(lines);
}

bool TStringList::FileHasLines(const FolderFile& file, std::uintmax_t maxBytes) {
    // One byte is enough: a file whose first byte is zero loads as no lines.
    const std::optional<std::string> start = ReadRegularFileStart(file.path, maxBytes, 1);
    if (!start) ThrowCannotOpen(file.name);
    // A zero byte ends the text.
    return !start->empty() && start->front() != '\0';
}

void TStringList::SaveToFile(const FolderFile& file) const {
    SaveLinesToFile(file, Count(),
                    [this](int index) -> const std::string& { return lines_[static_cast<std::size_t>(index)]; });
}

std::string TStringList::Value(std::string_view name) const {
    std::size_t index = IndexOfName(lines_, name);
    if (index == lines_.size()) return {};
    const std::string& line = lines_[index];
    // The found line always holds an "=", since IndexOfName matches only such lines; "a=b=c" gives
    // "b=c".
    return line.substr(line.find('=') + 1);
}

void TStringList::SetValue(std::string_view name, std::string_view value) {
    std::string line = std::string(name) + "=" + std::string(value);
    std::size_t index = IndexOfName(lines_, name);
    if (index == lines_.size()) {
        lines_.push_back(std::move(line));
    } else {
        lines_[index] = std::move(line);
    }
}

void ThrowListIndexError(int index) {
    throw PlatformError("Der Index der Liste überschreitet das Maximum (" + std::to_string(index) + ")");
}

void SaveLinesToFile(const FolderFile& file, int count, const std::function<const std::string&(int)>& line) {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        bytes += Utf8ToWin1252(line(i));
        bytes += "\r\n";
    }
    // Only the scratch files are written this way; they are emptied at every
    // start, and a flush cost 10 ms on the user-interface thread.
    if (!ReplaceFile(file.path, bytes, Durability::None))
        throw PlatformError("Datei " + MessageExcerpt(file.name) + " kann nicht erstellt werden");
}

}  // namespace pegelwart
