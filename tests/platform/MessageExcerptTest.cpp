/*
 * Checks that MessageExcerpt keeps at most a given number of UTF-8 characters, 100 unless another
 * limit is passed, and appends one ellipsis only when something was cut. Characters are counted
 * rather than bytes, so multibyte ones count once and the cut never splits their bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/MessageExcerpt.h"

namespace pegelwart {
namespace {

// Builds a test text from piece repeated times times.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(MessageExcerpt, KeepsHundredCharactersThenEllipsis) {
    struct Row {
        const char* name;
        std::string text;
        std::string excerpt;
    };
    const Row rows[] = {
        {"empty", "", ""},
        {"short", "abc", "abc"},
        {"ninetyNine", Repeat("x", 99), Repeat("x", 99)},
        {"exactlyHundred", Repeat("x", 100), Repeat("x", 100)},
        {"hundredAndOne", Repeat("x", 101), Repeat("x", 100) + "…"},
        {"million", Repeat("7", 1'000'000), Repeat("7", 100) + "…"},
        // Characters are counted, not bytes: 100 "ö" are 200 bytes.
        {"hundredTwoByteCharacters", Repeat("ö", 100), Repeat("ö", 100)},
        {"hundredAndOneTwoByteCharacters", Repeat("ö", 101), Repeat("ö", 100) + "…"},
        // The cut falls before the euro sign, never inside its three bytes.
        {"threeByteCharacterAfterTheCut", Repeat("x", 100) + "€", Repeat("x", 100) + "…"},
        {"threeByteCharacterAsHundredth", Repeat("x", 99) + "€", Repeat("x", 99) + "€"},
        {"fourByteCharacters", Repeat("\xF0\x9F\x8D\xBA", 101), Repeat("\xF0\x9F\x8D\xBA", 100) + "…"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MessageExcerpt(row.text), row.excerpt);
    }
}

TEST(MessageExcerpt, TakesOtherLimits) {
    // With limit 3, the five characters of Wodka become Wod plus the ellipsis; at limit 5 the
    // whole word fits and gets none.
    EXPECT_EQ(MessageExcerpt("Wodka", 3), "Wod…");
    EXPECT_EQ(MessageExcerpt("Wodka", 5), "Wodka");
    // A limit of zero keeps nothing of a non-empty text, leaving the ellipsis alone.
    EXPECT_EQ(MessageExcerpt("Wodka", 0), "…");
}

}  // namespace
}  // namespace pegelwart
