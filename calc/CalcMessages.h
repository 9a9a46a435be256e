#pragma once

#include "form/FormTexts.h"

namespace pegelwart {

// Every text that "berechnen" shows, message first, then its caption.

// Shown both for a drinking duration of 0 and for a click without any time.
inline constexpr const char* kNoTimeDifference = "Es ist keine Zeitdifferenz zu erkennen.";
inline constexpr const char* kZeitraumCaption = "Zeitraum";

// Clock fields; the hour text is shared with the hour dialogs.
inline constexpr const char* kHourRangeMessage = "Bitte geben Sie einen Wert zwischen 0 und 24 ein.";
inline constexpr const char* kHourResetNote = " Uhrzeit wird temporär auf 00.00 Uhr gesetzt.";
inline constexpr const char* kMinuteMessage = "Bitte geben Sie einen Wert zwischen 0 und 60 ein.";
inline constexpr const char* kStartHourCaption = kDrinkingStart;
inline constexpr const char* kEndHourCaption = kDrinkingEnd;
inline constexpr const char* kEndMinuteCaption = "Trinkende Minuten";
inline constexpr const char* kStartMinuteCaption = "Trinkbeginn Minuten";

// Body fields.
inline constexpr const char* kGroesseMessage = "Bitte geben Sie einen Wert zwischen 100 und 220 ein.";
inline constexpr const char* kGroesseCaption = "Groesse";
inline constexpr const char* kGewichtMessage = "Bitte geben Sie einen Wert zwischen 30 und 200 ein.";
inline constexpr const char* kGewichtCaption = kWeightLabel;
inline constexpr const char* kAlterMessage = "Bitte geben Sie einen Wert zwischen 14 und 100 ein.";
inline constexpr const char* kAlterCaption = kAgeLabel;

inline constexpr const char* kNoDrinksMessage = "Bitte Getränke wählen";
inline constexpr const char* kNoDrinksCaption = kDrinksHeading;

// Questions for an empty hour field.
inline constexpr const char* kStartMidnightQuestion = "Trinkbeginn 00.00 Uhr ?";
inline constexpr const char* kEndMidnightQuestion = "Trinkende 00.00 Uhr ?";

inline constexpr const char* kMaximumMessage = "Menge überschreitet mögliches Maximum !";
inline constexpr const char* kMaximumCaption = "Max. Menge";

}  // namespace pegelwart
