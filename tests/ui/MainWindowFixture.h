#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "app/StartUp.h"
#include "calc/Calculation.h"
#include "platform/RunCommand.h"
#include "tests/support/FakeUserDialogs.h"
#include "tests/support/TempWorkDir.h"
#include "ui/Form1a.h"
#include "ui/ResultField.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/DialogOnDemand.h"
#include "ui/Unit4.h"

class QWidget;

namespace pegelwart::test {

// A working folder with the shipped catalogues and empty scratch files, as
// the program starts in it.
struct PreparedWorkFolder : TempWorkDir {
    PreparedWorkFolder();
};

// A main window of its own per test, with the other windows it receives and
// its dialogs recorded in memory (or, for Dialogs = a QtUserDialogs, shown).
// The other windows come first and outlive it, as in the program.
template <class Folder = PreparedWorkFolder, class Dialogs = FakeUserDialogs>
struct MainWindowWith {
    Folder folder;
    Dialogs dialogs;
    Calculation calculation{WorkingFolder(folder.Path()), FormatSettings()};
    const FormatSettings& format = calculation.format;
    // No database tools, so no test starts processes in the background.
    TRegExtension registration{(folder.Path() / "xdg-data").string(), ""};
    // Built on first use, as in the program.
    HourQuestionOnDemand<TForm2> form2{[this] { return std::make_unique<TForm2>(dialogs, format); }};
    HourQuestionOnDemand<TForm3> form3{[this] { return std::make_unique<TForm3>(dialogs, format); }};
    ModalDialogOnDemand<TForm4> form4{[this] { return std::make_unique<TForm4>(dialogs); }};
    TForm1 window{dialogs, calculation, form2, form3, form4};

    // Start-up fills the window once it is built, as in the program.
    MainWindowWith() {
        RunCommand(dialogs, [this] { StartUp(calculation, registration, {"/usr/bin/pegelwart"}); });
    }
};

using MainWindowUnderTest = MainWindowWith<>;

// A control of the main window by the name the window gives it; the window
// keeps its widgets to itself. Fails the test program when there is none.
template <class Control>
Control* Find(const QObject& window, const char* name) {
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr) qFatal("The main window has no control %s", name);
    return found;
}

// The worked example typed into the real window, not yet calculated: the
// man of 180 cm, 80 kg and 30 years, 20:00 to 23:00, four times 0,5 l of
// beer at 5 % (80 g).
void EnterPersonTimesAndDrinks(TForm1& window);

// Once per test program: the pictures compiled into the ui library and Qt's
// German texts, as the program has them.
void PrepareApplication();

// Shows the window and waits until it has the keyboard; xcb under Xvfb has no
// window manager, so the window has to activate itself.
[[nodiscard]] bool ShowActive(QWidget& window);

// The name of the widget that has the focus; an editable combo box's inner
// line edit counts as the box.
QString FocusName();

}  // namespace pegelwart::test
