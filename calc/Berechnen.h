#pragma once

#include "calc/Calculation.h"
#include "calc/HourQuestion.h"
#include "form/FormState.h"
#include "platform/UserDialogs.h"

namespace pegelwart {

// "berechnen": reads and checks the inputs of the main window, computes the
// per mille with its minimum and maximum, the elimination and fit-to-drive
// hours, asks for missing hours and applies the closing checks. The result
// that stands at the end, if any, becomes calculation.result; any earlier
// result ends with the click.
// Unexpected errors (an unreadable scratch file, a division by zero, an
// overflow) throw PlatformError and end the command there; the result fields
// are then reset with their labels, so no half-computed result is left
// standing under the error box.
void Calculate(UserDialogs& dialogs, HourQuestion& startHour, HourQuestion& endHour, Calculation& calculation);

}  // namespace pegelwart
