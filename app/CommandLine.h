#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace pegelwart {

// What the program was started with.
struct CommandLine {
    enum class Action { Start, ShowHelp, ShowVersion, UsageError };

    Action action = Action::Start;
    // The option that made the action a UsageError.
    std::string unknownOption;
    // Work in the per-user folder instead of the start folder.
    bool userFolder = false;
    // The document to open after start-up, absolute: a file manager starts
    // the program with the file it was asked to open.
    std::optional<std::string> document;
};

// `arguments` without the program name. Options of our own begin with two
// dashes: "--help", "--version" and "--user-folder", besides the short helps
// "-h" and "-?"; the first of a help, "--version" or an unknown one decides
// the action. Single-dash options are Qt's, and only those that Qt's GUI and
// widget application objects document for every program are taken
// ("-platform xcb", "-style fusion", "-reverse"): they and their values are
// passed over, so the result may be taken both before and after Qt has
// removed them. Any other single-dash argument ("-v", "-x", "-") is an
// unknown option. A lone argument that is no option (does not begin with
// "-", or follows "--") names the document; a relative name is taken from
// the current folder as the shell takes it, never cleaned as text
// ("sub/../a.pgw" is a file of the parent of sub's target when sub is a
// link): its folder is resolved through the file system where it exists.
// With several such arguments none is opened, as it is unclear which one was
// meant.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Answers a help, --version and an unknown option without any window: the
// text goes to `out` (the usage after an unknown option to `err`), and the
// exit code comes back. Nothing comes back when the program is to start.
std::optional<int> AnswerWithoutWindow(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

// The command that a file manager is to run for a document: the program's
// absolute path and "--user-folder", however this start was made. A file
// manager starts the program in a folder of its own choosing, where the
// catalogues are not.
std::vector<std::string> RegisteredCommand(const std::string& programPath);

// The absolute path of the running program as the system names it, byte for
// byte; empty when the system does not tell.
std::string RunningProgramPath();

}  // namespace pegelwart
