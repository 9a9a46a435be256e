/*
 * Keeps the form's controls as plain maps and reports every change made through a setter to the
 * single listener as a FormChange; the User… functions write the same maps without telling. Radio
 * buttons come in two pairs that Partner maps onto each other. A combo box's index is worked out
 * from its shown text: the remembered choice wins while its item still matches that text, and
 * otherwise the first item with that text. The drink list is handed on to DrinkRecord, and the
 * selection is reset whenever lines may move.
 */
#include "form/FormState.h"

namespace pegelwart {

namespace {

RadioId Partner(RadioId radio) {
    switch (radio) {
        case RadioId::RadioButton3: return RadioId::RadioButton4;
        case RadioId::RadioButton4: return RadioId::RadioButton3;
        case RadioId::RadioButton5: return RadioId::RadioButton6;
        case RadioId::RadioButton6: return RadioId::RadioButton5;
    }
    // Unreachable for the four enumerators; it returns the button itself.
    return radio;
}

}  // namespace

void FormState::Tell(FormChange::What what, int control, int index) const {
    // Without a listener, the change lives in the state alone.
    if (listener_) listener_(FormChange{what, control, index});
}

std::string FormState::EditText(EditId edit) const {
    const auto it = edits.find(edit);
    return it == edits.end() ? std::string() : it->second;
}

void FormState::SetEditText(EditId edit, const std::string& text) {
    edits[edit] = text;
    Tell(FormChange::What::Edit, static_cast<int>(edit));
}

void FormState::SetRadioChecked(RadioId radio, bool checked) {
    radios[radio] = checked;
    if (checked) radios[Partner(radio)] = false;
    Tell(FormChange::What::Radio, static_cast<int>(radio));
}

int FormState::ComboItemIndex(ComboId combo) const {
    const Combo& box = combos.at(combo);
    const auto count = static_cast<int>(box.items.size());
    // Items may share a text, and the remembered choice tells them apart. For items
    // {"Bier","Bier"} with chosen 1 and text "Bier", the result is 1, where the search below would
    // give 0.
    if (box.chosen >= 0 && box.chosen < count && box.items[static_cast<std::size_t>(box.chosen)] == box.text)
        return box.chosen;
    for (int i = 0; i < count; ++i)
        if (box.items[static_cast<std::size_t>(i)] == box.text) return i;
    return -1;
}

void FormState::SetComboItemIndex(ComboId combo, int index) {
    Combo& box = combos[combo];
    // An index outside the items, such as 3 in a box of two, becomes -1 and empties the shown
    // text.
    box.chosen = index >= 0 && index < static_cast<int>(box.items.size()) ? index : -1;
    box.text = box.chosen >= 0 ? box.items[static_cast<std::size_t>(box.chosen)] : std::string();
    Tell(FormChange::What::ComboChoice, static_cast<int>(combo));
}

std::string FormState::ComboItemText(ComboId combo) const {
    const int index = ComboItemIndex(combo);
    return index < 0 ? std::string() : combos.at(combo).items[static_cast<std::size_t>(index)];
}

void FormState::SetComboItems(ComboId combo, const std::vector<std::string>& items) {
    combos[combo] = Combo{items, "", -1};
    Tell(FormChange::What::ComboItems, static_cast<int>(combo));
}

void FormState::AppendDrink(ConsumedDrink drink) {
    drinks_.Append(std::move(drink));
    // Append raises every part's count by one, so Count(Line) - 1 is the new line's position.
    Tell(FormChange::What::ListAdded, 0, ListBoxCount() - 1);
}

void FormState::EraseDrink(int index) {
    // This is checked before erasing because Erase lowers the count; only a position the line part
    // held is announced, while the selection is cleared either way.
    const bool lineErased = index >= 0 && index < ListBoxCount();
    drinks_.Erase(index);
    listBoxSelected = -1;
    if (lineErased) Tell(FormChange::What::ListDeleted, 0, index);
}

void FormState::SetDrinkPart(DrinkPart part, std::vector<std::string> values) {
    drinks_.SetPart(part, std::move(values));
    if (part == DrinkPart::Line) {
        listBoxSelected = -1;
        TellAllLines();
    }
}

void FormState::SetDrinks(DrinkRecord drinks) {
    drinks_ = std::move(drinks);
    listBoxSelected = -1;
    TellAllLines();
}

void FormState::TellAllLines() const {
    Tell(FormChange::What::ListCleared, 0);
    // ListCleared followed by one ListAdded per line lets the listener rebuild its list from
    // nothing.
    for (int line = 0; line < ListBoxCount(); ++line) Tell(FormChange::What::ListAdded, 0, line);
}

void FormState::ListBoxRepaint() {
    ++listBoxRepaints;
    Tell(FormChange::What::ListRepaint, 0);
}

void FormState::SetLabelVisible(LabelId label, bool visible) {
    labelsVisible[label] = visible;
    Tell(FormChange::What::Label, static_cast<int>(label));
}

void FormState::Close() {
    closed = true;
    Tell(FormChange::What::Close, 0);
}

void FormState::UserSetsComboText(ComboId combo, const std::string& text, int chosen) {
    Combo& box = combos[combo];
    box.text = text;
    // This is stored unchecked; ComboItemIndex tests it against the items and the text each time
    // it is read.
    box.chosen = chosen;
}

}  // namespace pegelwart
