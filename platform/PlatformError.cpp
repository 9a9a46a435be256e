#include "platform/PlatformError.h"

namespace pegelwart {

std::string ErrorDisplayText(std::string_view message) {
    std::string text(message);
    // Compared as a byte, so the last byte of any multi-byte character ("ü") counts as after ".".
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

}  // namespace pegelwart
