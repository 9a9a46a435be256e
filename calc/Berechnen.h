#pragma once

#include "calc/CalcValues.h"
#include "calc/HourQuestion.h"
#include "drinks/DrinkLists.h"
#include "platform/FormatSettings.h"
#include "platform/MainWindowAccess.h"
#include "platform/UserDialogs.h"

namespace pegelwart {

// "berechnen": reads and checks the inputs of the main window, computes the
// per mille with its minimum and maximum, the elimination and fit-to-drive
// hours, asks for missing hours and applies the closing checks.
// Unexpected errors (an unreadable scratch file, a division by zero, an
// overflow) throw PlatformError and end the command there; the result fields
// are then reset with their labels, so no half-computed result is left
// standing under the error box.
void Button2Click(MainWindowAccess& window, UserDialogs& dialogs, HourQuestion& startHour, HourQuestion& endHour,
                  DrinkLists& drinks, CalcValues& values, const FormatSettings& format);

}  // namespace pegelwart
