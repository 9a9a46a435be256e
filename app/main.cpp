#include <QApplication>
#include <QTimer>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandLine.h"
#include "app/UserFolder.h"
#include "platform/gui/FontConfigWarmUp.h"
#include "platform/gui/QtUserDialogs.h"
#include "platform/gui/SingleInstance.h"
#include "platform/gui/SystemFormatSettings.h"
#include "platform/gui/TerminationSignals.h"
#include "ui/ApplicationLook.h"
#include "ui/Form1a.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

int main(int argc, char* argv[]) {
    // --help, --version and unknown options are answered before Qt looks for
    // a display, so they work in a terminal without one.
    if (const std::optional<int> exitCode = pegelwart::AnswerWithoutWindow(
            pegelwart::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)), std::cout, std::cerr))
        return *exitCode;

    // Module initialisation: the lists and values of the calculation live for
    // the whole run, before and after the windows.
    pegelwart::DrinkLists drinks;
    pegelwart::CalcValues values;
    pegelwart::DocumentValues document;

    // Read while Qt connects to the display; done before the first widget.
    pegelwart::FontConfigWarmUp fontConfig;
    QApplication application(argc, argv);
    fontConfig.Wait();
    pegelwart::PrepareApplication(application);
    // QApplication has taken its own options (-platform, -style, ...) out of
    // argv; a relative document is made absolute here, before the folder changes.
    const pegelwart::CommandLine commandLine =
        pegelwart::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));

    // The application title heads the error display. It is not made Qt's
    // applicationDisplayName, which xcb would append to every window title.
    pegelwart::QtUserDialogs dialogs(pegelwart::ApplicationTitle());
    if (commandLine.userFolder) {
        try {
            // The installed catalogues, or those of the source tree for a
            // program run from its build folder.
            pegelwart::EnterUserFolder(pegelwart::XdgDataHome(),
                                       {PEGELWART_INSTALLED_DATA_DIR, PEGELWART_SOURCE_DATA_DIR});
        } catch (const pegelwart::UserFolderError& error) {
            dialogs.ShowError(error.what());
            return 1;
        }
    }
    // The folder's own bytes; a deleted working folder gives none, and no lock.
    std::error_code noFolder;
    pegelwart::SingleInstance instance(std::filesystem::current_path(noFolder));
    switch (const pegelwart::SingleInstance::Claim claim = instance.ClaimFolder(commandLine.document)) {
        case pegelwart::SingleInstance::Claim::First: break;
        case pegelwart::SingleInstance::Claim::HandedOver: return 0;
        case pegelwart::SingleInstance::Claim::Unreachable:
        case pegelwart::SingleInstance::Claim::NoHandOver:
        case pegelwart::SingleInstance::Claim::Blocked:
            dialogs.ShowError(instance.RefusalMessage(claim));
            return 1;
    }
    try {
        const pegelwart::FormatSettings format = pegelwart::SystemFormatSettings();
        pegelwart::TRegExtension RegExtension1(pegelwart::XdgDataHome(), pegelwart::ExecutableSearchPath(),
                                               pegelwart::XdgDataDirs());
        // The dialogs come first, without an owner (they centre on the desktop
        // anyway): the main window receives them when it is built, and they
        // outlive it. Each is built when it is first needed.
        pegelwart::HourQuestionOnDemand<pegelwart::TForm2> Form2(
            [&dialogs, &format] { return std::make_unique<pegelwart::TForm2>(dialogs, format); });
        pegelwart::HourQuestionOnDemand<pegelwart::TForm3> Form3(
            [&dialogs, &format] { return std::make_unique<pegelwart::TForm3>(dialogs, format); });
        pegelwart::ModalDialogOnDemand<pegelwart::TForm4> Form4(
            [&dialogs] { return std::make_unique<pegelwart::TForm4>(dialogs); });
        pegelwart::TForm1 Form1(dialogs, format, drinks, values, document, RegExtension1,
                                pegelwart::RegisteredCommand(pegelwart::RunningProgramPath(), commandLine), Form2,
                                Form3, Form4);
        dialogs.SetOwner(&Form1);
        pegelwart::EndOnTerminationSignals(Form1);
        QApplication::setWindowIcon(Form1.windowIcon());
        Form1.show();
        // Without a window manager nothing else would give it the keyboard.
        Form1.activateWindow();
        // Once the window is up, as if the user had chosen the file in "Öffnen".
        if (commandLine.document)
            QTimer::singleShot(0, &Form1, [&Form1, &commandLine] { Form1.OpenDocumentFile(*commandLine.document); });
        // A later start in this folder hands its document over and asks for the window.
        QObject::connect(&instance, &pegelwart::SingleInstance::Requested, &Form1, [&Form1](const std::string& file) {
            if (!file.empty()) Form1.OpenDocumentFile(file);
            Form1.BringToFront();
        });
        QApplication::exec();
    } catch (const std::exception& error) {
        dialogs.ShowError(error.what());
    }
    return 0;
}
