#pragma once

#include <string>
#include <vector>

#include "calc/Calculation.h"
#include "platform/FileTypeRegistration.h"
#include "form/FormState.h"

namespace pegelwart {

// Prepares the main window once, after it is built: registers the document
// type, loads the catalogues, empties both scratch lists and files (making a
// missing one), fills and selects the choice boxes, registers the built-in
// numbers and writes the initial results. `programCommand` is what the registration ties the
// document type to: the program's absolute path and its options. A failing
// step throws PlatformError; the steps before it stay done.
void StartUp(Calculation& calculation, TRegExtension& RegExtension1, const std::vector<std::string>& programCommand);

}  // namespace pegelwart
