/*
 * Defines the shared contract for the main window's state. Each row applies its steps through
 * FormState and a WindowProbe, then describes the state it expects as edits to StartState().
 * CheckContractRow runs a row, builds the expected state, reads the actual one with ReadState, and
 * compares the two control by control through the name tables, reporting one line per difference.
 * Every row assumes a window fresh in its start state, so running two rows on one window would
 * start the second from the first one's result.
 */
#include "WindowContract.h"

#include <type_traits>
#include <utility>

namespace pegelwart::test {

namespace {

// Name tables: ReadState fills exactly these controls and CheckContractRow compares exactly these,
// and each text is the control name used in a report line.
const std::pair<RadioId, const char*> kRadios[] = {
    {RadioId::RadioButton3, "RadioButton3"},
    {RadioId::RadioButton4, "RadioButton4"},
    {RadioId::RadioButton5, "RadioButton5"},
    {RadioId::RadioButton6, "RadioButton6"},
};
const std::pair<ComboId, const char*> kCombos[] = {
    {ComboId::ComboBox1, "ComboBox1"},
    {ComboId::ComboBox2, "ComboBox2"},
    {ComboId::ComboBox3, "ComboBox3"},
};
const std::pair<LabelId, const char*> kLabels[] = {{LabelId::Label18, "Label18"}, {LabelId::Label23, "Label23"}};

// Each line is appended with two empty further fields, and the rows expect the list box to read
// back exactly these texts.
const std::vector<std::string> kThreeDrinks{"Bier / 5 % - 0,5 l", "Wein / 10 % - 0,2 l", "Korn / 32 % - 2 cl"};
const std::vector<std::string> kTwoDrinkChoices{"Bier / 5 %", "Wein / 10 %"};

void AddThreeDrinks(FormState& window) {
    for (const std::string& line : kThreeDrinks) window.AppendDrink({line, "", ""});
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

std::string Text(bool value) { return value ? "true" : "false"; }

// A choice prints as its index and its quoted text, e.g. {2, "0,5 l"} gives 2 '0,5 l'.
std::string Text(const WindowState::Choice& choice) { return std::to_string(choice.index) + " " + Quoted(choice.text); }

std::string Text(const std::vector<std::string>& lines) {
    std::string text = "[";
    // A separator goes before every line but the first, because only the opening bracket precedes
    // the first line: two lines give ['a', 'b'], none gives [].
    for (const std::string& line : lines) text += (text.size() > 1 ? ", " : "") + Quoted(line);
    return text + "]";
}

// Strings and ints are printed directly; every other type (bool, Choice, line list) goes through a
// Text overload, so a new compared type needs one.
template <typename Value>
void Compare(const char* control, const Value& expected, const Value& actual,
             const std::function<void(const std::string&)>& report) {
    if constexpr (std::is_same_v<Value, std::string>) {
        if (expected != actual)
            report(std::string(control) + ": expected " + Quoted(expected) + ", got " + Quoted(actual));
    } else if constexpr (std::is_same_v<Value, int>) {
        if (expected != actual)
            report(std::string(control) + ": expected " + std::to_string(expected) + ", got " + std::to_string(actual));
    } else {
        if (!(expected == actual))
            report(std::string(control) + ": expected " + Text(expected) + ", got " + Text(actual));
    }
}

std::vector<ContractRow> MakeRows() {
    using Window = FormState;
    using Probe = WindowProbe;
    using State = WindowState;
    // Steps that do nothing, for the row that checks StartState itself.
    const auto none = [](Window&, Probe&) {};
    return {
        // Before FormCreate the stomach box already shows its first item, so a
        // start-up that stops early still has a stomach factor.
        {"startState", none, [](State&) {}},

        // Program text stands as written: no typed limit, no digits filter.
        {"editTextsStandAsWritten",
         [](Window& w, Probe&) {
             // Values that a length limit or a digits-only filter would alter; each must read back
             // unchanged.
             w.SetEditText(EditId::Edit2, "1234");
             w.SetEditText(EditId::Edit6, "7,5");
             w.SetEditText(EditId::Edit7, "123456");
             w.SetEditText(EditId::Edit11, "0,45 ä");
             w.SetEditText(EditId::Edit16, "1E-5");
         },
         [](State& s) {
             s.edits[EditId::Edit2] = "1234";
             s.edits[EditId::Edit6] = "7,5";
             s.edits[EditId::Edit7] = "123456";
             s.edits[EditId::Edit11] = "0,45 ä";
             s.edits[EditId::Edit16] = "1E-5";
         }},

        // Checking one button of a pair unchecks its partner; the other pair
        // stays. Unchecking leaves the partner alone, even with both unchecked.
        {"checkWidmark", [](Window& w, Probe&) { w.SetRadioChecked(RadioId::RadioButton6, true); },
         [](State& s) {
             // RadioButton5 and RadioButton6 form one pair, RadioButton3 and RadioButton4 the
             // other; only the touched pair changes.
             s.radios[RadioId::RadioButton5] = false;
             s.radios[RadioId::RadioButton6] = true;
         }},
        {"checkWeiblich", [](Window& w, Probe&) { w.SetRadioChecked(RadioId::RadioButton4, true); },
         [](State& s) {
             s.radios[RadioId::RadioButton3] = false;
             s.radios[RadioId::RadioButton4] = true;
         }},
        {"uncheckWatsonLeavesThePairEmpty", [](Window& w, Probe&) { w.SetRadioChecked(RadioId::RadioButton5, false); },
         [](State& s) { s.radios[RadioId::RadioButton5] = false; }},
        {"uncheckUncheckedWidmarkChangesNothing",
         [](Window& w, Probe&) { w.SetRadioChecked(RadioId::RadioButton6, false); }, [](State&) {}},
        {"checkCheckedWatsonChangesNothing", [](Window& w, Probe&) { w.SetRadioChecked(RadioId::RadioButton5, true); },
         [](State&) {}},
        {"emptyPairTakesACheckAgain",
         [](Window& w, Probe&) {
             // Traced: RadioButton3 off leaves both unchecked; RadioButton4 on; RadioButton3 on
             // unchecks RadioButton4 again, so the pair ends as in StartState and the row expects
             // no change.
             w.SetRadioChecked(RadioId::RadioButton3, false);
             w.SetRadioChecked(RadioId::RadioButton4, true);
             w.SetRadioChecked(RadioId::RadioButton3, true);
         },
         [](State&) {}},

        // The item index follows the chosen item while its text is shown.
        {"stomachLastItem", [](Window& w, Probe&) { w.SetComboItemIndex(ComboId::ComboBox3, 4); },
         [](State& s) {
             // Index 4 is the last of ComboBox3's items, so index 5 in the next-but-one row is
             // past the end.
             s.combos[ComboId::ComboBox3] = {4, "grosse Mahlzeit"};
         }},
        {"stomachNone", [](Window& w, Probe&) { w.SetComboItemIndex(ComboId::ComboBox3, -1); },
         [](State& s) {
             // Index -1 means no item, read back with empty text.
             s.combos[ComboId::ComboBox3] = {-1, ""};
         }},
        {"stomachPastTheEnd", [](Window& w, Probe&) { w.SetComboItemIndex(ComboId::ComboBox3, 5); },
         [](State& s) {
             // An index past the end is read back as no choice; it is not clamped to the last
             // item.
             s.combos[ComboId::ComboBox3] = {-1, ""};
         }},
        {"catalogueFilledChoosesNothing",
         [](Window& w, Probe&) { w.SetComboItems(ComboId::ComboBox1, kTwoDrinkChoices); }, [](State&) {}},
        {"catalogueSecondItem",
         [](Window& w, Probe&) {
             // Filling the items alone leaves the index at -1, as the previous row expects; only
             // the explicit index call chooses an item.
             w.SetComboItems(ComboId::ComboBox1, kTwoDrinkChoices);
             w.SetComboItemIndex(ComboId::ComboBox1, 1);
         },
         [](State& s) {
             s.combos[ComboId::ComboBox1] = {1, "Wein / 10 %"};
         }},
        {"repeatedTextKeepsTheChosenPosition",
         [](Window& w, Probe&) {
             // The text "0,5 l" sits at index 0 and at index 2; choosing 2 must keep 2, not the
             // first item with that text.
             w.SetComboItems(ComboId::ComboBox2, {"0,5 l", "0,2 l", "0,5 l"});
             w.SetComboItemIndex(ComboId::ComboBox2, 2);
         },
         [](State& s) {
             s.combos[ComboId::ComboBox2] = {2, "0,5 l"};
         }},
        {"refillDropsTheChoice",
         [](Window& w, Probe&) {
             w.SetComboItems(ComboId::ComboBox1, kTwoDrinkChoices);
             w.SetComboItemIndex(ComboId::ComboBox1, 1);
             // Replacing the items drops the earlier choice, so the box is back to -1 with empty
             // text, as in StartState.
             w.SetComboItems(ComboId::ComboBox1, {"Korn / 32 %"});
         },
         [](State&) {}},
        {"emptyBoxChoosesNothing",
         [](Window& w, Probe&) {
             w.SetComboItems(ComboId::ComboBox2, {});
             // Index 0 of an empty list is out of range and leaves no choice.
             w.SetComboItemIndex(ComboId::ComboBox2, 0);
         },
         [](State&) {}},
        {"typedItemTextChoosesThatItem",
         [](Window&, Probe& p) { p.UserTypesComboText(ComboId::ComboBox3, "mittlere Mahlzeit"); },
         [](State& s) {
             // Typed text equal to an item chooses that item: "mittlere Mahlzeit" is item 2. The
             // match is exact and case-sensitive, as the capitalised variant two rows below shows.
             s.combos[ComboId::ComboBox3] = {2, "mittlere Mahlzeit"};
         }},
        {"typedOtherTextChoosesNothing", [](Window&, Probe& p) { p.UserTypesComboText(ComboId::ComboBox3, "Salat"); },
         [](State& s) {
             // Text matching no item leaves index -1, and ComboItemText then reads empty even
             // though the user typed "Salat".
             s.combos[ComboId::ComboBox3] = {-1, ""};
         }},
        {"typedTextInOtherCaseChoosesNothing",
         [](Window&, Probe& p) { p.UserTypesComboText(ComboId::ComboBox3, "Mittlere Mahlzeit"); },
         [](State& s) {
             s.combos[ComboId::ComboBox3] = {-1, ""};
         }},

        // Lines keep the order added; only the user selects one, and every
        // change of the lines by a command drops the selection.
        {"linesAddedInOrderNoneSelected", [](Window& w, Probe&) { AddThreeDrinks(w); },
         [](State& s) { s.listBox = kThreeDrinks; }},
        {"userSelectsALine",
         [](Window& w, Probe& p) {
             AddThreeDrinks(w);
             // Only the probe selects a line; no FormState command in these rows sets a selection.
             p.UserSelectsListLine(1);
         },
         [](State& s) {
             s.listBox = kThreeDrinks;
             s.listBoxSelected = 1;
         }},
        {"addingKeepsTheSelection",
         [](Window& w, Probe& p) {
             w.AppendDrink({kThreeDrinks[0], "", ""});
             p.UserSelectsListLine(0);
             w.AppendDrink({kThreeDrinks[1], "", ""});
             w.ListBoxRepaint();
         },
         [](State& s) {
             s.listBox = {kThreeDrinks[0], kThreeDrinks[1]};
             s.listBoxSelected = 0;
         }},
        {"deletingTheSelectedLine",
         [](Window& w, Probe& p) {
             AddThreeDrinks(w);
             p.UserSelectsListLine(1);
             // Erasing the selected line leaves no selection, so the expected state keeps
             // listBoxSelected at -1.
             w.EraseDrink(1);
         },
         [](State& s) {
             s.listBox = {kThreeDrinks[0], kThreeDrinks[2]};
         }},
        {"deletingAnotherLine",
         [](Window& w, Probe& p) {
             AddThreeDrinks(w);
             p.UserSelectsListLine(2);
             // Erasing a line before the selected one also drops the selection instead of moving
             // it from 2 to 1.
             w.EraseDrink(0);
         },
         [](State& s) {
             s.listBox = {kThreeDrinks[1], kThreeDrinks[2]};
         }},
        {"clearing",
         [](Window& w, Probe& p) {
             AddThreeDrinks(w);
             p.UserSelectsListLine(0);
             // Setting the line part to an empty list clears both the box and the selection, so
             // the state equals StartState.
             w.SetDrinkPart(DrinkPart::Line, {});
         },
         [](State&) {}},
        {"linesReplacedWhole",
         [](Window& w, Probe& p) {
             AddThreeDrinks(w);
             p.UserSelectsListLine(0);
             // The replacement lines appear in the order given, and the user's selection is
             // dropped.
             w.SetDrinkPart(DrinkPart::Line, {kThreeDrinks[2], kThreeDrinks[0]});
         },
         [](State& s) {
             s.listBox = {kThreeDrinks[2], kThreeDrinks[0]};
         }},

        {"labelsHiddenAndShownOneByOne",
         [](Window& w, Probe&) {
             // Label visibility is read through the probe, because the commands write it but
             // FormState never reads it back; Label18 ends shown and Label23 hidden.
             w.SetLabelVisible(LabelId::Label18, false);
             w.SetLabelVisible(LabelId::Label23, false);
             w.SetLabelVisible(LabelId::Label18, true);
         },
         [](State& s) { s.labelsShown[LabelId::Label23] = false; }},
    };
}

}  // namespace

// Builds the state that each row's changes start from: every edit named in kEditNames starts
// empty, and listBox and listBoxSelected keep their defaults, empty and -1.
WindowState StartState() {
    WindowState state;
    for (const auto& [edit, name] : kEditNames) state.edits[edit] = "";
    state.radios = {{RadioId::RadioButton3, true},
                    {RadioId::RadioButton4, false},
                    {RadioId::RadioButton5, true},
                    {RadioId::RadioButton6, false}};
    state.combos = {
        {ComboId::ComboBox1, {-1, ""}}, {ComboId::ComboBox2, {-1, ""}}, {ComboId::ComboBox3, {0, "leerer Magen"}}};
    state.labelsShown = {{LabelId::Label18, true}, {LabelId::Label23, true}};
    return state;
}

// Reads each control through the same tables that CheckContractRow walks, so every key it later
// looks up with at() exists.
WindowState ReadState(const FormState& window, const WindowProbe& probe) {
    WindowState state;
    for (const auto& [edit, name] : kEditNames) state.edits[edit] = window.EditText(edit);
    for (const auto& [radio, name] : kRadios) state.radios[radio] = window.RadioChecked(radio);
    for (const auto& [combo, name] : kCombos)
        state.combos[combo] = {window.ComboItemIndex(combo), window.ComboItemText(combo)};
    // The list box is read line by line up to ListBoxCount, keeping the order.
    for (int i = 0; i < window.ListBoxCount(); ++i) state.listBox.push_back(window.ListBoxLine(i));
    state.listBoxSelected = window.ListBoxSelected();
    for (const auto& [label, name] : kLabels) state.labelsShown[label] = probe.LabelShown(label);
    return state;
}

const std::vector<ContractRow>& WindowContract() {
    // Built once on the first call and kept for the rest of the program; C++ runs this
    // initialisation once even with concurrent callers.
    static const std::vector<ContractRow> rows = MakeRows();
    return rows;
}

void CheckContractRow(const ContractRow& row, FormState& window, WindowProbe& probe,
                      const std::function<void(const std::string&)>& report) {
    // The steps run before anything is read, and the expected state is rebuilt from StartState on
    // each call, so one row's changes never carry over into the next.
    row.steps(window, probe);
    WindowState expected = StartState();
    row.changes(expected);
    const WindowState actual = ReadState(window, probe);

    // Every control is compared, including those the row leaves alone, so a step that disturbs an
    // unrelated control is reported too.
    for (const auto& [edit, name] : kEditNames) Compare(name, expected.edits[edit], actual.edits.at(edit), report);
    for (const auto& [radio, name] : kRadios) Compare(name, expected.radios[radio], actual.radios.at(radio), report);
    for (const auto& [combo, name] : kCombos) Compare(name, expected.combos[combo], actual.combos.at(combo), report);
    Compare("ListBox1 lines", expected.listBox, actual.listBox, report);
    Compare("ListBox1 selected", expected.listBoxSelected, actual.listBoxSelected, report);
    for (const auto& [label, name] : kLabels)
        Compare(name, expected.labelsShown[label], actual.labelsShown.at(label), report);
}

}  // namespace pegelwart::test
