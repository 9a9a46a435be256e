/*
 * Closes a click of the calculation with prompts for an empty start or end hour and with discards
 * for a zero-length time or a per mille at the maximum. Both hour prompts share DeclinesMidnight,
 * which either accepts midnight by writing 0 into the field and the CalcValues hour, or resets the
 * results and leaves it to AskForHour to put a dialog's answer into the field. Each public
 * function returns true only when it reset the results, so the caller can end the click there.
 */
#include "calc/ClosingChecks.h"

#include "calc/BloodAlcoholFormulas.h"
#include "calc/CalcMessages.h"
#include "form/ResultFields.h"
#include "platform/NumberText.h"

namespace pegelwart {

namespace {

// Returns true when the field was empty and the user declined midnight; the
// results are then already reset.
bool DeclinesMidnight(FormState& form, UserDialogs& dialogs, EditId edit, const char* question, double& hour) {
    // A field with text raises no question, and the hour already read stands.
    if (!form.EditText(edit).empty()) return false;
    if (dialogs.Confirm(question)) {
        // Ja writes 0 into both the module value and the field, so the next read of the field
        // agrees with it.
        hour = 0;
        form.SetEditText(edit, IntToStr(0));
        return false;
    }
    // Nein discards the results before the hour dialog opens.
    ResetResults(form);
    return true;
}

// The module value stays as it is: the hour counts from the next click on.
void AskForHour(FormState& form, HourQuestion& question, EditId edit, const FormatSettings& format) {
    // A dialog closed without OK writes nothing, so the field stays empty.
    if (const std::optional<double> hour = question.AskHour()) form.SetEditText(edit, FloatToStr(*hour, format));
}

}  // namespace

bool AskStartHour(FormState& form, UserDialogs& dialogs, HourQuestion& startHour, CalcValues& values,
                  const FormatSettings& format) {
    // Returns false both when Edit6 had text and when midnight was accepted; only a declined
    // midnight reaches the dialog.
    if (!DeclinesMidnight(form, dialogs, EditId::Edit6, kStartMidnightQuestion, values.BeginnStd)) return false;
    AskForHour(form, startHour, EditId::Edit6, format);
    return true;
}

bool AskEndHour(FormState& form, UserDialogs& dialogs, HourQuestion& endHour, CalcValues& values,
                const FormatSettings& format) {
    if (!DeclinesMidnight(form, dialogs, EditId::Edit8, kEndMidnightQuestion, values.EndeStd)) return false;
    AskForHour(form, endHour, EditId::Edit8, format);
    return true;
}

bool CheckZeroTime(FormState& form, UserDialogs& dialogs, const CalcValues& values) {
    // Each pair is judged by its sum, so a start of 0 hours 0 minutes and an end of 0 hours 0
    // minutes count as no time.
    if (!(values.BeginnStd + values.BeginnMin == 0 && values.EndeStd + values.EndeMin == 0)) return false;
    ResetResultsWithLabels(form);
    dialogs.MessageBox(kNoTimeDifference, kZeitraumCaption);
    return true;
}

bool CheckMaximum(FormState& form, UserDialogs& dialogs, const CalcValues& values) {
    // Reads the stored per mille of both methods, not only the one selected in this click.
    if (!(values.PromilleWatson >= kPromilleMaximum || values.PromilleWidmark >= kPromilleMaximum)) return false;
    ResetResults(form);
    dialogs.MessageBox(kMaximumMessage, kMaximumCaption);
    return true;
}

}  // namespace pegelwart
