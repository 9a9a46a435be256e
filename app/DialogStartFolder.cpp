#include "app/DialogStartFolder.h"

#include <cstdint>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

#include "platform/SafeFile.h"
#include "platform/Win1252.h"

namespace pegelwart {

namespace {

namespace fs = std::filesystem;

// user-dirs.dirs holds a few lines; anything near this is not it.
constexpr std::uintmax_t kMaxUserDirsBytes = 64 * 1024;

std::string Absolute(const char* value) { return value && value[0] == '/' ? value : ""; }

std::string_view TrimmedStart(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

// A line as xdg-user-dirs writes it: XDG_DOCUMENTS_DIR="$HOME/Dokumente", or
// an absolute path in the quotes; a backslash takes the next character as it
// is. Nothing for another key or a value of another form.
std::optional<std::string> DocumentsEntry(std::string_view line, const std::string& home) {
    line = TrimmedStart(line);
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR";
    if (!line.starts_with(kKey)) return std::nullopt;
    line = TrimmedStart(line.substr(kKey.size()));
    if (!line.starts_with('=')) return std::nullopt;
    line = TrimmedStart(line.substr(1));
    if (!line.starts_with('"')) return std::nullopt;
    line.remove_prefix(1);
    std::string folder;
    if (line.starts_with("$HOME/") || line.starts_with("$HOME\"")) {
        if (home.empty()) return std::nullopt;
        folder = home;
        line.remove_prefix(5);
    } else if (!line.starts_with('/')) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        folder += line[i];
    }
    return folder;
}

// Not QStandardPaths::DocumentsLocation: Qt 6.4 keeps the backslash that
// xdg-user-dirs-update writes before a "$", answers ~/Documents where the file
// names no documents folder, skips an indented line, and takes a relative or
// an unquoted value as it is.
std::string DocumentsFolderOf(const std::string& home, const std::string& configHome) {
    std::optional<std::string> documents;
    if (!configHome.empty()) {
        std::istringstream lines(ReadRegularFile(configHome + "/user-dirs.dirs", kMaxUserDirsBytes).value_or(""));
        // The last entry counts, as for the desktop's own readers.
        for (std::string line; std::getline(lines, line);)
            if (std::optional<std::string> entry = DocumentsEntry(line, home)) documents = entry;
    }
    std::error_code ignored;
    if (documents && IsValidUtf8(*documents) && fs::is_directory(*documents, ignored)) return *documents;
    return IsValidUtf8(home) ? home : "";
}

}  // namespace

std::string DocumentsFolder(const char* home, const char* xdgConfigHome) {
    const std::string homeFolder = Absolute(home);
    const std::string configHome = Absolute(xdgConfigHome);
    return DocumentsFolderOf(homeFolder,
                             configHome.empty() && !homeFolder.empty() ? homeFolder + "/.config" : configHome);
}

std::string DialogStartFolder(const CommandLine& commandLine, const fs::path& startFolder, const char* home,
                              const char* xdgConfigHome) {
    if (commandLine.userFolder) return DocumentsFolder(home, xdgConfigHome);
    if (IsValidUtf8(startFolder.string())) return startFolder.string();
    const std::string documents = DocumentsFolder(home, xdgConfigHome);
    return documents.empty() ? "/" : documents;
}

}  // namespace pegelwart
