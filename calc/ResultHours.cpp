/*
 * Turns a per mille into the clock hours shown for full elimination and for fitness to drive, and
 * discards results drawn from an empty body field. ShowResultHours counts the hours with
 * AbbauStundenFor, adds the end hour, wraps once past 24 and stores both hours in CalcValues as
 * well as in Edit16 and Edit1.
 */
#include "calc/ResultHours.h"

#include "calc/BloodAlcoholFormulas.h"
#include "form/ResultFields.h"
#include "platform/NumberText.h"

namespace pegelwart {

namespace {

constexpr std::int32_t kHoursPerDay = 24;
constexpr std::int32_t kHoursBeforeEliminationEnd = 3;
// Above this per mille no fit-to-drive hour is shown.
constexpr double kFitToDriveLimit = 0.5;

}  // namespace

std::int32_t AbbauStundenFor(double promille) {
    std::int32_t hours = 0;
    double abgebaut = 0.0;
    // For a per mille below the maximum the second condition never decides.
    while (abgebaut <= promille && abgebaut <= kPromilleMaximum) {
        ++hours;
        abgebaut += kMeanEliminationRate;
    }
    return hours;
}

void ShowResultHours(FormState& form, double promille, CalcValues& values, const FormatSettings& format) {
    const std::int32_t abbauStunden = AbbauStundenFor(promille);

    // For example, an end hour of 23 and 3 hours give 26, shown as 2.
    values.AbbauStd = abbauStunden + values.EndeStd;
    if (values.AbbauStd >= kHoursPerDay) values.AbbauStd -= kHoursPerDay;
    form.SetLabelVisible(LabelId::Label18, true);
    form.SetEditText(EditId::Edit16, FloatToStr(values.AbbauStd, format));
    // The loop counts at least 1 hour even for 0, so the field is overwritten.
    if (!(promille > 0)) form.SetEditText(EditId::Edit16, IntToStr(0));

    // Above 0.5 the count is at least 4, so the hour shown is at least the end hour plus 1.
    values.FahrtuechtigStd = static_cast<std::int32_t>((abbauStunden - kHoursBeforeEliminationEnd) + values.EndeStd);
    if (values.FahrtuechtigStd >= kHoursPerDay) values.FahrtuechtigStd -= kHoursPerDay;
    if (!(promille > kFitToDriveLimit)) values.FahrtuechtigStd = 0;
    // Edit1 held the grams total until here; the fit-to-drive hour replaces it.
    form.SetEditText(EditId::Edit1, IntToStr(values.FahrtuechtigStd));
    form.SetLabelVisible(LabelId::Label23, true);
}

bool ResetIfBodyFieldEmpty(FormState& form) {
    // Any one of height, weight or age left empty is enough.
    const bool empty = form.EditText(EditId::Edit2).empty() || form.EditText(EditId::Edit3).empty() ||
                       form.EditText(EditId::Edit5).empty();
    if (empty) ResetResultsWithLabels(form);
    return empty;
}

}  // namespace pegelwart
