#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backcalc/BackCalcChart.h"
#include "backcalc/BackCalcTexts.h"
#include "backcalc/BackCalculation.h"
#include "backcalc/DrinksCheck.h"
#include "calc/CalculationResult.h"

namespace pegelwart {

// Everything the window, its chart and the report show for one set of valid
// inputs, worked out once: the rules' result and its texts, the check against
// the calculation when one stands, and the chart.
struct BackCalcCase {
    BackCalcInput input;
    BackCalcResult result;
    BackCalcTexts texts;
    std::optional<CalculationResult> calculation;  // when one stands
    std::optional<DrinksCheck> check;
    std::vector<std::string> checkTexts;  // or the one line why there is no check
    BackCalcChart chart;
    std::string description;  // for screen readers: the same numbers
};

BackCalcCase CaseFor(const BackCalcInput& input, const CalculationResult& calculation, const FormatSettings& format,
                     const UtcOffsetAt& offsetAt);

}  // namespace pegelwart
