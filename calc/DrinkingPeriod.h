#pragma once

#include "calc/CalcValues.h"
#include "form/FormState.h"
#include "platform/UserDialogs.h"

namespace pegelwart {

// MinutenAnteil and Trinkdauer from the four clock values. An end minute
// before the start minute borrows an hour only when the hours differ, so
// 20:30 to 20:10 lasts 40 minutes; a negative duration wraps past midnight
// once (22:30 to 01:15 is 2.75 hours). A duration of exactly 0 brings the
// "Zeitraum" message and empties the end hour, which the end-hour prompt
// then asks about. A minute difference beyond the double range throws
// PlatformError("Gleitkommaüberlauf").
void ComputeTrinkdauer(FormState& form, UserDialogs& dialogs, CalcValues& values);

// MagenFaktor from the stomach choice; no choice keeps the previous factor.
void SetMagenFaktor(const FormState& form, CalcValues& values);

}  // namespace pegelwart
