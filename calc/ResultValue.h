#pragma once

#include "calc/Calculation.h"
#include "calc/PromilleCalculation.h"
#include "form/FormState.h"

namespace pegelwart {

// The result that the fields now show, as a value: what one method computed,
// the hours shown beside it, and everything it was computed from (the module
// values, the stomach choice, the drinks of the list box with their scratch
// lines). A scratch line that is no number counts as 0 millilitres here; the
// calculation itself read only the grams.
CalculationResult ResultValue(const FormState& form, const Calculation& calculation, const PerMilleValues& computed);

}  // namespace pegelwart
