#pragma once

#include <string>
#include <string_view>

namespace pegelwart {

// Files are Windows-1252; text inside the program is UTF-8. The mapping is
// lossless for all 256 bytes: the five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls U+0081 etc.
std::string Win1252ToUtf8(std::string_view bytes);

// Characters that Windows-1252 cannot hold (and invalid UTF-8) become "?".
std::string Utf8ToWin1252(std::string_view text);

// No overlong form, surrogate, truncated sequence or stray byte.
bool IsValidUtf8(std::string_view text);

}  // namespace pegelwart
