#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandLine.h"
#include "app/DialogStartFolder.h"
#include "app/StartUp.h"
#include "app/UserFolder.h"
#include "app/WorkingFolderChoice.h"
#include "calc/Calculation.h"
#include "platform/FileTypeRegistration.h"
#include "platform/UserDialogs.h"
#include "platform/gui/SingleInstance.h"
#include "platform/gui/SystemFormatSettings.h"
#include "ui/ProgramApplication.h"

namespace pegelwart {
namespace {

CommandLine ParsedArguments(int argc, char* argv[]) {
    return ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
}

// The start folder, or the user folder (see ChosenWorkingFolder); nothing
// when the user folder cannot be made or filled (the error is shown).
std::optional<std::filesystem::path> ChooseWorkingFolder(const CommandLine& commandLine, UserDialogs& dialogs) {
    std::error_code noFolder;
    try {
        // The installed catalogues, or those of the source tree for a build
        // that is not for installing: one folder, fixed when it was built.
        return ChosenWorkingFolder(commandLine, std::filesystem::current_path(noFolder), XdgDataHome(),
                                   {PEGELWART_SHIPPED_DATA_DIR}, std::cerr);
    } catch (const UserFolderError& error) {
        dialogs.ShowError(error.what());
        return std::nullopt;
    }
}

// The exit code when this start does not go on: 0 when a program already
// working in the folder took the document (and `activation`) over, 1 when the
// folder cannot be claimed (the error is shown).
std::optional<int> ClaimWorkingFolder(SingleInstance& instance, const CommandLine& commandLine,
                                      const StartActivation& activation, UserDialogs& dialogs) {
    switch (const SingleInstance::Claim claim = instance.ClaimFolder(commandLine.document, activation)) {
        case SingleInstance::Claim::First: return std::nullopt;
        case SingleInstance::Claim::HandedOver: return 0;
        case SingleInstance::Claim::Unreachable:
        case SingleInstance::Claim::NoHandOver:
        case SingleInstance::Claim::Blocked:
        case SingleInstance::Claim::OtherUsers: dialogs.ShowError(instance.RefusalMessage(claim)); return 1;
    }
    return std::nullopt;
}

// The main window's start: the start-up command (which registers the document
// type for `programCommand`) and where the document dialogs begin.
MainWindowStart WindowStart(Calculation& calculation, TRegExtension& registration,
                            const std::vector<std::string>& programCommand, const CommandLine& commandLine) {
    MainWindowStart start;
    start.startUp = [&calculation, &registration, &programCommand] {
        StartUp(calculation, registration, programCommand);
    };
    std::error_code noFolder;
    const char* home = std::getenv("HOME");
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    start.documentsFolder = DocumentsFolder(home, configHome);
    start.documentFolder = DialogStartFolder(commandLine, std::filesystem::current_path(noFolder), home, configHome);
    start.document = commandLine.document;
    return start;
}

}  // namespace
}  // namespace pegelwart

int main(int argc, char* argv[]) {
    using namespace pegelwart;
    // --help, --version and unknown options are answered before Qt looks for
    // a display, so they work in a terminal without one.
    if (const std::optional<int> exitCode = AnswerWithoutWindow(ParsedArguments(argc, argv), std::cout, std::cerr))
        return *exitCode;

    // Qt's X11 connection takes the startup id out of the environment.
    const StartActivation activation = StartActivationFromEnvironment();
    ProgramApplication application(argc, argv);
    // Qt has taken its own options (-platform, -style, ...) out of argv.
    const CommandLine commandLine = ParsedArguments(argc, argv);
    UserDialogs& dialogs = application.Dialogs();

    const std::optional<std::filesystem::path> folder = ChooseWorkingFolder(commandLine, dialogs);
    if (!folder) return 1;
    SingleInstance instance(*folder);
    if (const std::optional<int> exitCode = ClaimWorkingFolder(instance, commandLine, activation, dialogs))
        return *exitCode;

    try {
        // The calculation lives for the whole run, before and after the windows.
        Calculation calculation(WorkingFolder(*folder), SystemFormatSettings());
        TRegExtension registration(XdgDataHome(), ExecutableSearchPath(), XdgDataDirs());
        const std::vector<std::string> programCommand = RegisteredCommand(RunningProgramPath());
        application.RunMainWindow(calculation, instance,
                                  WindowStart(calculation, registration, programCommand, commandLine));
    } catch (const std::exception& error) {
        dialogs.ShowError(error.what());
    }
    return 0;
}
