#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "form/FormState.h"

namespace pegelwart::test {

// What a test does to a window besides FormState: what the user does,
// and what the commands write but never read back.
class WindowProbe {
public:
    virtual ~WindowProbe() = default;
    virtual void UserSelectsListLine(int index) = 0;
    // As typed into the box's text, which leaves its list alone.
    virtual void UserTypesComboText(ComboId combo, const std::string& text) = 0;
    virtual bool LabelShown(LabelId label) const = 0;
};

// Everything of the main window that the commands can see, and the two labels.
struct WindowState {
    struct Choice {
        int index = -1;
        std::string text;  // ComboItemText
        bool operator==(const Choice&) const = default;
    };

    std::map<EditId, std::string> edits;
    std::map<RadioId, bool> radios;
    std::map<ComboId, Choice> combos;
    std::vector<std::string> listBox;
    int listBoxSelected = -1;
    std::map<LabelId, bool> labelsShown;
    bool operator==(const WindowState&) const = default;
};

// The window as it is built, before FormCreate fills it: every field empty,
// Watson and männlich checked, no catalogue choice, ComboBox3 on item 0
// "leerer Magen", ListBox1 empty, both "Uhr" labels shown.
WindowState StartState();

WindowState ReadState(const FormState& window, const WindowProbe& probe);

// One use of the window: steps through FormState and the probe, and
// how the state then differs from StartState().
struct ContractRow {
    const char* name;
    std::function<void(FormState&, WindowProbe&)> steps;
    std::function<void(WindowState&)> changes;
};

// The rows every implementation of FormState must pass, each on a
// window fresh in its start state.
const std::vector<ContractRow>& WindowContract();

// Runs the row and reports every control whose state differs from the
// expected one, as "Edit6: expected '7', got ''".
void CheckContractRow(const ContractRow& row, FormState& window, WindowProbe& probe,
                      const std::function<void(const std::string&)>& report);

}  // namespace pegelwart::test
