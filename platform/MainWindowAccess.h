#pragma once

#include <string>
#include <vector>

namespace pegelwart {

// The controls of the main window that the commands read and write, by the
// names the window gives them:
//   Edit2, Edit3, Edit5   height in cm, weight in kg, age in years
//   Edit6, Edit7          drinking-start hour and minute
//   Edit8, Edit9          drinking-end hour and minute
//   Edit11, Edit12, Edit13  per mille, its minimum and its maximum
//   Edit1                 fit-to-drive hour; Label18 is its "Uhr". The
//                         calculation first shows the total grams there.
//   Edit16                hour the alcohol is eliminated; Label23 is its "Uhr"
//   RadioButton5, RadioButton6  method pair: Watson, Widmark
//   RadioButton3, RadioButton4  sex pair: männlich, weiblich
//   ComboBox1, ComboBox2  drink and amount catalogue choices
//   ComboBox3             stomach content, five fixed items
//   ListBox1              the consumed drinks, one line each
enum class EditId { Edit1, Edit2, Edit3, Edit5, Edit6, Edit7, Edit8, Edit9, Edit11, Edit12, Edit13, Edit16 };
enum class RadioId { RadioButton3, RadioButton4, RadioButton5, RadioButton6 };
enum class ComboId { ComboBox1, ComboBox2, ComboBox3 };
enum class LabelId { Label18, Label23 };

// How the command logic reaches the main window. The real window (TForm1,
// ui/Form1a) implements it; tests use FakeMainWindow, and one table of steps
// (tests/support/WindowContract.h) holds both to the same behaviour.
//
// The path of a click: a slot of the window (TForm1::Button2Click) hands the
// command to RunCommand (platform/RunCommand.h), which runs the command of the
// core (calc/Berechnen.h) and shows an error that escapes it; the command
// reads and writes the controls only through this interface.
class MainWindowAccess {
public:
    virtual ~MainWindowAccess() = default;

    virtual std::string EditText(EditId edit) const = 0;
    virtual void SetEditText(EditId edit, const std::string& text) = 0;

    virtual bool RadioChecked(RadioId radio) const = 0;
    // Checking a button unchecks its partner; unchecking one leaves the
    // partner as it is, so a pair can end with neither checked.
    virtual void SetRadioChecked(RadioId radio, bool checked) = 0;

    // The index of the item whose text the box shows; -1 when none matches.
    virtual int ComboItemIndex(ComboId combo) const = 0;
    // Selecting -1, or any index in an empty box, selects nothing.
    virtual void SetComboItemIndex(ComboId combo, int index) = 0;
    // The text of the selected item; empty when no item is selected.
    virtual std::string ComboItemText(ComboId combo) const = 0;
    virtual void SetComboItems(ComboId combo, const std::vector<std::string>& items) = 0;

    // ListBox1, the consumed drinks.
    virtual int ListBoxCount() const = 0;
    virtual std::string ListBoxLine(int index) const = 0;
    virtual void ListBoxAdd(const std::string& line) = 0;
    virtual void ListBoxDelete(int index) = 0;
    virtual void ListBoxClear() = 0;
    // The selected line; -1 when none is selected.
    virtual int ListBoxSelected() const = 0;
    virtual void ListBoxRepaint() = 0;

    virtual void SetLabelVisible(LabelId label, bool visible) = 0;

    // Closes the main window, which ends the program.
    virtual void Close() = 0;
};

}  // namespace pegelwart
