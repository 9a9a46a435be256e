#include "ui/ProgramApplication.h"

#include <QApplication>
#include <QTimer>

#include "platform/RunCommand.h"
#include "platform/gui/FontConfigWarmUp.h"
#include "platform/gui/LaterStartActivation.h"
#include "ui/ApplicationLook.h"
#include "ui/CloseOnTerminationSignals.h"
#include "ui/Form1a.h"
#include "ui/QtUserDialogs.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

namespace pegelwart {

// In this order: the font configuration is read on its thread while Qt
// connects to the display, and it is done before the first widget.
struct ProgramApplication::Parts {
    Parts(int& argc, char** argv) : application(argc, argv) {
        fontConfig.Wait();
        PrepareApplication(application);
    }

    FontConfigWarmUp fontConfig;
    QApplication application;
    // The application title heads the error display. It is not made Qt's
    // applicationDisplayName, which xcb would append to every window title.
    QtUserDialogs dialogs{ApplicationTitle()};
};

ProgramApplication::ProgramApplication(int& argc, char** argv) : parts_(std::make_unique<Parts>(argc, argv)) {}

ProgramApplication::~ProgramApplication() = default;

UserDialogs& ProgramApplication::Dialogs() { return parts_->dialogs; }

void ProgramApplication::RunMainWindow(Calculation& calculation, SingleInstance& instance,
                                       const MainWindowStart& start) {
    QtUserDialogs& dialogs = parts_->dialogs;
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
    RunCommand(dialogs, start.startUp);
    dialogs.SetOwner(&Form1);
    Form1.SetDocumentsFolder(start.documentsFolder);
    Form1.SetDocumentFolder(start.documentFolder);
    EndOnTerminationSignals(Form1);
    QApplication::setWindowIcon(Form1.windowIcon());
    Form1.show();
    // Without a window manager nothing else would give it the keyboard.
    Form1.activateWindow();

    // Once the window is up, as if the user had chosen the file in "Öffnen".
    if (start.document) QTimer::singleShot(0, &Form1, [&Form1, &start] { Form1.OpenDocumentFile(*start.document); });
    // A later start in this folder asks for the window and hands its document
    // over; the window comes first, so that a message of Open stands on it.
    QObject::connect(&instance, &SingleInstance::Requested, &Form1,
                     [&Form1](const std::string& file, const StartActivation& activation) {
                         ActivateForLaterStart(activation, [&Form1] { Form1.BringToFront(); });
                         if (!file.empty()) Form1.OpenDocumentFile(file);
                     });
    QApplication::exec();
}

}  // namespace pegelwart
