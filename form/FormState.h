#pragma once

#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "form/DrinkRecord.h"
#include "form/FormTexts.h"

namespace pegelwart {

// The main window's controls by the names the window gives them:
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
// Every field by the name the window gives its widget; the window, its
// binding and the tests go through this list.
inline constexpr std::pair<EditId, const char*> kEditNames[] = {
    {EditId::Edit1, "Edit1"},   {EditId::Edit2, "Edit2"},   {EditId::Edit3, "Edit3"},   {EditId::Edit5, "Edit5"},
    {EditId::Edit6, "Edit6"},   {EditId::Edit7, "Edit7"},   {EditId::Edit8, "Edit8"},   {EditId::Edit9, "Edit9"},
    {EditId::Edit11, "Edit11"}, {EditId::Edit12, "Edit12"}, {EditId::Edit13, "Edit13"}, {EditId::Edit16, "Edit16"},
};
inline const char* EditName(EditId edit) {
    for (const auto& [id, name] : kEditNames)
        if (id == edit) return name;
    return "";
}
enum class RadioId { RadioButton3, RadioButton4, RadioButton5, RadioButton6 };
enum class ComboId { ComboBox1, ComboBox2, ComboBox3 };
enum class LabelId { Label18, Label23 };

// What the controls are, for code that is not a step of the calculation's
// own description.
namespace Field {
inline constexpr EditId Height = EditId::Edit2;
inline constexpr EditId Weight = EditId::Edit3;
inline constexpr EditId Age = EditId::Edit5;
inline constexpr EditId StartHour = EditId::Edit6;
inline constexpr EditId StartMinute = EditId::Edit7;
inline constexpr EditId EndHour = EditId::Edit8;
inline constexpr EditId EndMinute = EditId::Edit9;
inline constexpr EditId PerMille = EditId::Edit11;
inline constexpr EditId Minimum = EditId::Edit12;
inline constexpr EditId Maximum = EditId::Edit13;
inline constexpr EditId FitToDriveHour = EditId::Edit1;
inline constexpr EditId EliminatedHour = EditId::Edit16;
}  // namespace Field
namespace Choice {
inline constexpr RadioId Male = RadioId::RadioButton3;
inline constexpr RadioId Female = RadioId::RadioButton4;
inline constexpr RadioId Watson = RadioId::RadioButton5;
inline constexpr RadioId Widmark = RadioId::RadioButton6;
}  // namespace Choice
namespace Box {
inline constexpr ComboId Drink = ComboId::ComboBox1;
inline constexpr ComboId Amount = ComboId::ComboBox2;
inline constexpr ComboId Stomach = ComboId::ComboBox3;
}  // namespace Box

// One change of the form, as its listener (the main window) hears it. For a
// list change `index` is the line; everything else is read from the state.
struct FormChange {
    enum class What {
        Edit,
        Radio,
        ComboItems,
        ComboChoice,
        ListAdded,
        ListDeleted,
        ListCleared,
        ListRepaint,
        Label,
        Close
    };
    What what = What::Edit;
    int control = 0;  // the EditId, RadioId, ComboId or LabelId
    int index = -1;
};

// The form of one calculation as a value: every field text, radio pair,
// choice box (items, chosen item, text), list line and selection and label
// the commands read and write. It starts as the window stands when it is
// built: Watson and männlich checked, empty fields, empty catalogue boxes,
// ComboBox3 showing its item 0 "leerer Magen", both "Uhr" labels visible.
// Every change through its functions is told to its one listener, at once,
// so that a window showing it is up to date whenever a message box opens.
// What the user does in the window comes back through the User… functions,
// which tell nobody.
class FormState {
public:
    struct Combo {
        std::vector<std::string> items;
        std::string text;  // what the box shows: an item's text or typed text
        int chosen = -1;   // the item last chosen, which counts while its text is shown
    };

    std::map<EditId, std::string> edits;
    std::map<RadioId, bool> radios{{RadioId::RadioButton3, true},
                                   {RadioId::RadioButton4, false},
                                   {RadioId::RadioButton5, true},
                                   {RadioId::RadioButton6, false}};
    std::map<ComboId, Combo> combos{
        {ComboId::ComboBox1, {}},
        {ComboId::ComboBox2, {}},
        {ComboId::ComboBox3, {{std::begin(kStomachChoices), std::end(kStomachChoices)}, kStomachChoices[0], 0}}};
    int listBoxSelected = -1;
    int listBoxRepaints = 0;
    std::map<LabelId, bool> labelsVisible{{LabelId::Label18, true}, {LabelId::Label23, true}};
    bool closed = false;

    // The one listener; a new one replaces the last.
    void Listen(std::function<void(const FormChange&)> listener) { listener_ = std::move(listener); }

    std::string EditText(EditId edit) const;
    void SetEditText(EditId edit, const std::string& text);

    bool RadioChecked(RadioId radio) const { return radios.at(radio); }
    // Checking a button unchecks its partner; unchecking one leaves the
    // partner as it is, so a pair can end with neither checked.
    void SetRadioChecked(RadioId radio, bool checked);

    // The index of the item whose text the box shows; -1 when none matches.
    int ComboItemIndex(ComboId combo) const;
    // Selecting -1, or any index in an empty box, selects nothing.
    void SetComboItemIndex(ComboId combo, int index);
    // The text of the selected item; empty when no item is selected.
    std::string ComboItemText(ComboId combo) const;
    // Replaces the items; nothing is selected and the text is empty.
    void SetComboItems(ComboId combo, const std::vector<std::string>& items);

    // The consumed drinks; ListBox1 shows their line part.
    const DrinkRecord& Drinks() const { return drinks_; }
    int ListBoxCount() const { return drinks_.Count(DrinkPart::Line); }
    const std::string& ListBoxLine(int index) const { return drinks_.At(DrinkPart::Line, index); }
    std::vector<std::string> ListBoxLines() const { return drinks_.Part(DrinkPart::Line); }
    void AppendDrink(ConsumedDrink drink);
    // Removes the position from each part that holds it; nothing is selected afterwards.
    void EraseDrink(int index);
    // Replaces one part; for the line part nothing is selected afterwards.
    void SetDrinkPart(DrinkPart part, std::vector<std::string> values);
    // Puts back drinks as they were; nothing is selected afterwards.
    void SetDrinks(DrinkRecord drinks);
    void ReserveDrinks(int entries) { drinks_.Reserve(entries); }
    // The selected line; -1 when none is selected.
    int ListBoxSelected() const { return listBoxSelected; }
    void ListBoxRepaint();

    void SetLabelVisible(LabelId label, bool visible);

    // Closes the main window, which ends the program.
    void Close();

    // What the user did in the window showing the form.
    void UserEditsText(EditId edit, const std::string& text) { edits[edit] = text; }
    void UserChecks(RadioId radio, bool checked) { radios[radio] = checked; }
    void UserSetsComboText(ComboId combo, const std::string& text, int chosen);
    void UserSelectsListLine(int index) { listBoxSelected = index; }

private:
    void Tell(FormChange::What what, int control, int index = -1) const;
    void TellAllLines() const;

    DrinkRecord drinks_;

    std::function<void(const FormChange&)> listener_;
};

}  // namespace pegelwart
