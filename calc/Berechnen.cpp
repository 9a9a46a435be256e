#include "calc/Berechnen.h"

#include "calc/ClosingChecks.h"
#include "calc/DrinkingPeriod.h"
#include "calc/InputChecks.h"
#include "calc/PromilleCalculation.h"
#include "calc/ResultHours.h"
#include "calc/ResultReset.h"
#include "calc/ResultValue.h"

namespace pegelwart {

namespace {

// A failed check never stops the command: it shows its message, resets the
// results and the later steps go on, so what the user finally sees is decided
// by the whole sequence. Returns the result that stands at the end, if any.
std::optional<CalculationResult> RunSteps(MainWindowAccess& window, UserDialogs& dialogs, HourQuestion& startHour,
                                          HourQuestion& endHour, Calculation& calculation) {
    CalcValues& values = calculation.values;
    const FormatSettings& format = calculation.format;
    calculation.drinks.AlkoholInGramm = 0;
    ReadInputs(window, values);
    CheckClockTimes(window, dialogs, values);
    ComputeTrinkdauer(window, dialogs, values);
    SetMagenFaktor(window, values);
    CheckBodyValues(window, dialogs, values);
    CheckDrinksList(window, dialogs);

    SumAlkoholInGramm(window, calculation);
    std::optional<CalculationResult> result;
    if (const std::optional<PromilleWerte> werte = CalculatePromille(window, calculation)) {
        ShowResultHours(window, werte->promille, values, format);
        if (!ResetIfBodyFieldEmpty(window)) result = ResultValue(window, calculation, *werte);
    }

    // Every closing check runs; any of them may discard the result.
    const bool startDeclined = AskStartHour(window, dialogs, startHour, values, format);
    const bool endDeclined = AskEndHour(window, dialogs, endHour, values, format);
    const bool noTime = CheckZeroTime(window, dialogs, values);
    const bool overMaximum = CheckMaximum(window, dialogs, values);
    if (startDeclined || endDeclined || noTime || overMaximum) return std::nullopt;
    return result;
}

}  // namespace

void Calculate(MainWindowAccess& window, UserDialogs& dialogs, HourQuestion& startHour, HourQuestion& endHour,
               Calculation& calculation) {
    calculation.result = NoResult(NoResultReason::CalculationGaveNone);
    try {
        if (std::optional<CalculationResult> result = RunSteps(window, dialogs, startHour, endHour, calculation))
            calculation.result = std::move(*result);
    } catch (...) {
        // The results of an earlier click must not read as those of this one.
        ResetResultsWithLabels(window);
        throw;
    }
}

}  // namespace pegelwart
