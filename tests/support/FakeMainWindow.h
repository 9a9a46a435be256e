/*
 * Keeps every control of the main window in public maps and fields, so a test can set up a window
 * state directly and inspect what the code under test did to it. The overrides copy the real
 * window's couplings: checking a radio button unchecks its partner, a combo box reports an item
 * only while its shown text equals one, and list box deletion or clearing drops the selection.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/MainWindowAccess.h"

namespace pegelwart::test {

// The main window in memory, as the real one stands when it is built and
// FormCreate has not yet filled it: Watson and männlich checked, empty
// fields, empty catalogue boxes, ComboBox3 showing its item 0 "leerer Magen",
// both "Uhr" labels visible. WindowContract.h holds it to the real window.
class FakeMainWindow : public MainWindowAccess {
public:
    struct Combo {
        std::vector<std::string> items;
        std::string text;  // what the box shows: an item's text or typed text
        // A Combo holds the items, the shown text and the last chosen index; ComboItemIndex
        // derives the reported item from all three.
        int chosen = -1;   // the item last chosen, which counts while its text is shown
    };

    std::map<EditId, std::string> edits;
    // Two pairs, 3 with 4 and 5 with 6, as Partner couples them.
    std::map<RadioId, bool> radios{{RadioId::RadioButton3, true},
                                   {RadioId::RadioButton4, false},
                                   {RadioId::RadioButton5, true},
                                   {RadioId::RadioButton6, false}};
    std::map<ComboId, Combo> combos{
        {ComboId::ComboBox1, {}},
        {ComboId::ComboBox2, {}},
        {ComboId::ComboBox3,
         {{"leerer Magen", "kleine Mahlzeit", "mittlere Mahlzeit", "normale Mahlzeit", "grosse Mahlzeit"},
          "leerer Magen",
          0}}};
    std::vector<std::string> listBox;
    int listBoxSelected = -1;
    // Counts ListBoxRepaint calls so a test can see whether a repaint was asked for.
    int listBoxRepaints = 0;
    std::map<LabelId, bool> labelsVisible{{LabelId::Label18, true}, {LabelId::Label23, true}};
    bool closed = false;

    std::string EditText(EditId edit) const override {
        auto it = edits.find(edit);
        // An edit never written reads as empty, and reading adds no map entry.
        return it == edits.end() ? std::string() : it->second;
    }
    void SetEditText(EditId edit, const std::string& text) override { edits[edit] = text; }

    // Only the four listed radios exist; at throws for any other.
    bool RadioChecked(RadioId radio) const override { return radios.at(radio); }
    void SetRadioChecked(RadioId radio, bool checked) override {
        radios[radio] = checked;
        // Unchecking leaves the partner as it is, so both can end unchecked.
        if (checked) radios[Partner(radio)] = false;
    }

    int ComboItemIndex(ComboId combo) const override {
        const Combo& c = combos.at(combo);
        // The chosen item wins while it still shows its text, which tells equal items apart: with
        // items {"a", "a"}, chosen 1 and text "a" the result is 1; text typed as "a" with nothing
        // chosen gives 0; text matching no item gives -1.
        if (c.chosen >= 0 && c.chosen < static_cast<int>(c.items.size()) && c.items[c.chosen] == c.text)
            return c.chosen;
        for (std::size_t i = 0; i < c.items.size(); ++i)
            if (c.items[i] == c.text) return static_cast<int>(i);
        return -1;
    }
    void SetComboItemIndex(ComboId combo, int index) override {
        Combo& c = combos[combo];
        // An index outside the items, -1 included, clears both the choice and the shown text.
        c.chosen = index >= 0 && index < static_cast<int>(c.items.size()) ? index : -1;
        c.text = c.chosen >= 0 ? c.items[c.chosen] : std::string();
    }
    std::string ComboItemText(ComboId combo) const override {
        int index = ComboItemIndex(combo);
        return index < 0 ? std::string() : combos.at(combo).items[index];
    }
    void SetComboItems(ComboId combo, const std::vector<std::string>& items) override {
        // New items leave the box showing nothing, with no choice.
        combos[combo] = Combo{items, "", -1};
    }

    int ListBoxCount() const override { return static_cast<int>(listBox.size()); }
    std::string ListBoxLine(int index) const override { return listBox.at(index); }
    void ListBoxAdd(const std::string& line) override { listBox.push_back(line); }
    void ListBoxDelete(int index) override {
        // The index must lie within 0 to ListBoxCount() - 1; unlike ListBoxLine, nothing here
        // checks it.
        listBox.erase(listBox.begin() + index);
        listBoxSelected = -1;
    }
    void ListBoxClear() override {
        listBox.clear();
        listBoxSelected = -1;
    }
    int ListBoxSelected() const override { return listBoxSelected; }
    void ListBoxRepaint() override { ++listBoxRepaints; }

    void SetLabelVisible(LabelId label, bool visible) override { labelsVisible[label] = visible; }

    void Close() override { closed = true; }

private:
    static RadioId Partner(RadioId radio) {
        switch (radio) {
            case RadioId::RadioButton3: return RadioId::RadioButton4;
            case RadioId::RadioButton4: return RadioId::RadioButton3;
            case RadioId::RadioButton5: return RadioId::RadioButton6;
            case RadioId::RadioButton6: return RadioId::RadioButton5;
        }
        return radio;
    }
};

}  // namespace pegelwart::test
