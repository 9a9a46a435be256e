#pragma once

#include <QComboBox>
#include <QStringList>

namespace pegelwart {

// A drop-down box with an editable text. Its item index follows the text it
// shows: the chosen item while its text stands, else typing an item's exact
// text selects that item, any other text selects none. Typing never adds an item and nothing is completed.
class ChoiceComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceComboBox(QWidget* parent);

    // QComboBox::currentIndex() goes stale while the user types.
    int ItemIndex() const;
    // -1 or an index outside the items selects nothing and empties the text.
    void SetItemIndex(int index);
    // Replaces the items; no item is selected and the text is empty.
    void SetItems(const QStringList& items);
};

}  // namespace pegelwart
