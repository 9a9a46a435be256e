/*
 * Checks the converters between single-byte Windows-1252 text and UTF-8: every byte must decode to
 * a character of its own and encode back to itself, sample bytes must decode to the listed
 * characters, and encoding must write '?' for whatever has no byte or is malformed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Win1252.h"

namespace pegelwart {
namespace {

std::string AllBytes() {
    std::string bytes;
    // All 256 values in order, the zero byte included, which std::string holds.
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
}

TEST(Win1252, EveryByteSurvivesTheRoundTrip) {
    const std::string bytes = AllBytes();
    EXPECT_EQ(Utf8ToWin1252(Win1252ToUtf8(bytes)), bytes);

    std::set<std::string> characters;
    for (char byte : bytes) characters.insert(Win1252ToUtf8(std::string(1, byte)));
    // 256 distinct results show no two bytes share a character; 0x81 and 0x9D decode to themselves
    // as two-byte UTF-8 sequences.
    EXPECT_EQ(characters.size(), 256u);
}

TEST(Win1252, DecodesToTheStandardCharacters) {
    struct Row {
        const char* bytes;
        const char* utf8;
    };
    const Row rows[] = {
        {"Lik\xF6r", "Likör"}, {"\x80", "€"}, {"\x81", "\xC2\x81"}, {"\x8A\x9A", "Šš"}, {"\x93\x94", "“”"},
        {"\x9D", "\xC2\x9D"},  {"\x9F", "Ÿ"}, {"\xA0", "\xC2\xA0"}, {"\xDF\xFF", "ßÿ"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.utf8);
        EXPECT_EQ(Win1252ToUtf8(row.bytes), row.utf8);
    }
}

TEST(Win1252, EncodesWhatItCanAndMarksTheRest) {
    struct Row {
        const char* name;
        std::string utf8;
        std::string bytes;
    };
    const Row rows[] = {
        {"ascii", "getrunken.txt", "getrunken.txt"},
        {"umlaut", "Likör", "Lik\xF6r"},
        {"euro", "€", "\x80"},
        {"zeroByte", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"arrowNotInSet", "a→b", "a?b"},
        {"emojiIsOneCharacter", "😀", "?"},
        {"c1ControlWithoutByte", "\xC2\x80", "?"},
        {"strayContinuation",
         "\x80"
         "a",
         "?a"},
        {"invalidLead", "\xFF", "?"},
        {"truncatedAtEnd", "a\xC3", "a?"},
        {"truncatedBeforeAscii",
         "\xE2\x82"
         "b",
         "??b"},
        {"overlong", "\xC0\xAF", "??"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"beyondUnicode", "\xF4\x90\x80\x80", "????"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Utf8ToWin1252(row.utf8), row.bytes);
    }
}

}  // namespace
}  // namespace pegelwart
