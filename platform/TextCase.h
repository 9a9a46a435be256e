#pragma once

#include <string>
#include <string_view>

namespace pegelwart {

// Folds ASCII letters and the Latin-1 capitals À to Þ (without the
// multiplication sign) of a UTF-8 text to lower case, so that names compare
// without regard to letter case: "FÜLLEGRAD" and "Füllegrad" fold alike.
std::string FoldCase(std::string_view text);

}  // namespace pegelwart
