#pragma once

#include "calc/CalcValues.h"
#include "calc/HourQuestion.h"
#include "platform/FormatSettings.h"
#include "form/FormState.h"
#include "platform/UserDialogs.h"

namespace pegelwart {

// An empty start or end hour field brings the question whether drinking began
// or ended at midnight. Ja sets the hour to 0 and keeps the results; Nein
// discards them and asks for the hour; an accepted hour goes into Edit6 or
// Edit8 by FloatToStr ("7,5", "8" for 08) and counts from the next click on.
// Each check here returns whether it discarded the results.
bool AskStartHour(FormState& form, UserDialogs& dialogs, HourQuestion& startHour, CalcValues& values,
                  const FormatSettings& format);
bool AskEndHour(FormState& form, UserDialogs& dialogs, HourQuestion& endHour, CalcValues& values,
                const FormatSettings& format);

// Start and end both at 00:00 means no time was given: the results are
// discarded with the "Zeitraum" message.
bool CheckZeroTime(FormState& form, UserDialogs& dialogs, const CalcValues& values);

// Discards the results while either method's last per mille, from this click
// or an earlier one, is at the maximum or above.
bool CheckMaximum(FormState& form, UserDialogs& dialogs, const CalcValues& values);

}  // namespace pegelwart
