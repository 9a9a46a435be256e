#pragma once

#include <optional>

namespace pegelwart {

// One of the two modal questions for a missing clock hour (start or end of
// drinking). The hour dialogs implement it; the calculation writes the
// answer into the main window itself.
class HourQuestion {
public:
    virtual ~HourQuestion() = default;
    // Shows the question and waits. The hour the user accepted with OK;
    // nothing when the question was closed any other way.
    virtual std::optional<double> AskHour() = 0;
};

}  // namespace pegelwart
