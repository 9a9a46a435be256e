#pragma once

#include <string>

#include "drinks/DrinkLists.h"
#include "platform/FileTypeRegistration.h"
#include "platform/MainWindowAccess.h"

namespace pegelwart {

// Prepares the main window once, when it is created: registers the document
// type, loads the catalogues, empties both scratch lists and files, fills and
// selects the choice boxes, registers the built-in numbers and writes the
// initial results. A failing step throws PlatformError; the steps before it
// stay done.
void FormCreate(MainWindowAccess& window, DrinkLists& drinks, TRegExtension& RegExtension1,
                const std::string& programPath);

}  // namespace pegelwart
