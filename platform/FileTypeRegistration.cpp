#include "platform/FileTypeRegistration.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "platform/Identity.h"
#include "platform/SafeFile.h"
#include "platform/Win1252.h"

extern char** environ;

namespace pegelwart {

namespace {

namespace fs = std::filesystem;

// ".pgw" gives the type name "pgwfile" and the description "pgw File".
struct DocumentType {
    std::string bareExtension;  // "pgw"
    std::string name;           // "pgwfile"
    std::string mimeType;       // "application/x-pgwfile"
    std::string description;    // "pgw File"
};

DocumentType TypeOf(std::string_view extension) {
    if (extension.starts_with('.')) extension.remove_prefix(1);
    const std::string bare(extension);
    return {bare, bare + "file", "application/x-" + bare + "file", bare + " File"};
}

// The installed entry is a few hundred bytes; anything near this is not it.
constexpr std::uintmax_t kMaxEntryBytes = 64 * 1024;

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0) parts.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

std::string MimePackage(const DocumentType& type) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" +
           type.mimeType +
           "\">\n"
           "    <comment>" +
           type.description +
           "</comment>\n"
           "    <glob pattern=\"*." +
           type.bareExtension +
           "\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

// A desktop entry is UTF-8 text, one key per line.
bool FitsADesktopEntry(const std::vector<std::string>& command) {
    if (command.empty() || !command.front().starts_with('/')) return false;
    return std::all_of(command.begin(), command.end(), [](const std::string& argument) {
        const bool control = std::any_of(argument.begin(), argument.end(),
                                         [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
        return !control && IsValidUtf8(argument);
    });
}

// An Exec argument is quoted first and the whole value string-escaped after,
// so a backslash in the path ends up as four: /a\b"$ gives "/a\\\\b\\"\\$".
std::string ExecArgument(std::string_view argument) {
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';

    std::string escaped;
    for (char c : quoted) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return escaped;
}

std::string DesktopEntry(const DocumentType& type, const std::vector<std::string>& command) {
    std::string exec;
    for (const std::string& argument : command) exec += ExecArgument(argument) + " ";
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Pegelwart\n"
           "NoDisplay=true\n"
           "MimeType=" +
           type.mimeType +
           ";\n"
           "Exec=" +
           exec + "%f\n";
}

enum class Outcome { Same, Written, Failed };

Outcome Put(const fs::path& file, const std::string& content) {
    if (ReadRegularFile(file.string(), content.size()) == content) return Outcome::Same;
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    return ReplaceFile(file.string(), content, Durability::ContentAndName) ? Outcome::Written : Outcome::Failed;
}

bool Remove(const fs::path& file) {
    std::error_code ignored;
    return fs::remove(file, ignored);
}

bool IsExecutableFile(const std::string& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored) && access(file.c_str(), X_OK) == 0;
}

// Empty and relative PATH entries are skipped: a tool is never taken from the
// working folder.
std::optional<std::string> FindOnPath(std::string_view program, std::string_view searchPath) {
    for (const std::string& folder : Split(searchPath, ':')) {
        if (!folder.starts_with('/')) continue;
        std::string candidate = folder + "/" + std::string(program);
        if (IsExecutableFile(candidate)) return candidate;
    }
    return std::nullopt;
}

// Runs the program in a grandchild that nobody waits for, so that the window
// never waits on a database update and no zombie is left behind.
void StartDetached(const std::string& executable, const std::string& argument) {
    std::string argv0 = executable;
    std::string argv1 = argument;
    char* argv[] = {argv0.data(), argv1.data(), nullptr};

    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devNull < 0) return;
    const pid_t child = fork();
    if (child == 0) {
        // Only async-signal-safe calls from here on: the program may have threads.
        if (fork() == 0) {
            setsid();
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
            execve(executable.c_str(), argv, environ);
            _exit(127);
        }
        _exit(0);
    }
    close(devNull);
    if (child > 0)
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
}

void RefreshDatabase(std::string_view tool, std::string_view searchPath, const fs::path& folder) {
    if (const std::optional<std::string> executable = FindOnPath(tool, searchPath))
        StartDetached(*executable, folder.string());
}

// The keys of the [Desktop Entry] group; other groups (actions) have an Exec
// of their own.
struct EntryKeys {
    std::string exec;
    std::string mimeTypes;
    bool hidden = false;
};

EntryKeys ReadEntryKeys(const std::string& text) {
    EntryKeys keys;
    bool inMainGroup = false;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line.starts_with("Exec="))
            keys.exec = line.substr(5);
        else if (inMainGroup && line.starts_with("MimeType="))
            keys.mimeTypes = line.substr(9);
        else if (inMainGroup && line.starts_with("Hidden="))
            keys.hidden = line == "Hidden=true";
    }
    return keys;
}

// The program an Exec value runs, undoing what ExecArgument does: the string
// escape (\\ gives \) and then a quoted first argument ("/a b/x" %f).
std::string ExecProgram(std::string_view exec) {
    std::string value;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        if (exec[i] == '\\' && i + 1 < exec.size() && exec[i + 1] == '\\') ++i;
        value += exec[i];
    }
    if (!value.starts_with('"')) return value.substr(0, value.find(' '));
    std::string program;
    for (std::size_t i = 1; i < value.size() && value[i] != '"'; ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) ++i;
        program += value[i];
    }
    return program;
}

// The desktop uses the entry it finds first.
std::optional<std::string> FirstInstalledEntry(const std::vector<std::string>& dataFolders) {
    for (const std::string& folder : dataFolders) {
        if (!folder.starts_with('/')) continue;
        if (std::optional<std::string> text =
                ReadRegularFile(folder + "/applications/" + kApplicationId + ".desktop", kMaxEntryBytes))
            return text;
    }
    return std::nullopt;
}

}  // namespace

TRegExtension::TRegExtension(std::string dataHome, std::string toolSearchPath, std::vector<std::string> systemDataDirs)
    : dataHome_(std::move(dataHome)),
      toolSearchPath_(std::move(toolSearchPath)),
      systemDataDirs_(std::move(systemDataDirs)) {}

void TRegExtension::Add(const std::string& extension, std::vector<std::string> command) {
    extension_ = extension;
    command_ = std::move(command);
}

bool TRegExtension::InstalledEntryOpens(const std::string& mimeType) const {
    std::vector<std::string> folders{dataHome_};
    folders.insert(folders.end(), systemDataDirs_.begin(), systemDataDirs_.end());
    const std::optional<std::string> text = FirstInstalledEntry(folders);
    if (!text) return false;
    const EntryKeys keys = ReadEntryKeys(*text);
    const std::vector<std::string> mimeTypes = Split(keys.mimeTypes, ';');
    if (keys.hidden || std::find(mimeTypes.begin(), mimeTypes.end(), mimeType) == mimeTypes.end()) return false;
    // An entry left behind by a removed program opens nothing.
    const std::string program = ExecProgram(keys.exec);
    if (program.empty()) return false;
    return program.find('/') == std::string::npos ? FindOnPath(program, toolSearchPath_).has_value()
                                                  : IsExecutableFile(program);
}

void TRegExtension::Register() {
    if (!dataHome_.starts_with('/') || !FitsADesktopEntry(command_)) return;
    const DocumentType type = TypeOf(extension_);
    const fs::path data(dataHome_);
    const fs::path package = data / "mime" / "packages" / ("pegelwart-" + type.bareExtension + ".xml");
    const fs::path entry = data / "applications" / ("pegelwart-" + type.name + ".desktop");
    bool changed = false;
    if (InstalledEntryOpens(type.mimeType)) {
        changed = Remove(package);
        changed = Remove(entry) || changed;
    } else {
        // Like the shell registry: writing stops at the first failure.
        const Outcome packageOutcome = Put(package, MimePackage(type));
        const Outcome entryOutcome =
            packageOutcome == Outcome::Failed ? Outcome::Failed : Put(entry, DesktopEntry(type, command_));
        changed = packageOutcome != Outcome::Same || entryOutcome != Outcome::Same;
    }
    // The desktop is told about every change, a failed one too.
    if (!changed) return;
    RefreshDatabase("update-mime-database", toolSearchPath_, data / "mime");
    RefreshDatabase("update-desktop-database", toolSearchPath_, data / "applications");
}

std::string XdgDataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share";
    return {};
}

std::vector<std::string> XdgDataDirs() {
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::vector<std::string> folders = Split(dirs && dirs[0] ? dirs : "/usr/local/share/:/usr/share/", ':');
    std::erase_if(folders, [](const std::string& folder) { return !folder.starts_with('/'); });
    return folders;
}

std::string ExecutableSearchPath() {
    const char* path = std::getenv("PATH");
    return path ? path : "";
}

}  // namespace pegelwart
