#pragma once

#include "platform/MainWindowAccess.h"

namespace pegelwart {

// Edit11, Edit12, Edit13, Edit16 and Edit1, in this order, get "0".
void ResetResults(MainWindowAccess& window);

// As ResetResults, but both "Uhr" labels are hidden before Edit1 gets "0".
void ResetResultsWithLabels(MainWindowAccess& window);

}  // namespace pegelwart
