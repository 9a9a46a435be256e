/*
 * Reads the seven input fields into CalcValues and rejects the values that lie out of range; the
 * checks judge CalcValues, so ReadInputs has to run first. Every rejection goes through Reject,
 * which shows the field's message, empties the field and resets the results. No check stops at the
 * first rejection, so one click can bring several messages in turn.
 */
#include "calc/InputChecks.h"

#include <string>

#include "calc/CalcMessages.h"
#include "calc/HourRule.h"
#include "form/ResultFields.h"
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

// Built once: the range message followed by the note on the reset.
const std::string kHourMessage = std::string(kHourRangeMessage) + kHourResetNote;

// Both bounds are included: 100 and 220 pass a height check, 99.5 and 220.5 fail.
bool InRange(double value, double low, double high) { return !(value < low || value > high); }

// Returns whether the value was rejected.
bool Reject(FormState& form, UserDialogs& dialogs, const CheckedField& field, bool accepted) {
    // An accepted value changes nothing and shows no message.
    if (accepted) return false;
    dialogs.MessageBox(field.message, field.caption);
    form.SetEditText(field.edit, "");
    ResetResults(form);
    return true;
}

void RejectNoClockHour(FormState& form, UserDialogs& dialogs, EditId edit, const char* caption, double& hour) {
    // Only a rejected hour is zeroed in CalcValues, so the steps after it compute with 0: an
    // entered 25 becomes 0.
    if (Reject(form, dialogs, {edit, kHourMessage, caption}, IsClockHour(hour))) hour = 0;
}

void RejectNoMinute(FormState& form, UserDialogs& dialogs, EditId edit, const char* caption, double minute) {
    // 60 still passes as a minute; a rejected minute keeps its value in CalcValues.
    Reject(form, dialogs, {edit, kMinuteMessage, caption}, InRange(minute, 0, 60));
}

}  // namespace

void ReadInputs(const FormState& form, CalcValues& values) {
    // A pasted "1e999" reads as infinity; it is an overflow, not a time.
    auto read = [&](EditId edit) { return CheckedResult(LeadingNumber(form.EditText(edit))); };
    values.Groesse = read(EditId::Edit2);
    values.Gewicht = read(EditId::Edit3);
    values.Alter = read(EditId::Edit5);
    values.BeginnStd = read(EditId::Edit6);
    values.BeginnMin = read(EditId::Edit7);
    values.EndeStd = read(EditId::Edit8);
    values.EndeMin = read(EditId::Edit9);
}

void CheckClockTimes(FormState& form, UserDialogs& dialogs, CalcValues& values) {
    // The messages come in this order: start hour, end hour, end minute, start minute.
    RejectNoClockHour(form, dialogs, EditId::Edit6, kStartHourCaption, values.BeginnStd);
    RejectNoClockHour(form, dialogs, EditId::Edit8, kEndHourCaption, values.EndeStd);
    RejectNoMinute(form, dialogs, EditId::Edit9, kEndMinuteCaption, values.EndeMin);
    RejectNoMinute(form, dialogs, EditId::Edit7, kStartMinuteCaption, values.BeginnMin);
}

void CheckBodyValues(FormState& form, UserDialogs& dialogs, const CalcValues& values) {
    // The three body checks run independently, so all three can reject in one click.
    Reject(form, dialogs, {EditId::Edit2, kGroesseMessage, kGroesseCaption}, InRange(values.Groesse, 100, 220));
    Reject(form, dialogs, {EditId::Edit3, kGewichtMessage, kGewichtCaption}, InRange(values.Gewicht, 30, 200));
    Reject(form, dialogs, {EditId::Edit5, kAlterMessage, kAlterCaption}, InRange(values.Alter, 14, 100));
}

void CheckDrinksList(FormState& form, UserDialogs& dialogs) {
    // A list with any entry passes without a message.
    if (form.ListBoxCount() != 0) return;
    ResetResultsWithLabels(form);
    dialogs.MessageBox(kNoDrinksMessage, kNoDrinksCaption);
}

}  // namespace pegelwart
