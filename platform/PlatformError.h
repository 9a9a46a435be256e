#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace pegelwart {

// The one error type of the platform layer. Its message is the German text
// that the application's error display shows (see ErrorDisplayText).
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& message) : std::runtime_error(message) {}
};

// The error display appends a full stop when the last character sorts after
// "." in the character code: "... geöffnet werden" gets one, "... (3)" not.
std::string ErrorDisplayText(std::string_view message);

}  // namespace pegelwart
