// The Windows-1252 codec: any bytes survive the way through UTF-8 unchanged;
// any text converts, and converts back unchanged when nothing in it had to
// become "?".
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/Win1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pegelwart;
    using fuzz::Require;
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const std::string text = Win1252ToUtf8(input);
    Require(IsValidUtf8(text), "bytes decode to valid UTF-8", input);
    Require(Utf8ToWin1252(text) == input, "bytes come back from UTF-8 unchanged", text);

    const std::string bytes = Utf8ToWin1252(input);
    Require(bytes.size() <= input.size(), "a character becomes at most one byte", input);
    if (std::count(bytes.begin(), bytes.end(), '?') == std::count(input.begin(), input.end(), '?')) {
        Require(Win1252ToUtf8(bytes) == input, "a text without replacements comes back unchanged", input);
    }
    return 0;
}
