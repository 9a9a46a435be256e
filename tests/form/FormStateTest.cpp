#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/FormState.h"
#include "form/ResultFields.h"

namespace pegelwart {
namespace {

std::string Told(const FormChange& change) {
    static const char* const kWhat[] = {"Edit",        "Radio",       "ComboItems",  "ComboChoice", "ListAdded",
                                        "ListDeleted", "ListCleared", "ListRepaint", "Label",       "Close"};
    return std::string(kWhat[static_cast<int>(change.what)]) + " " + std::to_string(change.control) + " " +
           std::to_string(change.index);
}

// Every change a command makes is told at once, one change at a time, so that
// the window shows it before the next message box; what the user did is
// already in the window and is told to nobody.
TEST(FormState, TellsEachChangeOfACommandAndNoneOfTheUser) {
    FormState form;
    std::vector<std::string> told;
    form.Listen([&told](const FormChange& change) { told.push_back(Told(change)); });

    form.SetEditText(Field::Height, "180");
    form.SetRadioChecked(Choice::Widmark, true);
    form.SetComboItems(Box::Drink, {"Bier / 5 %", "Wein / 10 %"});
    form.SetComboItemIndex(Box::Drink, 1);
    form.AppendDrink({"Bier / 5 % - 0,5 l", "", ""});
    form.AppendDrink({"Wein / 10 % - 0,2 l", "", ""});
    form.EraseDrink(0);
    form.ListBoxRepaint();
    form.SetDrinkPart(DrinkPart::Line, {});
    form.SetLabelVisible(LabelId::Label23, false);
    form.Close();
    EXPECT_EQ(told, (std::vector<std::string>{"Edit 1 -1", "Radio 3 -1", "ComboItems 0 -1", "ComboChoice 0 -1",
                                              "ListAdded 0 0", "ListAdded 0 1", "ListDeleted 0 0", "ListRepaint 0 -1",
                                              "ListCleared 0 -1", "Label 1 -1", "Close 0 -1"}));
    EXPECT_FALSE(form.RadioChecked(Choice::Watson));
    EXPECT_EQ(form.ComboItemText(Box::Drink), "Wein / 10 %");

    told.clear();
    form.UserEditsText(Field::Age, "30");
    form.UserChecks(Choice::Female, true);
    form.UserSetsComboText(Box::Drink, "Bier / 5 %", 1);
    form.UserSelectsListLine(-1);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(form.EditText(Field::Age), "30");
    // The typed text of another item selects that item.
    EXPECT_EQ(form.ComboItemIndex(Box::Drink), 0);
}

// The form without results, as after the start, New and a discarded click.
TEST(FormState, ResultResetZeroesTheFiveFieldsAndHidesTheHours) {
    FormState form;
    std::vector<std::string> told;
    form.Listen([&told](const FormChange& change) { told.push_back(Told(change)); });
    ResetResultsWithLabels(form);
    for (EditId field : {Field::PerMille, Field::Minimum, Field::Maximum, Field::FitToDriveHour, Field::EliminatedHour})
        EXPECT_EQ(form.EditText(field), "0");
    EXPECT_FALSE(form.labelsVisible.at(LabelId::Label18));
    EXPECT_FALSE(form.labelsVisible.at(LabelId::Label23));
    // The labels are hidden before the fit-to-drive hour gets its "0".
    EXPECT_EQ(told.back(), "Edit 0 -1");
    EXPECT_EQ(told[told.size() - 2], "Label 1 -1");
}

}  // namespace
}  // namespace pegelwart
