/*
 * Writes "0" into the result edit fields through the main window. Both public variants share the
 * four-field helper and differ only in hiding Label18 and Label23 before Edit1 is written.
 */
#include "calc/ResultReset.h"

namespace pegelwart {

namespace {

void ZeroPromilleAndAbbauFields(MainWindowAccess& window) {
    window.SetEditText(EditId::Edit11, "0");
    window.SetEditText(EditId::Edit12, "0");
    window.SetEditText(EditId::Edit13, "0");
    window.SetEditText(EditId::Edit16, "0");
}

}  // namespace

void ResetResults(MainWindowAccess& window) {
    ZeroPromilleAndAbbauFields(window);
    window.SetEditText(EditId::Edit1, "0");
}

void ResetResultsWithLabels(MainWindowAccess& window) {
    ZeroPromilleAndAbbauFields(window);
    window.SetLabelVisible(LabelId::Label18, false);
    window.SetLabelVisible(LabelId::Label23, false);
    window.SetEditText(EditId::Edit1, "0");
}

}  // namespace pegelwart
