/*
 * Returns the form to its state without results; both resets share the four-field zeroing helper
 * and differ only in hiding Label18 and Label23 before Edit1 is zeroed.
 */
#include "form/ResultFields.h"

namespace pegelwart {

namespace {

void ZeroPromilleAndEliminationFields(FormState& form) {
    for (EditId field : {EditId::Edit11, EditId::Edit12, EditId::Edit13, EditId::Edit16}) form.SetEditText(field, "0");
}

}  // namespace

void ResetResults(FormState& form) {
    ZeroPromilleAndEliminationFields(form);
    form.SetEditText(EditId::Edit1, "0");
}

void ResetResultsWithLabels(FormState& form) {
    ZeroPromilleAndEliminationFields(form);
    form.SetLabelVisible(LabelId::Label18, false);
    form.SetLabelVisible(LabelId::Label23, false);
    form.SetEditText(EditId::Edit1, "0");
}

}  // namespace pegelwart
