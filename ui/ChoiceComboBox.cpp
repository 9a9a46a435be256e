#include "ui/ChoiceComboBox.h"

namespace pegelwart {

ChoiceComboBox::ChoiceComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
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
