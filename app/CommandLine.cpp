#include "app/CommandLine.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/Identity.h"

namespace pegelwart {

namespace {

constexpr const char* kUsageHead =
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
    "Der Arbeitsordner enthält die Getränke- und die Mengenliste (getraenke.txt,\n"
    "menge.txt) und die Zwischendateien getrunken.txt und mengegesamt.txt; eine\n"
    "fehlende Zwischendatei wird leer angelegt. Ohne --user-folder arbeitet\n"
    "Pegelwart im aktuellen Ordner, wenn er getraenke.txt oder menge.txt enthält,\n"
    "sonst im Benutzerordner. Ansicht → Verlauf… zeigt die letzte Rechnung als\n"
    "Kurve über der Uhrzeit.\n"
    "\n"
    "Von den Optionen mit einem Bindestrich gehen diese an Qt; jede andere\n"
    "(außer -h und -?) wird abgelehnt:\n";

// -h and -? are the short help that users try first; Qt has no option of
// either name.
bool IsHelpOption(const std::string& argument) { return argument == "--help" || argument == "-h" || argument == "-?"; }

// The options that Qt's GUI and widget application objects document for
// every program (and X11): those with a value take the next argument.
constexpr std::string_view kQtOptionsWithValue[] = {
    "-platform",        "-platformpluginpath", "-platformtheme", "-plugin",
    "-qwindowgeometry", "-qwindowicon",        "-qwindowtitle",  "-session",
    "-display",         "-geometry",           "-style",         "-stylesheet"};
constexpr std::string_view kQtFlags[] = {"-reverse", "-widgetcount"};
// Written as one argument with "=".
constexpr std::string_view kQtOptionsJoined[] = {"-qmljsdebugger=", "-style=", "-stylesheet="};

bool Listed(std::string_view argument, std::span<const std::string_view> list) {
    return std::find(list.begin(), list.end(), argument) != list.end();
}

bool IsQtOptionWithValue(std::string_view argument) { return Listed(argument, kQtOptionsWithValue); }

bool IsQtOption(std::string_view argument) {
    return IsQtOptionWithValue(argument) || Listed(argument, kQtFlags) ||
           std::any_of(std::begin(kQtOptionsJoined), std::end(kQtOptionsJoined),
                       [argument](std::string_view prefix) { return argument.starts_with(prefix); });
}

// The usage, its last lines made from the lists above, so that they say
// exactly what is taken.
std::string Usage() {
    std::vector<std::string> options;
    for (std::string_view option : kQtOptionsWithValue) options.push_back(std::string(option) + " WERT");
    for (std::string_view option : kQtFlags) options.emplace_back(option);
    for (std::string_view option : kQtOptionsJoined) options.push_back(std::string(option) + "WERT");
    std::string text = kUsageHead;
    std::size_t column = 0;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string item = options[i] + (i + 1 < options.size() ? "," : "");
        if (column > 0 && column + 1 + item.size() > 78) {
            text += '\n';
            column = 0;
        }
        text += column == 0 ? "  " : " ";
        text += item;
        column += (column == 0 ? 2 : 1) + item.size();
    }
    return text + "\n";
}

// The first of a help, "--version" or an unknown option decides the action.
void DecideAction(const std::string& option, CommandLine& commandLine) {
    if (IsHelpOption(option)) {
        commandLine.action = CommandLine::Action::ShowHelp;
    } else if (option == "--version") {
        commandLine.action = CommandLine::Action::ShowVersion;
    } else {
        commandLine.action = CommandLine::Action::UsageError;
        commandLine.unknownOption = option;
    }
}

// Never cleaned as text: "sub/../a.pgw" with sub a link to another folder is
// a file of that folder's parent, as for the shell. The folder is resolved by
// the file system (the dialogs and a program taking the document over then
// see it plainly), the name itself is kept, so that a document that is a link
// stays one. Without a working folder (it was deleted) a relative name stays
// as it is; opening it then reads an empty document.
std::string DocumentPath(const std::string& name) {
    std::error_code noFolder;
    const std::filesystem::path absolute = std::filesystem::absolute(name, noFolder);
    if (noFolder) return name;
    std::error_code unresolved;
    const std::filesystem::path folder = std::filesystem::canonical(absolute.parent_path(), unresolved);
    return unresolved ? absolute.string() : (folder / absolute.filename()).string();
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine commandLine;
    std::vector<std::string> names;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.empty() || argument.front() != '-') {
            names.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--user-folder") {
            commandLine.userFolder = true;
        } else if (IsQtOption(argument)) {
            // Its value is no document, before Qt has taken it out or after.
            if (IsQtOptionWithValue(argument)) ++i;
        } else if (commandLine.action == CommandLine::Action::Start) {
            DecideAction(argument, commandLine);
        }
    }
    if (names.size() == 1 && !names.front().empty()) commandLine.document = DocumentPath(names.front());
    return commandLine;
}

std::optional<int> AnswerWithoutWindow(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    switch (commandLine.action) {
        case CommandLine::Action::Start: return std::nullopt;
        case CommandLine::Action::ShowHelp: out << Usage(); return 0;
        case CommandLine::Action::ShowVersion: out << kProductName << ' ' << kVersion << '\n'; return 0;
        case CommandLine::Action::UsageError:
            err << "pegelwart: unbekannte Option „" << commandLine.unknownOption << "“\n\n" << Usage();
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
