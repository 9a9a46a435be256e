#include "calc/InputChecks.h"

#include "calc/ResultReset.h"
#include "platform/FloatChecks.h"
#include "platform/NumberText.h"

namespace pegelwart {

namespace {

struct FieldRange {
    EditId edit;
    double low;
    double high;
    const char* message;
    const char* caption;
};

constexpr const char* kHourMessage =
    "Bitte geben Sie einen Wert zwischen 0 und 24 ein. Uhrzeit wird temporär auf 00.00 Uhr gesetzt.";
constexpr const char* kMinuteMessage = "Bitte geben Sie einen Wert zwischen 0 und 60 ein.";

// Returns whether the value was rejected.
bool RejectOutOfRange(MainWindowAccess& window, UserDialogs& dialogs, const FieldRange& range,
                      double value) {
    if (!(value < range.low || value > range.high)) return false;
    dialogs.MessageBox(range.message, range.caption);
    window.SetEditText(range.edit, "");
    ResetResults(window);
    return true;
}

void RejectHourOutOfRange(MainWindowAccess& window, UserDialogs& dialogs, EditId edit,
                          const char* caption, double& hour) {
    if (RejectOutOfRange(window, dialogs, {edit, 0, 24, kHourMessage, caption}, hour)) hour = 0;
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
    RejectHourOutOfRange(window, dialogs, EditId::Edit6, "Trinkanfang", values.BeginnStd);
    RejectHourOutOfRange(window, dialogs, EditId::Edit8, "Trinkende", values.EndeStd);
    RejectOutOfRange(window, dialogs, {EditId::Edit9, 0, 60, kMinuteMessage, "Trinkende Minuten"},
                     values.EndeMin);
    RejectOutOfRange(window, dialogs, {EditId::Edit7, 0, 60, kMinuteMessage, "Trinkbeginn Minuten"},
                     values.BeginnMin);
}

void CheckBodyValues(MainWindowAccess& window, UserDialogs& dialogs, const CalcValues& values) {
    RejectOutOfRange(window, dialogs,
                     {EditId::Edit2, 100, 220, "Bitte geben Sie einen Wert zwischen 100 und 220 ein.", "Groesse"},
                     values.Groesse);
    RejectOutOfRange(window, dialogs,
                     {EditId::Edit3, 30, 200, "Bitte geben Sie einen Wert zwischen 30 und 200 ein.", "Gewicht"},
                     values.Gewicht);
    RejectOutOfRange(window, dialogs,
                     {EditId::Edit5, 14, 100, "Bitte geben Sie einen Wert zwischen 14 und 100 ein.", "Alter"},
                     values.Alter);
}

void CheckDrinksList(MainWindowAccess& window, UserDialogs& dialogs) {
    if (window.ListBoxCount() != 0) return;
    ResetResultsWithLabels(window);
    dialogs.MessageBox("Bitte Getränke wählen", "Getränke");
}

}  // namespace pegelwart
