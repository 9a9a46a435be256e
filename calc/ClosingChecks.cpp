#include "calc/ClosingChecks.h"

#include "calc/BloodAlcoholFormulas.h"
#include "calc/CalcMessages.h"
#include "calc/ResultReset.h"
#include "platform/NumberText.h"

namespace pegelwart {

namespace {

// Returns true when the field was empty and the user declined midnight; the
// results are then already reset.
bool DeclinesMidnight(MainWindowAccess& window, UserDialogs& dialogs, EditId edit, const char* question, double& hour) {
    if (!window.EditText(edit).empty()) return false;
    if (dialogs.Confirm(question)) {
        hour = 0;
        window.SetEditText(edit, IntToStr(0));
        return false;
    }
    ResetResults(window);
    return true;
}

// The module value stays as it is: the hour counts from the next click on.
void AskForHour(MainWindowAccess& window, HourQuestion& question, EditId edit, const FormatSettings& format) {
    if (const std::optional<double> hour = question.AskHour()) window.SetEditText(edit, FloatToStr(*hour, format));
}

}  // namespace

bool AskStartHour(MainWindowAccess& window, UserDialogs& dialogs, HourQuestion& startHour, CalcValues& values,
                  const FormatSettings& format) {
    if (!DeclinesMidnight(window, dialogs, EditId::Edit6, kStartMidnightQuestion, values.BeginnStd)) return false;
    AskForHour(window, startHour, EditId::Edit6, format);
    return true;
}

bool AskEndHour(MainWindowAccess& window, UserDialogs& dialogs, HourQuestion& endHour, CalcValues& values,
                const FormatSettings& format) {
    if (!DeclinesMidnight(window, dialogs, EditId::Edit8, kEndMidnightQuestion, values.EndeStd)) return false;
    AskForHour(window, endHour, EditId::Edit8, format);
    return true;
}

bool CheckZeroTime(MainWindowAccess& window, UserDialogs& dialogs, const CalcValues& values) {
    if (!(values.BeginnStd + values.BeginnMin == 0 && values.EndeStd + values.EndeMin == 0)) return false;
    ResetResultsWithLabels(window);
    dialogs.MessageBox(kKeineZeitdifferenz, kZeitraumCaption);
    return true;
}

bool CheckMaximum(MainWindowAccess& window, UserDialogs& dialogs, const CalcValues& values) {
    if (!(values.PromilleWatson >= kPromilleMaximum || values.PromilleWidmark >= kPromilleMaximum)) return false;
    ResetResults(window);
    dialogs.MessageBox(kMaximumMessage, kMaximumCaption);
    return true;
}

}  // namespace pegelwart
