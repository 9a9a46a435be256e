#pragma once

#include <optional>

#include "calc/Calculation.h"
#include "form/FormState.h"

namespace pegelwart {

// Reloads the grams from getrunken.txt, sums its lines into
// AlkoholInGramm and shows the total in Edit1. An unreadable file or a line
// that is not a number throws PlatformError.
void SumAlkoholInGramm(FormState& form, Calculation& calculation);

// What one method computed: the values the result fields show and what they
// came from.
struct PerMilleValues {
    Method method = Method::Watson;
    Geschlecht geschlecht = Geschlecht::Maennlich;
    std::optional<double> bodyWater;  // Watson only
    double spitzenwert = 0;
    double promille = 0;
    double promilleMin = 0;
    double promilleMax = 0;
};

// By the first selected method and sex, in the order Watson man, Watson
// woman, Widmark man, Widmark woman: stores the per mille after the drinking
// period and the stomach factor in PromilleWatson or PromilleWidmark, and
// shows it in Edit11, the maximum in Edit13 and the minimum in Edit12.
// Returns what it computed, or nothing when no method and sex are selected.
// Widmark replaces a weight of 0 by 0.00001 kg in CalcValues itself.
std::optional<PerMilleValues> CalculatePromille(FormState& form, Calculation& calculation);

}  // namespace pegelwart
