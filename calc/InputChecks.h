#pragma once

#include "calc/CalcValues.h"
#include "form/FormState.h"
#include "platform/UserDialogs.h"

namespace pegelwart {

// The seven input fields, Edit2 to Edit9, by the leading-number rule: the
// point is always ".", and an empty or unreadable text gives 0.
void ReadInputs(const FormState& form, CalcValues& values);

// Start hour, end hour, end minute, start minute. A value outside 0..24 or
// 0..60 brings its message, empties its field and resets the results; a
// rejected hour becomes 0, a rejected minute keeps its value.
void CheckClockTimes(FormState& form, UserDialogs& dialogs, CalcValues& values);

// Height 100..220, weight 30..200, age 14..100. A rejected value is kept; its
// emptied field makes the later body-field check discard the results.
void CheckBodyValues(FormState& form, UserDialogs& dialogs, const CalcValues& values);

// An empty drinks list resets the results with labels and asks for drinks.
void CheckDrinksList(FormState& form, UserDialogs& dialogs);

}  // namespace pegelwart
