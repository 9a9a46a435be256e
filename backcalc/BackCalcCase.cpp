/*
 * Builds one back-calculation case in a fixed order, since each step uses the earlier ones: the
 * result, its texts, the check when a calculation stands, the chart and the description.
 */
#include "backcalc/BackCalcCase.h"

namespace pegelwart {

BackCalcCase CaseFor(const BackCalcInput& input, const CalculationResult& calculation, const FormatSettings& format,
                     const UtcOffsetAt& offsetAt) {
    BackCalcCase one;
    one.input = input;
    one.result = BackCalculate(input);
    one.texts = TextsFor(input, one.result, format);
    if (calculation.stands) {
        one.calculation = calculation;
        one.check = CheckStatedDrinks(calculation, input.measured, input.sample);
        one.checkTexts = DrinksCheckTexts(calculation, *one.check, input.measured, input.sample, format);
    } else {
        one.checkTexts = {NoDrinksCheckText(calculation.whyNone)};
    }
    // Without a standing calculation the chart gets null for both the calculation and the check.
    one.chart = ChartFor(input, one.result, one.calculation ? &*one.calculation : nullptr,
                         one.check ? &*one.check : nullptr, format, offsetAt);
    one.description = BackCalcDescription(input, one.texts, one.checkTexts, format);
    return one;
}

}  // namespace pegelwart
