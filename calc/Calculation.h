#pragma once

#include <functional>
#include <utility>

#include "calc/CalcValues.h"
#include "calc/CalculationResult.h"
#include "calc/DocumentValues.h"
#include "calc/DrinkLists.h"
#include "form/FormState.h"
#include "platform/FormatSettings.h"
#include "platform/WorkingFolder.h"

namespace pegelwart {

// One calculation as the program holds it for the whole run: the form the
// main window shows, the consumed drinks with their scratch files, the module
// values, the document values, the number format, the working folder and the
// last result. `main` makes it once and every command of the core works on
// it; the windows only show it.
struct Calculation {
    Calculation(WorkingFolder workingFolder, FormatSettings numberFormat)
        : folder(std::move(workingFolder)), format(numberFormat) {}

    WorkingFolder folder;
    FormatSettings format;
    DrinkLists drinks;
    CalcValues values;
    DocumentValues document;
    FormState form;
    // Read here; changed through SetResult, which tells the listener.
    CalculationResult result;

    FolderFile File(const char* name) const { return folder.File(name); }

    // The one listener hears every change of the result, whichever command made it.
    void ListenToResult(std::function<void(const CalculationResult&)> listener) {
        resultListener_ = std::move(listener);
    }
    void SetResult(CalculationResult value) {
        // A result of 10,000 drinks takes a while to compare; only a listener needs it.
        const bool changed = resultListener_ && !(value == result);
        result = std::move(value);
        if (changed) resultListener_(result);
    }

private:
    std::function<void(const CalculationResult&)> resultListener_;
};

}  // namespace pegelwart
