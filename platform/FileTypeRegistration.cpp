#include "platform/FileTypeRegistration.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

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

std::string MimePackage(const DocumentType& type) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" + type.mimeType + "\">\n"
           "    <comment>" + type.description + "</comment>\n"
           "    <glob pattern=\"*." + type.bareExtension + "\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

// An Exec argument is quoted first and the whole value string-escaped after,
// so a backslash in the path ends up as four: /a\b"$ gives "/a\\\\b\\"\\$".
std::string ExecArgument(std::string_view path) {
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';

    std::string escaped;
    for (char c : quoted) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '\n': escaped += "\\n"; break;
            case '\r': escaped += "\\r"; break;
            case '\t': escaped += "\\t"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string DesktopEntry(const DocumentType& type, std::string_view programPath) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Pegelwart\n"
           "NoDisplay=true\n"
           "MimeType=" + type.mimeType + ";\n"
           "Exec=" + ExecArgument(programPath) + " %f\n";
}

bool WriteFile(const fs::path& file, const std::string& content) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    return !out.fail();
}

// Empty and relative PATH entries are skipped: a tool is never taken from the
// working folder.
std::optional<std::string> FindOnPath(std::string_view program, std::string_view searchPath) {
    std::string_view rest = searchPath;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (!folder.starts_with('/')) continue;
        std::string candidate = std::string(folder) + "/" + std::string(program);
        std::error_code ignored;
        if (fs::is_regular_file(candidate, ignored) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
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

}  // namespace

TRegExtension::TRegExtension(std::string dataHome, std::string toolSearchPath)
    : dataHome_(std::move(dataHome)), toolSearchPath_(std::move(toolSearchPath)) {}

void TRegExtension::Add(const std::string& extension, const std::string& programPath) {
    extension_ = extension;
    programPath_ = programPath;
}

void TRegExtension::Register() {
    const DocumentType type = TypeOf(extension_);
    const fs::path data(dataHome_);
    // Like the shell registry: writing stops at the first failure, and the
    // desktop is told about the change in every case.
    const fs::path package = data / "mime" / "packages" / ("pegelwart-" + type.bareExtension + ".xml");
    const fs::path entry = data / "applications" / ("pegelwart-" + type.name + ".desktop");
    if (WriteFile(package, MimePackage(type))) WriteFile(entry, DesktopEntry(type, programPath_));
    RefreshDatabase("update-mime-database", toolSearchPath_, data / "mime");
    RefreshDatabase("update-desktop-database", toolSearchPath_, data / "applications");
}

std::string XdgDataHome() {
    // A relative $XDG_DATA_HOME is invalid and ignored, as the XDG base
    // directory rules demand.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.local/share";
}

std::string ExecutableSearchPath() {
    const char* path = std::getenv("PATH");
    return path ? path : "";
}

}  // namespace pegelwart
