/*
 * Keeps the window's widgets and the calculation's form in step in both directions. BindForm
 * paints the whole form once, sends every later FormChange through Show, and passes each new
 * result on as ResultChanged. TakeUserEdits connects the widgets' signals back to the form's User
 * methods. While Show writes to a widget, showingForm_ is set, so the signals this raises are not
 * taken as user edits. The destructor detaches the listeners, whose lambdas capture this.
 */
#include <QLabel>
#include <QListWidget>

#include "ui/ChoiceComboBox.h"
#include "ui/DigitsLineEdit.h"
#include "ui/Form1a.h"
#include "ui/ListBoxLine.h"
#include "ui/PairRadioButton.h"
#include "ui/ResultField.h"

namespace pegelwart {

namespace {

// These are the ids that ShowWholeForm walks and that the user-edit wiring covers; kLabels holds
// the two clock labels whose visibility the form decides.
constexpr RadioId kRadios[] = {RadioId::RadioButton3, RadioId::RadioButton4, RadioId::RadioButton5,
                               RadioId::RadioButton6};
constexpr ComboId kCombos[] = {ComboId::ComboBox1, ComboId::ComboBox2, ComboId::ComboBox3};
constexpr LabelId kLabels[] = {LabelId::Label18, LabelId::Label23};

// Each string is read as UTF-8, and the list is reserved at its final size before filling.
QStringList Texts(const std::vector<std::string>& items) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) texts.append(QString::fromStdString(item));
    return texts;
}

// The list allows single selection only, so the first selected item is the only one; the result is
// -1 when nothing is selected.
int SelectedRow(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.constFirst());
}

}  // namespace

// Both listeners are lambdas that capture this. Replacing them with nullptr stops the form and the
// calculation, which outlive the window, from calling into it after it is gone.
TForm1::~TForm1() {
    calculation_.form.Listen(nullptr);
    calculation_.ListenToResult(nullptr);
}

void TForm1::BindForm() {
    // The widgets show the form as it stands before any change arrives, and the listener then
    // covers every later change.
    ShowWholeForm();
    calculation_.form.Listen([this](const FormChange& change) { Show(change); });
    calculation_.ListenToResult([this](const CalculationResult& result) { Q_EMIT ResultChanged(result); });
    // Connected last, after the widgets hold the form's values. The showingForm_ check still
    // guards every later change that Show writes to a widget.
    TakeUserEdits();
}

void TForm1::ShowWholeForm() {
    const FormState& form = calculation_.form;
    // Every field id in kEditNames comes first, then all radios. Each combo's items come before
    // its choice, because the chosen index refers to those items.
    for (const auto& [edit, name] : kEditNames) Show({FormChange::What::Edit, static_cast<int>(edit)});
    for (RadioId radio : kRadios) Show({FormChange::What::Radio, static_cast<int>(radio)});
    for (ComboId combo : kCombos) {
        Show({FormChange::What::ComboItems, static_cast<int>(combo)});
        Show({FormChange::What::ComboChoice, static_cast<int>(combo)});
    }
    Show({FormChange::What::ListCleared});
    for (int line = 0; line < form.ListBoxCount(); ++line) Show({FormChange::What::ListAdded, 0, line});
    for (LabelId label : kLabels) Show({FormChange::What::Label, static_cast<int>(label)});
}

// Each change reaches its widget at once, so that what the user sees while a
// message box is open is the form as it stands.
void TForm1::Show(const FormChange& change) {
    const FormState& form = calculation_.form;
    // A widget signal raised inside this call may lead to a nested Show. Only the outermost call
    // clears the flag, so an inner return cannot turn user-edit handling back on too early.
    const bool outer = !showingForm_;
    showingForm_ = true;
    switch (change.what) {
        case FormChange::What::Edit: ShowField(static_cast<EditId>(change.control)); break;
        case FormChange::What::Radio:
            // Any radio change refreshes all four buttons, whichever one the change names.
            for (RadioId radio : kRadios) Radio(radio)->SetChecked(form.RadioChecked(radio));
            break;
        case FormChange::What::ComboItems: {
            const auto combo = static_cast<ComboId>(change.control);
            Combo(combo)->SetItems(Texts(form.combos.at(combo).items));
            break;
        }
        case FormChange::What::ComboChoice: ShowChoice(static_cast<ComboId>(change.control)); break;
        case FormChange::What::ListAdded:
        case FormChange::What::ListDeleted:
        case FormChange::What::ListCleared:
        case FormChange::What::ListRepaint: ShowListChange(change); break;
        case FormChange::What::Label: {
            // Only the two clock labels are shown or hidden here.
            const auto label = static_cast<LabelId>(change.control);
            (label == LabelId::Label18 ? Label18 : Label23)->setVisible(form.labelsVisible.at(label));
            break;
        }
        // A Close change closes this window from inside Show, while showingForm_ is still set.
        case FormChange::What::Close: close(); break;
    }
    if (outer) showingForm_ = false;
}

void TForm1::ShowField(EditId edit) {
    // A ResultField takes its text through ShowText. A plain input field takes setText, which
    // emits textChanged; the flag set in Show keeps that signal from reaching the form.
    const QString text = QString::fromStdString(calculation_.form.EditText(edit));
    if (auto* result = qobject_cast<ResultField*>(Edit(edit)))
        result->ShowText(text);
    else
        Edit(edit)->setText(text);
}

void TForm1::ShowChoice(ComboId combo) {
    const FormState::Combo& box = calculation_.form.combos.at(combo);
    // A negative chosen index means free text: the index is set first, and then the form's text is
    // written into the edit field.
    Combo(combo)->SetItemIndex(box.chosen);
    if (box.chosen < 0) Combo(combo)->setEditText(QString::fromStdString(box.text));
}

void TForm1::ShowListChange(const FormChange& change) {
    switch (change.what) {
        case FormChange::What::ListAdded:
            // The text comes from the form's line at change.index, and the item is appended at the
            // end of the list.
            ListBox1->addItem(NewListBoxLine(QString::fromStdString(calculation_.form.ListBoxLine(change.index))));
            break;
        case FormChange::What::ListDeleted:
            // takeItem hands ownership of the item back to the caller, so it is deleted here;
            // afterwards no row is left current.
            delete ListBox1->takeItem(change.index);
            ListBox1->setCurrentRow(-1);
            break;
        case FormChange::What::ListCleared: ListBox1->clear(); break;
        // ListRepaint, the only other list change that Show sends here, just redraws the viewport
        // at once without touching the items.
        default: ListBox1->viewport()->repaint(); break;
    }
}

// What the user types, checks, chooses and selects goes into the form; what
// the window shows of the form is no edit.
void TForm1::TakeUserEdits() {
    FormState& form = calculation_.form;
    for (const auto& entry : kEditNames) {
        const EditId edit = entry.first;
        // Every text change counts, so the form sees each intermediate value, for example 1, 17
        // and then 175 while a height is typed.
        connect(Edit(edit), &QLineEdit::textChanged, this, [this, &form, edit](const QString& text) {
            if (!showingForm_) form.UserEditsText(edit, text.toStdString());
        });
    }
    // toggled reports turning off as well as turning on, so the form is also told when checked is
    // false.
    for (RadioId radio : kRadios)
        connect(Radio(radio), &QAbstractButton::toggled, this, [this, &form, radio](bool checked) {
            if (!showingForm_) form.UserChecks(radio, checked);
        });
    for (ComboId combo : kCombos) {
        ChoiceComboBox* box = Combo(combo);
        // Typing and picking share this one update, and both send the current text and the current
        // index together.
        const auto take = [this, &form, combo, box] {
            if (!showingForm_) form.UserSetsComboText(combo, box->currentText().toStdString(), box->currentIndex());
        };
        connect(box, &QComboBox::editTextChanged, this, take);
        connect(box, &QComboBox::currentIndexChanged, this, take);
    }
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this, &form] {
        // Sends the selected row, or -1 when the selection is emptied.
        if (!showingForm_) form.UserSelectsListLine(SelectedRow(*ListBox1));
    });
}

}  // namespace pegelwart
