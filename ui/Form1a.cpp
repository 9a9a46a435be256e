#include "ui/Form1a.h"

#include <QApplication>
#include <QDate>
#include <QFile>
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
    CreateLayout();
    MakeDigitsOnly();
    ConnectHandlers();
    qApp->installEventFilter(new MenuShortcutFilter(this));
}

// Typing admits digits only; pasted and program-written text stays as it is.
void TForm1::MakeDigitsOnly() {
    for (DigitsLineEdit* field : {Edit2, Edit3, Edit5, Edit6, Edit8, Edit7, Edit9}) field->SetDigitsOnly(true);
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

void TForm1::RunResultCommand(const std::function<void()>& command) {
    const CalculationResult before = calculation_.result;
    RunCommand(dialogs_, command);
    if (!(calculation_.result == before)) Q_EMIT ResultChanged(calculation_.result);
}

void TForm1::Button1Click() {
    RunCommand(dialogs_, [this] { AddDrink(*this, calculation_); });
}

void TForm1::Button2Click() {
    RunResultCommand([this] { Calculate(*this, dialogs_, startHour_, endHour_, calculation_); });
}

void TForm1::Button3Click() {
    RunCommand(dialogs_, [this] { RemoveDrink(*this, calculation_); });
}

void TForm1::New1Click() {
    RunResultCommand([this] { NewCalculation(*this, calculation_); });
}

void TForm1::Open1Click() {
    RunResultCommand([this] { OpenDocument(*this, dialogs_, *OpenDialog1, calculation_); });
}

void TForm1::Save1Click() {
    RunCommand(dialogs_, [this] { SaveDocument(*this, *SaveDialog1, calculation_); });
}

void TForm1::SetDocumentFolder(const std::string& folder) {
    documentFolder_.Set(QFile::decodeName(QByteArray::fromStdString(folder)));
    // A report goes where the documents go.
    reportFolder_ = QFile::decodeName(QByteArray::fromStdString(folder));
    if (verlauf_ != nullptr) verlauf_->SetPdfFolder(reportFolder_);
    if (rueckrechnung_ != nullptr) rueckrechnung_->SetPdfFolder(reportFolder_);
}

void TForm1::OpenDocumentFile(const std::string& fileName) {
    if (const std::string folder = std::filesystem::path(fileName).parent_path().string(); !folder.empty())
        SetDocumentFolder(folder);
    OpenDialog1->Remember(fileName);
    RunResultCommand([this, &fileName] { pegelwart::OpenDocumentFile(*this, dialogs_, fileName, calculation_); });
}

void TForm1::BringToFront() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TForm1::Exit1Click() {
    RunCommand(dialogs_, [this] { ExitProgram(*this, dialogs_, calculation_); });
}

void TForm1::Verlauf1Click() {
    RunCommand(dialogs_, [this] {
        if (verlauf_ == nullptr) {
            verlauf_ = new VerlaufWindow(dialogs_, calculation_.format, this);
            verlauf_->SetPdfFolder(reportFolder_);
            verlauf_->ShowResult(calculation_.result);
            connect(this, &TForm1::ResultChanged, verlauf_, &VerlaufWindow::ShowResult);
        }
        verlauf_->Open();
    });
}

void TForm1::Rueckrechnung1Click() {
    RunCommand(dialogs_, [this] {
        if (rueckrechnung_ == nullptr) {
            rueckrechnung_ = new BackCalcWindow(dialogs_, calculation_.format, QDate::currentDate(), this);
            rueckrechnung_->SetPdfFolder(reportFolder_);
            rueckrechnung_->ShowResult(calculation_.result);
            connect(this, &TForm1::ResultChanged, rueckrechnung_, &BackCalcWindow::ShowResult);
        }
        rueckrechnung_->Open();
    });
}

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

QLineEdit* TForm1::Edit(EditId edit) const {
    switch (edit) {
        case EditId::Edit1: return Edit1;
        case EditId::Edit2: return Edit2;
        case EditId::Edit3: return Edit3;
        case EditId::Edit5: return Edit5;
        case EditId::Edit6: return Edit6;
        case EditId::Edit7: return Edit7;
        case EditId::Edit8: return Edit8;
        case EditId::Edit9: return Edit9;
        case EditId::Edit11: return Edit11;
        case EditId::Edit12: return Edit12;
        case EditId::Edit13: return Edit13;
        case EditId::Edit16: return Edit16;
    }
    return nullptr;
}

PairRadioButton* TForm1::Radio(RadioId radio) const {
    switch (radio) {
        case RadioId::RadioButton3: return RadioButton3;
        case RadioId::RadioButton4: return RadioButton4;
        case RadioId::RadioButton5: return RadioButton5;
        case RadioId::RadioButton6: return RadioButton6;
    }
    return nullptr;
}

ChoiceComboBox* TForm1::Combo(ComboId combo) const {
    switch (combo) {
        case ComboId::ComboBox1: return ComboBox1;
        case ComboId::ComboBox2: return ComboBox2;
        case ComboId::ComboBox3: return ComboBox3;
    }
    return nullptr;
}

std::string TForm1::EditText(EditId edit) const { return Edit(edit)->text().toStdString(); }

void TForm1::SetEditText(EditId edit, const std::string& text) {
    QLineEdit* field = Edit(edit);
    if (auto* result = qobject_cast<ResultField*>(field))
        result->ShowText(QString::fromStdString(text));
    else
        field->setText(QString::fromStdString(text));
}

bool TForm1::RadioChecked(RadioId radio) const { return Radio(radio)->isChecked(); }

void TForm1::SetRadioChecked(RadioId radio, bool checked) { Radio(radio)->SetChecked(checked); }

int TForm1::ComboItemIndex(ComboId combo) const { return Combo(combo)->ItemIndex(); }

void TForm1::SetComboItemIndex(ComboId combo, int index) { Combo(combo)->SetItemIndex(index); }

std::string TForm1::ComboItemText(ComboId combo) const {
    const ChoiceComboBox* box = Combo(combo);
    const int index = box->ItemIndex();
    return index < 0 ? std::string() : box->itemText(index).toStdString();
}

void TForm1::SetComboItems(ComboId combo, const std::vector<std::string>& items) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) texts.append(QString::fromStdString(item));
    Combo(combo)->SetItems(texts);
}

int TForm1::ListBoxCount() const { return ListBox1->count(); }

std::string TForm1::ListBoxLine(int index) const { return WholeListBoxLine(*ListBox1->item(index)).toStdString(); }

void TForm1::ListBoxAdd(const std::string& line) { ListBox1->addItem(NewListBoxLine(QString::fromStdString(line))); }

void TForm1::ListBoxDelete(int index) {
    delete ListBox1->takeItem(index);
    ListBox1->setCurrentRow(-1);
}

void TForm1::ListBoxClear() { ListBox1->clear(); }

int TForm1::ListBoxSelected() const {
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    return selected.isEmpty() ? -1 : ListBox1->row(selected.constFirst());
}

void TForm1::ListBoxRepaint() { ListBox1->viewport()->repaint(); }

void TForm1::SetLabelVisible(LabelId label, bool visible) {
    (label == LabelId::Label18 ? Label18 : Label23)->setVisible(visible);
}

void TForm1::Close() { close(); }

}  // namespace pegelwart
