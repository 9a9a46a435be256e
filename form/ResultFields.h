#pragma once

#include "form/FormState.h"

namespace pegelwart {

// Edit11, Edit12, Edit13, Edit16 and Edit1, in this order, get "0".
void ResetResults(FormState& form);

// As ResetResults, but both "Uhr" labels are hidden before Edit1 gets "0":
// the form without results, as after the start, New and a discarded click.
void ResetResultsWithLabels(FormState& form);

}  // namespace pegelwart
