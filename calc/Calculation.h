#pragma once

#include <utility>

#include "calc/CalcValues.h"
#include "calc/CalculationResult.h"
#include "calc/DocumentValues.h"
#include "calc/DrinkLists.h"
#include "platform/FormatSettings.h"
#include "platform/WorkingFolder.h"

namespace pegelwart {

// One calculation as the program holds it for the whole run: the consumed
// drinks with their scratch files, the module values, the document values,
// the number format, the working folder and the last result. `main` makes
// it once and every command of the core works on it; the windows only show
// it.
struct Calculation {
    Calculation(WorkingFolder workingFolder, FormatSettings numberFormat)
        : folder(std::move(workingFolder)), format(numberFormat) {}

    WorkingFolder folder;
    FormatSettings format;
    DrinkLists drinks;
    CalcValues values;
    DocumentValues document;
    CalculationResult result;

    FolderFile File(const char* name) const { return folder.File(name); }
};

}  // namespace pegelwart
