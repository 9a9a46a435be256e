#include "calc/ClosingChecks.h"

#include "calc/BloodAlcoholFormulas.h"
#include "calc/CalcMessages.h"
#include "calc/ResultReset.h"
#include "platform/NumberText.h"

namespace pegelwart {

namespace {

// Returns true when the field was empty and the user declined midnight; the
// results are then already reset.
bool DeclinesMidnight(MainWindowAccess& window, UserDialogs& dialogs, EditId edit, const char* question,
                      double& hour) {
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

void AskStartHour(MainWindowAccess& window, UserDialogs& dialogs, HourQuestion& startHour, CalcValues& values,
                  const FormatSettings& format) {
    if (DeclinesMidnight(window, dialogs, EditId::Edit6, "Trinkbeginn 00.00 Uhr ?", values.BeginnStd))
        AskForHour(window, startHour, EditId::Edit6, format);
}

void AskEndHour(MainWindowAccess& window, UserDialogs& dialogs, HourQuestion& endHour, CalcValues& values,
                const FormatSettings& format) {
    if (DeclinesMidnight(window, dialogs, EditId::Edit8, "Trinkende 00.00 Uhr ?", values.EndeStd))
        AskForHour(window, endHour, EditId::Edit8, format);
}

void CheckZeroTime(MainWindowAccess& window, UserDialogs& dialogs, const CalcValues& values) {
    if (values.BeginnStd + values.BeginnMin == 0 && values.EndeStd + values.EndeMin == 0) {
        ResetResultsWithLabels(window);
        dialogs.MessageBox(kKeineZeitdifferenz, kZeitraumCaption);
    }
}

void CheckMaximum(MainWindowAccess& window, UserDialogs& dialogs, const CalcValues& values) {
    if (values.PromilleWatson >= kPromilleMaximum || values.PromilleWidmark >= kPromilleMaximum) {
        ResetResults(window);
        dialogs.MessageBox("Menge überschreitet mögliches Maximum !", "Max. Menge");
    }
}

}  // namespace pegelwart
