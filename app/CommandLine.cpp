#include "app/CommandLine.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#ifndef PEGELWART_VERSION
#error "PEGELWART_VERSION must name the program's version"
#endif

namespace pegelwart {

namespace {

constexpr const char* kUsage =
    "Aufruf: pegelwart [--user-folder] [DATEI.pgw]\n"
    "Schätzt den Blutalkohol in Promille.\n"
    "\n"
    "  --user-folder  im Benutzerordner $XDG_DATA_HOME/pegelwart arbeiten\n"
    "                 (sonst ~/.local/share/pegelwart); fehlende Getränke- und\n"
    "                 Mengenlisten werden beim Start dorthin kopiert\n"
    "  -h, --help     diese Hilfe zeigen\n"
    "  --version      die Version zeigen\n"
    "  DATEI.pgw      diese Rechnung nach dem Start öffnen\n"
    "\n"
    "Ohne --user-folder arbeitet Pegelwart im aktuellen Ordner.\n"
    "Optionen mit einem Bindestrich (-platform, -style ...) gehen an Qt.\n";

// -h and -? are the short help that users try first; Qt has no option of
// either name.
bool IsHelpOption(const std::string& argument) { return argument == "--help" || argument == "-h" || argument == "-?"; }

bool IsOwnOption(const std::string& argument) {
    return (argument.starts_with("--") && argument != "--") || IsHelpOption(argument);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine commandLine;
    std::vector<std::string> names;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        const bool decided = commandLine.action != CommandLine::Action::Start;
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == "--user-folder") {
            commandLine.userFolder = true;
        } else if (!optionsEnded && IsOwnOption(argument)) {
            if (decided) continue;
            if (IsHelpOption(argument)) {
                commandLine.action = CommandLine::Action::ShowHelp;
            } else if (argument == "--version") {
                commandLine.action = CommandLine::Action::ShowVersion;
            } else {
                commandLine.action = CommandLine::Action::UsageError;
                commandLine.unknownOption = argument;
            }
        } else if (optionsEnded || argument.empty() || argument.front() != '-') {
            names.push_back(argument);
        }
    }
    if (names.size() == 1 && !names.front().empty()) {
        // Never cleaned as text: "sub/../a.pgw" with sub a link to another
        // folder is a file of that folder's parent, as for the shell. The
        // folder is resolved by the file system (the dialogs and a program
        // taking the document over then see it plainly), the name itself is
        // kept, so that a document that is a link stays one. Without a
        // working folder (it was deleted) a relative name stays as it is;
        // opening it then reads an empty document.
        std::error_code noFolder;
        const std::filesystem::path absolute = std::filesystem::absolute(names.front(), noFolder);
        std::error_code unresolved;
        const std::filesystem::path folder = std::filesystem::canonical(absolute.parent_path(), unresolved);
        if (noFolder) {
            commandLine.document = names.front();
        } else {
            commandLine.document = unresolved ? absolute.string() : (folder / absolute.filename()).string();
        }
    }
    return commandLine;
}

std::optional<int> AnswerWithoutWindow(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    switch (commandLine.action) {
        case CommandLine::Action::Start: return std::nullopt;
        case CommandLine::Action::ShowHelp: out << kUsage; return 0;
        case CommandLine::Action::ShowVersion: out << "Pegelwart " PEGELWART_VERSION "\n"; return 0;
        case CommandLine::Action::UsageError:
            err << "pegelwart: unbekannte Option „" << commandLine.unknownOption << "“\n\n" << kUsage;
            return 2;
    }
    return 2;
}

std::vector<std::string> RegisteredCommand(const std::string& programPath) { return {programPath, "--user-folder"}; }

std::string RunningProgramPath() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

}  // namespace pegelwart
