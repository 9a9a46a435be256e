#include "calc/Berechnen.h"

#include "calc/ClosingChecks.h"
#include "calc/DrinkingPeriod.h"
#include "calc/InputChecks.h"
#include "calc/PromilleCalculation.h"
#include "calc/ResultHours.h"
#include "form/ResultFields.h"
#include "calc/ResultValue.h"

namespace pegelwart {

namespace {

// A failed check never stops the command: it shows its message, resets the
// results and the later steps go on, so what the user finally sees is decided
// by the whole sequence. Returns the result that stands at the end, if any.
std::optional<CalculationResult> RunSteps(FormState& form, UserDialogs& dialogs, HourQuestion& startHour,
                                          HourQuestion& endHour, Calculation& calculation) {
    CalcValues& values = calculation.values;
    const FormatSettings& format = calculation.format;
    calculation.drinks.AlkoholInGramm = 0;
    ReadInputs(form, values);
    CheckClockTimes(form, dialogs, values);
    ComputeTrinkdauer(form, dialogs, values);
    SetMagenFaktor(form, values);
    CheckBodyValues(form, dialogs, values);
    CheckDrinksList(form, dialogs);

    SumAlkoholInGramm(form, calculation);
    std::optional<CalculationResult> result;
    if (const std::optional<PerMilleValues> computed = CalculatePromille(form, calculation)) {
        ShowResultHours(form, computed->promille, values, format);
        if (!ResetIfBodyFieldEmpty(form)) result = ResultValue(form, calculation, *computed);
    }

    // Every closing check runs; any of them may discard the result.
    const bool startDeclined = AskStartHour(form, dialogs, startHour, values, format);
    const bool endDeclined = AskEndHour(form, dialogs, endHour, values, format);
    const bool noTime = CheckZeroTime(form, dialogs, values);
    const bool overMaximum = CheckMaximum(form, dialogs, values);
    if (startDeclined || endDeclined || noTime || overMaximum) return std::nullopt;
    return result;
}

}  // namespace

void Calculate(UserDialogs& dialogs, HourQuestion& startHour, HourQuestion& endHour, Calculation& calculation) {
    FormState& form = calculation.form;
    try {
        std::optional<CalculationResult> result = RunSteps(form, dialogs, startHour, endHour, calculation);
        calculation.SetResult(result ? std::move(*result) : NoResult(NoResultReason::CalculationGaveNone));
    } catch (...) {
        // The results of an earlier click must not read as those of this one.
        ResetResultsWithLabels(form);
        calculation.SetResult(NoResult(NoResultReason::CalculationGaveNone));
        throw;
    }
}

}  // namespace pegelwart
