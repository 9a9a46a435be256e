#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pegelwart {

// What an error message quotes of an offending text: the text itself when it
// has at most maxChars characters, else its first maxChars characters and
// "…". Counts and cuts UTF-8 characters, never bytes, so no character is
// split. A message box with a megabyte line took seconds to appear.
inline constexpr std::size_t kMessageExcerptChars = 100;
std::string MessageExcerpt(std::string_view text, std::size_t maxChars = kMessageExcerptChars);

}  // namespace pegelwart
