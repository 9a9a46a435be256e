/*
 * Builds the main window, connects its buttons, menu actions and logo to handlers, and runs each
 * handler's command through RunCommand with the user dialogs. The constructor's order matters:
 * CreateLayout makes every widget, ConnectHandlers needs those widgets, and BindForm then shows
 * the calculation's form and starts taking the user's edits. The Verlauf and Rückrechnung windows
 * are built on first use and then follow every result through ResultChanged. The folder setters
 * keep the shared dialog folder, and any report window that already exists, on the current
 * document folder.
 */
#include "ui/Form1a.h"

#include <QApplication>
#include <QDate>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "calc/Berechnen.h"
#include "document/DocumentCommands.h"
#include "drinks/ConsumedDrinks.h"
#include "platform/RunCommand.h"
#include "platform/gui/WebSite.h"
#include "ui/BackCalcWindow.h"
#include "ui/ChoiceComboBox.h"
#include "ui/ClickableImage.h"
#include "ui/DigitsLineEdit.h"
#include "ui/DocumentFileDialog.h"
#include "ui/ListBoxLine.h"
#include "ui/MenuShortcutFilter.h"
#include "ui/PairRadioButton.h"
#include "ui/ResultField.h"
#include "ui/VerlaufWindow.h"

namespace pegelwart {

TForm1::TForm1(UserDialogs& dialogs, Calculation& calculation, HourQuestion& startHour, HourQuestion& endHour,
               ModalDialog& aboutBox, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      calculation_(calculation),
      startHour_(startHour),
      endHour_(endHour),
      aboutBox_(aboutBox) {
    // Layout comes first because ConnectHandlers and BindForm reach the widgets through the
    // members that CreateLayout sets.
    CreateLayout();
    ConnectHandlers();
    BindForm();
    // The filter is installed on the whole application, so it sees the events of every window, not
    // only this one.
    qApp->installEventFilter(new MenuShortcutFilter(this));
}

void TForm1::ConnectHandlers() {
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(New1, &QAction::triggered, this, &TForm1::New1Click);
    connect(Open1, &QAction::triggered, this, &TForm1::Open1Click);
    connect(Save1, &QAction::triggered, this, &TForm1::Save1Click);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(Verlauf1, &QAction::triggered, this, &TForm1::Verlauf1Click);
    connect(Rueckrechnung1, &QAction::triggered, this, &TForm1::Rueckrechnung1Click);
    connect(Bedienung1, &QAction::triggered, this, &TForm1::Bedienung1Click);
    connect(Hintergrund1, &QAction::triggered, this, &TForm1::Hintergrund1Click);
    connect(berPegelwart1, &QAction::triggered, this, &TForm1::berPegelwart1Click);
    connect(Image1, &ClickableImage::clicked, this, &TForm1::Image1Click);
}

// Button1 is "hinzufügen", Button3 "entfernen" and Button2 "berechnen". Each only forwards to a
// command on the calculation, and the form changes that command makes reach the widgets through
// Show.
void TForm1::Button1Click() {
    RunCommand(dialogs_, [this] { AddDrink(calculation_); });
}

void TForm1::Button2Click() {
    RunCommand(dialogs_, [this] { Calculate(dialogs_, startHour_, endHour_, calculation_); });
}

void TForm1::Button3Click() {
    RunCommand(dialogs_, [this] { RemoveDrink(calculation_); });
}

void TForm1::New1Click() {
    RunCommand(dialogs_, [this] { NewCalculation(calculation_); });
}

void TForm1::Open1Click() {
    RunCommand(dialogs_, [this] { OpenDocument(dialogs_, *OpenDialog1, calculation_); });
}

void TForm1::Save1Click() {
    RunCommand(dialogs_, [this] { SaveDocument(*SaveDialog1, calculation_); });
}

void TForm1::SetDocumentsFolder(const std::string& folder) {
    documentsFolder_ = folder;
    documentFolder_.SetStandIn(folder);
}

void TForm1::SetDocumentFolder(const std::string& folder) {
    documentFolder_.Set(folder);
    // A report goes where the documents go.
    reportFolder_ = folder;
    // A report window that is already built is told at once. One not yet built gets both folders
    // when Verlauf1Click or Rueckrechnung1Click creates it.
    if (verlauf_ != nullptr) verlauf_->SetPdfFolder(reportFolder_, documentsFolder_);
    if (rueckrechnung_ != nullptr) rueckrechnung_->SetPdfFolder(reportFolder_, documentsFolder_);
}

void TForm1::OpenDocumentFile(const std::string& fileName) {
    // A name with no folder part has an empty parent path, so the document folder stays as it was;
    // for "dir/x" it becomes "dir".
    if (const std::string folder = std::filesystem::path(fileName).parent_path().string(); !folder.empty())
        SetDocumentFolder(folder);
    OpenDialog1->Remember(fileName);
    // The namespace qualifier is needed because the unqualified name inside the class would find
    // this member function and call it again.
    RunCommand(dialogs_, [this, &fileName] { pegelwart::OpenDocumentFile(dialogs_, fileName, calculation_); });
}

void TForm1::BringToFront() {
    // Only the minimised bit is cleared, so a maximised window comes back maximised. raise and
    // activateWindow then put it above the others and give it the focus.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TForm1::Exit1Click() {
    RunCommand(dialogs_, [this] { ExitProgram(dialogs_, calculation_); });
}

void TForm1::Verlauf1Click() {
    RunCommand(dialogs_, [this] {
        // The window is built once, with this window as its parent, so later clicks reopen the
        // same window.
        if (verlauf_ == nullptr) {
            verlauf_ = new VerlaufWindow(dialogs_, calculation_.format, this);
            verlauf_->SetPdfFolder(reportFolder_, documentsFolder_);
            // It is shown the current result before the connection is made, because ResultChanged
            // only carries later changes.
            verlauf_->ShowResult(calculation_.result);
            connect(this, &TForm1::ResultChanged, verlauf_, &VerlaufWindow::ShowResult);
        }
        verlauf_->Open();
    });
}

void TForm1::Rueckrechnung1Click() {
    RunCommand(dialogs_, [this] {
        if (rueckrechnung_ == nullptr) {
            // The Rückrechnung window also gets today's date, taken at the moment it is first
            // built.
            rueckrechnung_ = new BackCalcWindow(dialogs_, calculation_.format, QDate::currentDate(), this);
            rueckrechnung_->SetPdfFolder(reportFolder_, documentsFolder_);
            rueckrechnung_->ShowResult(calculation_.result);
            connect(this, &TForm1::ResultChanged, rueckrechnung_, &BackCalcWindow::ShowResult);
        }
        rueckrechnung_->Open();
    });
}

// Both help entries and the logo open the same website.
void TForm1::Bedienung1Click() {
    RunCommand(dialogs_, [] { OpenMakerWebSite(); });
}

void TForm1::Hintergrund1Click() {
    RunCommand(dialogs_, [] { OpenMakerWebSite(); });
}

void TForm1::berPegelwart1Click() {
    RunCommand(dialogs_, [this] { aboutBox_.Run(); });
}

void TForm1::Image1Click() {
    RunCommand(dialogs_, [] { OpenMakerWebSite(); });
}

// Maps each radio id to its widget; an id outside the four cases gives nullptr.
PairRadioButton* TForm1::Radio(RadioId radio) const {
    switch (radio) {
        case RadioId::RadioButton3: return RadioButton3;
        case RadioId::RadioButton4: return RadioButton4;
        case RadioId::RadioButton5: return RadioButton5;
        case RadioId::RadioButton6: return RadioButton6;
    }
    return nullptr;
}

// Maps each combo id to its widget; an id outside the three cases gives nullptr.
ChoiceComboBox* TForm1::Combo(ComboId combo) const {
    switch (combo) {
        case ComboId::ComboBox1: return ComboBox1;
        case ComboId::ComboBox2: return ComboBox2;
        case ComboId::ComboBox3: return ComboBox3;
    }
    return nullptr;
}

}  // namespace pegelwart
