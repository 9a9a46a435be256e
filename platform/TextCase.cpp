#include "platform/TextCase.h"

namespace pegelwart {

// The Latin-1 capitals are C3 80 to C3 9E in UTF-8, their small letters 0x20
// further on in the second byte.
std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (std::size_t i = 0; i < folded.size(); ++i) {
        char& c = folded[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        } else if (c == '\xC3' && i + 1 < folded.size()) {
            char& next = folded[i + 1];
            const unsigned char byte = static_cast<unsigned char>(next);
            if (byte >= 0x80 && byte <= 0x9E && byte != 0x97) next = static_cast<char>(byte + 0x20);
            ++i;
        }
    }
    return folded;
}

}  // namespace pegelwart
