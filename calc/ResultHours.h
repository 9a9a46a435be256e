#pragma once

#include <cstdint>

#include "calc/CalcValues.h"
#include "platform/FormatSettings.h"
#include "form/FormState.h"

namespace pegelwart {

// Whole hours until the alcohol is eliminated: how many of the rounded sums
// 0, 0.15, 0.30, ... do not exceed the per mille. The rounding counts: three
// additions give 0.44999999999999996, so 0.45 takes 4 hours. Counting stops
// past the maximum of 3 per mille, whose results are discarded anyway.
std::int32_t AbbauStundenFor(double promille);

// The elimination hour into Edit16 ("0" when nothing is left to eliminate)
// and the fit-to-drive hour, 3 hours earlier, into Edit1 ("0" up to 0.5 per
// mille); both clock hours wrap past midnight once. Shows both "Uhr" labels.
void ShowResultHours(FormState& form, double promille, CalcValues& values, const FormatSettings& format);

// Results computed from an emptied or empty height, weight or age field are
// discarded; returns whether they were.
bool ResetIfBodyFieldEmpty(FormState& form);

}  // namespace pegelwart
