#include "ui/ChoiceComboBox.h"

namespace pegelwart {

ChoiceComboBox::ChoiceComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
}

int ChoiceComboBox::ItemIndex() const {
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
