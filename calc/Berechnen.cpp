#include "calc/Berechnen.h"

#include "calc/ClosingChecks.h"
#include "calc/DrinkingPeriod.h"
#include "calc/InputChecks.h"
#include "calc/PromilleCalculation.h"
#include "calc/ResultHours.h"
#include "calc/ResultReset.h"

namespace pegelwart {

namespace {

// A failed check never stops the command: it shows its message, resets the
// results and the later steps go on, so what the user finally sees is decided
// by the whole sequence.
void RunSteps(MainWindowAccess& window, UserDialogs& dialogs, HourQuestion& startHour, HourQuestion& endHour,
              DrinkLists& drinks, CalcValues& values, const FormatSettings& format) {
    drinks.AlkoholInGramm = 0;
    ReadInputs(window, values);
    CheckClockTimes(window, dialogs, values);
    ComputeTrinkdauer(window, dialogs, values);
    SetMagenFaktor(window, values);
    CheckBodyValues(window, dialogs, values);
    CheckDrinksList(window, dialogs);

    SumAlkoholInGramm(window, drinks, format);
    if (const std::optional<double> promille = CalculatePromille(window, drinks.AlkoholInGramm, values, format)) {
        ShowResultHours(window, *promille, values, format);
        ResetIfBodyFieldEmpty(window);
    }

    AskStartHour(window, dialogs, startHour, values, format);
    AskEndHour(window, dialogs, endHour, values, format);
    CheckZeroTime(window, dialogs, values);
    CheckMaximum(window, dialogs, values);
}

}  // namespace

void Button2Click(MainWindowAccess& window, UserDialogs& dialogs, HourQuestion& startHour, HourQuestion& endHour,
                  DrinkLists& drinks, CalcValues& values, const FormatSettings& format) {
    try {
        RunSteps(window, dialogs, startHour, endHour, drinks, values, format);
    } catch (...) {
        // The results of an earlier click must not read as those of this one.
        ResetResultsWithLabels(window);
        throw;
    }
}

}  // namespace pegelwart
