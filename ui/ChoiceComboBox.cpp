#include "ui/ChoiceComboBox.h"

#include <QCompleter>
#include <QLineEdit>

namespace pegelwart {

ChoiceComboBox::ChoiceComboBox(QWidget* parent) : QComboBox(parent) {
    // Editable through a line edit of our own: setEditable(true) would build
    // the drop-down list at once (it is built when it first drops down), and
    // a line edit without a completer would get one bound to the items. The
    // bare completer given here is cheap to make and never used; the box
    // completes nothing.
    auto* edit = new QLineEdit(this);
    edit->setCompleter(new QCompleter(edit));
    setLineEdit(edit);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
}

int ChoiceComboBox::ItemIndex() const {
    // The chosen item counts while its text is shown, so that of two items
    // with the same text the one at the chosen position is meant.
    if (currentIndex() >= 0 && itemText(currentIndex()) == currentText()) return currentIndex();
    return findText(currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
}

void ChoiceComboBox::SetItemIndex(int index) {
    if (index < 0 || index >= count()) index = -1;
    setCurrentIndex(index);
    if (index < 0) setEditText(QString());
}

void ChoiceComboBox::SetItems(const QStringList& items) {
    clear();
    addItems(items);
    SetItemIndex(-1);
}

}  // namespace pegelwart
