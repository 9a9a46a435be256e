#include <QApplication>
#include <exception>

#include "platform/gui/QtUserDialogs.h"
#include "platform/gui/SystemFormatSettings.h"
#include "ui/ApplicationLook.h"
#include "ui/Form1a.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

int main(int argc, char* argv[]) {
    // Module initialisation: the lists and values of the calculation live for
    // the whole run, before and after the windows.
    pegelwart::DrinkLists drinks;
    pegelwart::CalcValues values;

    QApplication application(argc, argv);
    pegelwart::PrepareApplication(application);

    // The application title heads the error display. It is not made Qt's
    // applicationDisplayName, which xcb would append to every window title.
    pegelwart::QtUserDialogs dialogs(pegelwart::ApplicationTitle());
    try {
        const pegelwart::FormatSettings format = pegelwart::SystemFormatSettings();
        pegelwart::TRegExtension RegExtension1(pegelwart::XdgDataHome(), pegelwart::ExecutableSearchPath());
        // The dialogs come first, without an owner (they centre on the desktop
        // anyway): the main window receives them when it is built, and they
        // outlive it.
        pegelwart::TForm2 Form2(dialogs, format);
        pegelwart::TForm3 Form3(dialogs, format);
        pegelwart::TForm4 Form4(dialogs);
        pegelwart::TForm1 Form1(dialogs, format, drinks, values, RegExtension1, Form2, Form3, Form4);
        dialogs.SetOwner(&Form1);
        QApplication::setWindowIcon(Form1.windowIcon());
        Form1.show();
        // Without a window manager nothing else would give it the keyboard.
        Form1.activateWindow();
        QApplication::exec();
    } catch (const std::exception& error) {
        dialogs.ShowError(error.what());
    }
    return 0;
}
