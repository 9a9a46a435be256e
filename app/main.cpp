#include <QApplication>
#include <exception>

#include "platform/MakerInfo.h"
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
    pegelwart::QtUserDialogs dialogs(QString::fromUtf8(pegelwart::kMakerDomain) + u' ' +
                                     QString::fromUtf8(pegelwart::kProductName));
    try {
        const pegelwart::FormatSettings format = pegelwart::SystemFormatSettings();
        pegelwart::TRegExtension RegExtension1(pegelwart::XdgDataHome(), pegelwart::ExecutableSearchPath());
        pegelwart::TForm1 Form1(dialogs, format, drinks, values, RegExtension1);
        dialogs.SetOwner(&Form1);
        QApplication::setWindowIcon(Form1.windowIcon());
        pegelwart::TForm2 Form2(Form1, dialogs, format, &Form1);
        pegelwart::TForm3 Form3(Form1, dialogs, format, &Form1);
        pegelwart::TForm4 Form4(dialogs, &Form1);
        Form1.SetDialogs(&Form2, &Form3, &Form4);
        Form1.show();
        // Without a window manager nothing else would give it the keyboard.
        Form1.activateWindow();
        QApplication::exec();
    } catch (const std::exception& error) {
        dialogs.ShowError(error.what());
    }
    return 0;
}
