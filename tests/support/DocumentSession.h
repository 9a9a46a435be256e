#pragma once

#include <string>

#include "FakeDocumentDialog.h"
#include "FakeMainWindow.h"
#include "FakeUserDialogs.h"
#include "calc/CalcValues.h"
#include "document/DocumentCommands.h"
#include "document/DocumentValues.h"
#include "drinks/DrinkLists.h"
#include "platform/FormatSettings.h"

namespace pegelwart::test {

// One run of the program as the document commands see it: the window and
// its dialogs in memory, the module lists and values, the number format.
struct DocumentSession {
    FakeMainWindow window;
    FakeUserDialogs dialogs;
    FakeDocumentDialog openDialog;
    FakeDocumentDialog saveDialog;
    DrinkLists drinks;
    CalcValues values;
    DocumentValues document;
    FormatSettings format;

    void Open(const std::string& fileName) {
        OpenDocument(window, dialogs, fileName, drinks, values, document, format);
    }
    void Open1() { Open1Click(window, dialogs, openDialog, drinks, values, document, format); }
    void Save1() { Save1Click(window, saveDialog, drinks, values, format); }
    void SaveAs(const std::string& fileName) {
        saveDialog.Confirm(fileName);
        Save1();
    }
};

}  // namespace pegelwart::test
