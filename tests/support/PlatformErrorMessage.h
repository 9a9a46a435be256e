#pragma once

#include <string>

#include "platform/PlatformError.h"

namespace pegelwart::test {

// The message of the PlatformError that `action` throws, so that a test can
// compare the exact text; a marker when it throws none.
template <typename Action>
std::string PlatformErrorMessage(Action&& action) {
    try {
        action();
    } catch (const PlatformError& error) {
        return error.what();
    }
    return "<no PlatformError>";
}

}  // namespace pegelwart::test
