#pragma once

#include <string>

namespace pegelwart::test {

// A number text written for a comma separator as it reads under a point
// separator, and back: the two characters swap places.
inline std::string SwapSeparators(std::string text) {
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        } else if (c == '.') {
            c = ',';
        }
    }
    return text;
}

}  // namespace pegelwart::test
