#include "calc/Berechnen.h"

#include "calc/ClosingChecks.h"
#include "calc/DrinkingPeriod.h"
#include "calc/InputChecks.h"
#include "calc/PromilleCalculation.h"
#include "calc/ResultHours.h"

namespace pegelwart {

// A failed check never stops the command: it shows its message, resets the
// results and the later steps go on, so what the user finally sees is decided
// by the whole sequence.
void Button2Click(MainWindowAccess& window, UserDialogs& dialogs, HourDialogs& hourDialogs,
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

    AskStartHour(window, dialogs, hourDialogs, values);
    AskEndHour(window, dialogs, hourDialogs, values);
    CheckZeroTime(window, dialogs, values);
    CheckMaximum(window, dialogs, values);
}

}  // namespace pegelwart
