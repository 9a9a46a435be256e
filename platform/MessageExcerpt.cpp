#include "platform/MessageExcerpt.h"

namespace pegelwart {

std::string MessageExcerpt(std::string_view text, std::size_t maxChars) {
    std::size_t chars = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        // Continuation bytes (10xxxxxx) belong to the character before them.
        if ((static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) continue;
        if (chars == maxChars) return std::string(text.substr(0, pos)) + "…";
        ++chars;
    }
    return std::string(text);
}

}  // namespace pegelwart
