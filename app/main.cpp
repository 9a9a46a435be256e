#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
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
#include "platform/RunCommand.h"
#include "platform/gui/FontConfigWarmUp.h"
#include "platform/gui/LaterStartActivation.h"
#include "platform/gui/QtUserDialogs.h"
#include "platform/gui/SingleInstance.h"
#include "platform/gui/SystemFormatSettings.h"
#include "platform/gui/TerminationSignals.h"
#include "ui/ApplicationLook.h"
#include "ui/Form1a.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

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

// The main window and the dialogs it uses, started up and shown; runs until
// the window closes.
void RunWindows(Calculation& calculation, QtUserDialogs& dialogs, const CommandLine& commandLine,
                SingleInstance& instance) {
    TRegExtension RegExtension1(XdgDataHome(), ExecutableSearchPath(), XdgDataDirs());
    // The dialogs come first, without an owner (they centre on the desktop
    // anyway): the main window receives them when it is built, and they
    // outlive it. Each is built when it is first needed.
    const FormatSettings& format = calculation.format;
    HourQuestionOnDemand<TForm2> Form2([&dialogs, &format] { return std::make_unique<TForm2>(dialogs, format); });
    HourQuestionOnDemand<TForm3> Form3([&dialogs, &format] { return std::make_unique<TForm3>(dialogs, format); });
    ModalDialogOnDemand<TForm4> Form4([&dialogs] { return std::make_unique<TForm4>(dialogs); });
    TForm1 Form1(dialogs, calculation, Form2, Form3, Form4);
    // Before the window owns the message boxes, as a start-up error is shown
    // before the window is.
    const std::vector<std::string> programCommand = RegisteredCommand(RunningProgramPath());
    RunCommand(dialogs, [&] { StartUp(calculation, RegExtension1, programCommand); });
    dialogs.SetOwner(&Form1);
    std::error_code noFolder;
    const char* home = std::getenv("HOME");
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    Form1.SetDocumentsFolder(DocumentsFolder(home, configHome));
    Form1.SetDocumentFolder(DialogStartFolder(commandLine, std::filesystem::current_path(noFolder), home, configHome));
    EndOnTerminationSignals(Form1);
    QApplication::setWindowIcon(Form1.windowIcon());
    Form1.show();
    // Without a window manager nothing else would give it the keyboard.
    Form1.activateWindow();

    // Once the window is up, as if the user had chosen the file in "Öffnen".
    if (commandLine.document)
        QTimer::singleShot(0, &Form1, [&Form1, &commandLine] { Form1.OpenDocumentFile(*commandLine.document); });
    // A later start in this folder asks for the window and hands its document
    // over; the window comes first, so that a message of Open stands on it.
    QObject::connect(&instance, &SingleInstance::Requested, &Form1,
                     [&Form1](const std::string& file, const StartActivation& activation) {
                         ActivateForLaterStart(activation, [&Form1] { Form1.BringToFront(); });
                         if (!file.empty()) Form1.OpenDocumentFile(file);
                     });
    QApplication::exec();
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
    // Read while Qt connects to the display; done before the first widget.
    FontConfigWarmUp fontConfig;
    QApplication application(argc, argv);
    fontConfig.Wait();
    PrepareApplication(application);
    // QApplication has taken its own options (-platform, -style, ...) out of argv.
    const CommandLine commandLine = ParsedArguments(argc, argv);
    // The application title heads the error display. It is not made Qt's
    // applicationDisplayName, which xcb would append to every window title.
    QtUserDialogs dialogs(ApplicationTitle());

    const std::optional<std::filesystem::path> folder = ChooseWorkingFolder(commandLine, dialogs);
    if (!folder) return 1;
    SingleInstance instance(*folder);
    if (const std::optional<int> exitCode = ClaimWorkingFolder(instance, commandLine, activation, dialogs))
        return *exitCode;

    try {
        // The calculation lives for the whole run, before and after the windows.
        Calculation calculation(WorkingFolder(*folder), SystemFormatSettings());
        RunWindows(calculation, dialogs, commandLine, instance);
    } catch (const std::exception& error) {
        dialogs.ShowError(error.what());
    }
    return 0;
}
