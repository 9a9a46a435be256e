#pragma once

#include <string>

#include "FakeDocumentDialog.h"
#include "form/FormState.h"
#include "FakeUserDialogs.h"
#include <filesystem>

#include "calc/Calculation.h"
#include "document/DocumentCommands.h"

namespace pegelwart::test {

// One run of the program as the document commands see it: the window and
// its dialogs in memory, and the calculation working in `folder`.
struct DocumentSession {
    explicit DocumentSession(const std::filesystem::path& folder) : calculation(WorkingFolder(folder), {}) {}

    FakeUserDialogs dialogs;
    FakeDocumentDialog openDialog;
    FakeDocumentDialog saveDialog;
    Calculation calculation;
    FormState& window = calculation.form;
    DrinkLists& drinks = calculation.drinks;
    CalcValues& values = calculation.values;
    DocumentValues& document = calculation.document;
    FormatSettings& format = calculation.format;

    void Open(const std::string& fileName) { OpenDocumentFile(dialogs, fileName, calculation); }
    void Open1() { OpenDocument(dialogs, openDialog, calculation); }
    void Save1() { SaveDocument(saveDialog, calculation); }
    void SaveAs(const std::string& fileName) {
        saveDialog.Confirm(fileName);
        Save1();
    }
};

}  // namespace pegelwart::test
