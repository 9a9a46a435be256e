#pragma once

#include <optional>

#include "calc/CalcValues.h"
#include "drinks/DrinkLists.h"
#include "platform/FormatSettings.h"
#include "platform/MainWindowAccess.h"

namespace pegelwart {

// Reloads GetrunkenListe from getrunken.txt, sums its lines into
// AlkoholInGramm and shows the total in Edit1. An unreadable file or a line
// that is not a number throws PlatformError.
void SumAlkoholInGramm(MainWindowAccess& window, DrinkLists& drinks, const FormatSettings& format);

// By the first selected method and sex, in the order Watson man, Watson
// woman, Widmark man, Widmark woman: stores the per mille after the drinking
// period and the stomach factor in PromilleWatson or PromilleWidmark, and
// shows it in Edit11, the maximum in Edit13 and the minimum in Edit12.
// Returns the per mille, or nothing when no method and sex are selected.
// Widmark replaces a weight of 0 by 0.00001 kg in CalcValues itself.
std::optional<double> CalculatePromille(MainWindowAccess& window, double alkoholInGramm, CalcValues& values,
                                        const FormatSettings& format);

}  // namespace pegelwart
