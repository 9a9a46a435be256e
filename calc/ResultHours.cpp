#include "calc/ResultHours.h"

#include "calc/BloodAlcoholFormulas.h"
#include "form/ResultFields.h"
#include "platform/NumberText.h"

namespace pegelwart {

namespace {

constexpr std::int32_t kStundenProTag = 24;
constexpr std::int32_t kStundenVorAbbauEnde = 3;
// Above this per mille no fit-to-drive hour is shown.
constexpr double kFahrtuechtigGrenze = 0.5;

}  // namespace

std::int32_t AbbauStundenFuer(double promille) {
    std::int32_t stunden = 0;
    double abgebaut = 0.0;
    // For a per mille below the maximum the second condition never decides.
    while (abgebaut <= promille && abgebaut <= kPromilleMaximum) {
        ++stunden;
        abgebaut += kMittlererAbbau;
    }
    return stunden;
}

void ShowResultHours(FormState& form, double promille, CalcValues& values, const FormatSettings& format) {
    const std::int32_t abbauStunden = AbbauStundenFuer(promille);

    values.AbbauStd = abbauStunden + values.EndeStd;
    if (values.AbbauStd >= kStundenProTag) values.AbbauStd -= kStundenProTag;
    form.SetLabelVisible(LabelId::Label18, true);
    form.SetEditText(EditId::Edit16, FloatToStr(values.AbbauStd, format));
    if (!(promille > 0)) form.SetEditText(EditId::Edit16, IntToStr(0));

    values.FahrtuechtigStd = static_cast<std::int32_t>((abbauStunden - kStundenVorAbbauEnde) + values.EndeStd);
    if (values.FahrtuechtigStd >= kStundenProTag) values.FahrtuechtigStd -= kStundenProTag;
    if (!(promille > kFahrtuechtigGrenze)) values.FahrtuechtigStd = 0;
    form.SetEditText(EditId::Edit1, IntToStr(values.FahrtuechtigStd));
    form.SetLabelVisible(LabelId::Label23, true);
}

bool ResetIfBodyFieldEmpty(FormState& form) {
    const bool empty = form.EditText(EditId::Edit2).empty() || form.EditText(EditId::Edit3).empty() ||
                       form.EditText(EditId::Edit5).empty();
    if (empty) ResetResultsWithLabels(form);
    return empty;
}

}  // namespace pegelwart
