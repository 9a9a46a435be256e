#include "calc/InputChecks.h"

#include <string>

#include "calc/CalcMessages.h"
#include "calc/HourRule.h"
#include "calc/ResultReset.h"
#include "platform/FloatChecks.h"
#include "platform/NumberText.h"

namespace pegelwart {

namespace {

// A field the checks may reject: its message box and the field it empties.
struct CheckedField {
    EditId edit;
    std::string message;
    const char* caption;
};

const std::string kHourMessage = std::string(kHourRangeMessage) + kHourResetNote;

bool InRange(double value, double low, double high) { return !(value < low || value > high); }

// Returns whether the value was rejected.
bool Reject(MainWindowAccess& window, UserDialogs& dialogs, const CheckedField& field, bool accepted) {
    if (accepted) return false;
    dialogs.MessageBox(field.message, field.caption);
    window.SetEditText(field.edit, "");
    ResetResults(window);
    return true;
}

void RejectNoClockHour(MainWindowAccess& window, UserDialogs& dialogs, EditId edit, const char* caption, double& hour) {
    if (Reject(window, dialogs, {edit, kHourMessage, caption}, IsClockHour(hour))) hour = 0;
}

void RejectNoMinute(MainWindowAccess& window, UserDialogs& dialogs, EditId edit, const char* caption, double minute) {
    Reject(window, dialogs, {edit, kMinuteMessage, caption}, InRange(minute, 0, 60));
}

}  // namespace

void ReadInputs(const MainWindowAccess& window, CalcValues& values) {
    // A pasted "1e999" reads as infinity; it is an overflow, not a time.
    auto read = [&](EditId edit) { return CheckedResult(LeadingNumber(window.EditText(edit))); };
    values.Groesse = read(EditId::Edit2);
    values.Gewicht = read(EditId::Edit3);
    values.Alter = read(EditId::Edit5);
    values.BeginnStd = read(EditId::Edit6);
    values.BeginnMin = read(EditId::Edit7);
    values.EndeStd = read(EditId::Edit8);
    values.EndeMin = read(EditId::Edit9);
}

void CheckClockTimes(MainWindowAccess& window, UserDialogs& dialogs, CalcValues& values) {
    RejectNoClockHour(window, dialogs, EditId::Edit6, kStartHourCaption, values.BeginnStd);
    RejectNoClockHour(window, dialogs, EditId::Edit8, kEndHourCaption, values.EndeStd);
    RejectNoMinute(window, dialogs, EditId::Edit9, kEndMinuteCaption, values.EndeMin);
    RejectNoMinute(window, dialogs, EditId::Edit7, kStartMinuteCaption, values.BeginnMin);
}

void CheckBodyValues(MainWindowAccess& window, UserDialogs& dialogs, const CalcValues& values) {
    Reject(window, dialogs, {EditId::Edit2, kGroesseMessage, kGroesseCaption}, InRange(values.Groesse, 100, 220));
    Reject(window, dialogs, {EditId::Edit3, kGewichtMessage, kGewichtCaption}, InRange(values.Gewicht, 30, 200));
    Reject(window, dialogs, {EditId::Edit5, kAlterMessage, kAlterCaption}, InRange(values.Alter, 14, 100));
}

void CheckDrinksList(MainWindowAccess& window, UserDialogs& dialogs) {
    if (window.ListBoxCount() != 0) return;
    ResetResultsWithLabels(window);
    dialogs.MessageBox(kNoDrinksMessage, kNoDrinksCaption);
}

}  // namespace pegelwart
