/*
 * Checks the number text conversions: FloatToStr and FloatToStrFixed write doubles, StrToFloat
 * reads them back under a given separator, and IntToStr and LeadingNumber cover integers and
 * leading numbers. Most tests are tables of rows, each run under SCOPED_TRACE so that a failure
 * names its row. Expected texts are written once for the comma. The point form is derived from
 * them with SwapSeparators, so every row checks both settings. Error cases compare the message
 * caught by PlatformErrorMessage with the exact German text, quotes included.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "PlatformErrorMessage.h"
#include "SwapSeparators.h"
#include "platform/NumberText.h"

namespace pegelwart {
namespace {

using test::PlatformErrorMessage;
using test::SwapSeparators;

// The two settings differ only in the one character given, the separator between the integer and
// the fraction.
const FormatSettings kComma{','};
const FormatSettings kPoint{'.'};

TEST(FloatToStr, WritesFifteenDigitsUnderEitherSeparator) {
    struct Row {
        const char* name;
        double value;
        const char* comma;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // Fixed notation holds from 0,0001 up to just below 1E15, and the exponent form is used
    // outside that range. The choice is made after rounding, so 9.999999999999999e-5 rounds to
    // 0,0001 and 999999999999999.5 carries to 1E15. Rounding goes by the exact binary value:
    // 2.000000000000005 is stored below the tie and gives 2. A true tie goes away from zero:
    // 12345678901234.25 has 14 integer digits, which leaves one decimal, so ,25 becomes ,3. For
    // the largest double, rounding to 15 digits would give 1,79769313486232E308, which is above
    // the largest double, so the expected text is cut to …231 instead.
    const Row rows[] = {
        {"zero", 0.0, "0"},
        {"negativeZero", -0.0, "0"},
        {"one", 1.0, "1"},
        {"half", 0.5, "0,5"},
        {"hundred", 100.0, "100"},
        {"grams", 13.2, "13,2"},
        {"negative", -13.2, "-13,2"},
        {"fifteenDigitsUnchanged", 0.871763872702432, "0,871763872702432"},
        {"leadingZerosNotCounted", 0.0333819363512162, "0,0333819363512162"},
        {"roundedUp", 2.0 / 3.0, "0,666666666666667"},
        {"noiseDropped", 0.1 + 0.2, "0,3"},
        {"tieAwayFromZero", 123456789012344.5, "123456789012345"},
        {"negativeTieAwayFromZero", -123456789012344.5, "-123456789012345"},
        {"fractionTieAwayFromZero", 12345678901234.25, "12345678901234,3"},
        {"exactValueBelowTie", 2.000000000000005, "2"},
        {"exactValueAboveTie", 1.000000000000005, "1,00000000000001"},
        {"lowerBorder", 0.0001, "0,0001"},
        {"belowLowerBorder", 0.000099999999999999, "9,9999999999999E-5"},
        {"roundedUpToLowerBorder", 9.999999999999999e-5, "0,0001"},
        {"exponentSingleDigit", 0.00005, "5E-5"},
        {"exponentWithFraction", 0.000015, "1,5E-5"},
        {"exponentNegativeValue", -0.000025, "-2,5E-5"},
        {"largestFixed", 999999999999999.0, "999999999999999"},
        {"largestFixedRoundedDown", 999999999999999.4, "999999999999999"},
        {"carryToUpperBorder", 999999999999999.5, "1E15"},
        {"upperBorder", 1e15, "1E15"},
        {"largeExponent", 2.5e15, "2,5E15"},
        {"largeExponentTie", 1234567890123445.0, "1,23456789012345E15"},
        {"largestCutToReadBack", std::numeric_limits<double>::max(), "1,79769313486231E308"},
        {"negativeLargestCutToReadBack", -std::numeric_limits<double>::max(), "-1,79769313486231E308"},
        {"belowLargestCutToReadBack", std::nextafter(std::numeric_limits<double>::max(), 0.0), "1,79769313486231E308"},
        {"nearLargestAsEver", 1.7976931348623e308, "1,7976931348623E308"},
        {"smallest", std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        {"infinity", infinity, "INF"},
        {"negativeInfinity", -infinity, "-INF"},
        {"notANumber", std::nan(""), "NAN"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each value is written twice, and the point text must be the comma text with its
        // separators swapped.
        EXPECT_EQ(FloatToStr(row.value, kComma), row.comma);
        EXPECT_EQ(FloatToStr(row.value, kPoint), SwapSeparators(row.comma));
    }
}

TEST(FloatToStrFixed, WritesExactlyTheDecimalsAsked) {
    struct Row {
        const char* name;
        double value;
        int decimals;
        const char* comma;
    };
    // Trailing zeros are padded up to the decimals asked, and 0 decimals gives no separator.
    // Unlike FloatToStr, the exact tie 1234567.25 at one decimal gives ,2 rather than going away
    // from zero.
    const Row rows[] = {
        {"zeroPadded", 0.0, 2, "0,00"},
        {"noDecimals", 12.0, 0, "12"},
        {"roundedDown", 0.871763872702432, 2, "0,87"},
        {"roundedUp", 1.01176387270243 + 0.005, 2, "1,02"},
        // 0.145 lies below the half in binary.
        {"binaryValueDecides", 0.145, 2, "0,14"},
        {"trailingZerosKept", 0.5, 1, "0,5"},
        {"smallStep", 0.0005, 4, "0,0005"},
        {"large", 1234567.25, 1, "1234567,2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FloatToStrFixed(row.value, row.decimals, kComma), row.comma);
        EXPECT_EQ(FloatToStrFixed(row.value, row.decimals, kPoint), SwapSeparators(row.comma));
    }
}

TEST(StrToFloat, AcceptsNumbersOfTheSeparator) {
    struct Row {
        const char* comma;
        double value;
    };
    // Accepted forms are surrounding spaces, a sign, leading zeros, a missing integer or fraction
    // part, and an exponent in either case with or without a sign. An underflowing 1E-400 reads as
    // 0 and 4,9E-324 reads as the smallest denormal, while overflow is rejected in the next test.
    const Row rows[] = {
        {"7,5", 7.5},
        {"  7,5  ", 7.5},
        {"+1", 1.0},
        {"-2", -2.0},
        {"08", 8.0},
        {",5", 0.5},
        {"5,", 5.0},
        {"2E1", 20.0},
        {"1e-5", 1e-5},
        {"-1,5e+2", -150.0},
        {"0,1", 0.1},
        {"0,0333819363512162", 0.0333819363512162},
        {"123456789012344,5", 123456789012344.5},
        {"1E-400", 0.0},
        {"4,9E-324", std::numeric_limits<double>::denorm_min()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.comma);
        EXPECT_EQ(StrToFloat(row.comma, kComma), row.value);
        EXPECT_EQ(StrToFloat(SwapSeparators(row.comma), kPoint), row.value);
    }
}

TEST(StrToFloat, RejectsAnythingElseNamingTheText) {
    // Rejected forms are empty or blank text, the other separator, a second separator, an inner
    // space, an exponent without digits, a lone sign or separator, a doubled sign, trailing
    // letters, a leading tab (unlike spaces) and values beyond the double range.
    const char* const rows[] = {
        "",  " ", "7.5", "1,2,3", "1 2",  "1E",  "1E+",   "E5",     "abc",
        "+", "-", ",",   "--1",   "1,5x", "\t1", "1E400", "-1E400",
    };
    for (const char* comma : rows) {
        SCOPED_TRACE(comma);
        EXPECT_EQ(PlatformErrorMessage([&] { StrToFloat(comma, kComma); }),
                  "'" + std::string(comma) + "' ist kein gültiger Gleitkommawert");
        // The same rows are rechecked under the point, and the message must quote the swapped
        // text.
        const std::string point = SwapSeparators(comma);
        EXPECT_EQ(PlatformErrorMessage([&] { StrToFloat(point, kPoint); }),
                  "'" + point + "' ist kein gültiger Gleitkommawert");
    }
}

// A line of a million characters once took seconds to show in the error box.
TEST(StrToFloat, QuotesAtMostHundredCharactersOfTheText) {
    struct Row {
        const char* name;
        std::string text;
        std::string quoted;
    };
    const std::string hundred(100, 'x');
    // The limit counts characters, not bytes. "ä" takes two bytes in UTF-8 but counts once, so ä
    // plus 99 x fill the hundred and the ellipsis follows. Exactly 100 characters stay whole, and
    // 101 are cut to 100 plus the ellipsis.
    const Row rows[] = {
        {"hundredStayWhole", hundred, hundred},
        {"hundredAndOneAreCut", hundred + "y", hundred + "…"},
        {"millionDigitsWithALetter", std::string(1'000'000, '1') + "x", std::string(100, '1') + "…"},
        {"umlautsCountAsOneCharacter", "ä" + hundred, "ä" + std::string(99, 'x') + "…"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PlatformErrorMessage([&] { StrToFloat(row.text, kComma); }),
                  "'" + row.quoted + "' ist kein gültiger Gleitkommawert");
    }
}

TEST(StrToFloat, ReadsBackWhatFloatToStrWrote) {
    // The round trip must be exact for these values, each of which fits in 15 significant digits.
    for (double value : {13.2, -0.0333819363512162, 1.5e-5, 2.5e15, 999999999999999.0}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(StrToFloat(FloatToStr(value, kComma), kComma), value);
        EXPECT_EQ(StrToFloat(FloatToStr(value, kPoint), kPoint), value);
    }
}

// Fifteen digits cannot hold them exactly, but what is written must read
// back as a number, and that number must write the same text again.
TEST(StrToFloat, ReadsBackTheLargestDoubles) {
    const double largest = std::numeric_limits<double>::max();
    const double below = std::nextafter(largest, 0.0);
    // These are the largest double, its negation and the two doubles just below it, where 15
    // digits cannot hold the exact value.
    for (double value : {largest, -largest, below, std::nextafter(below, 0.0)}) {
        SCOPED_TRACE(value);
        for (const FormatSettings& format : {kComma, kPoint}) {
            const std::string text = FloatToStr(value, format);
            double readBack = 0;
            // ASSERT stops at the first text that cannot be read at all, and streams that text
            // into the failure.
            ASSERT_NO_THROW(readBack = StrToFloat(text, format)) << text;
            // The value read back need not equal the original; it only has to write the same text
            // again.
            EXPECT_EQ(FloatToStr(readBack, format), text);
        }
    }
}

TEST(IntToStr, WritesPlainDigits) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(11), "11");
    EXPECT_EQ(IntToStr(-1), "-1");
    EXPECT_EQ(IntToStr(1234567), "1234567");
    // The smallest int64 has no positive int64 of the same magnitude, so its digits must come out
    // without negating it.
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(LeadingNumber, TakesTheLongestNumberAtTheStart) {
    struct Row {
        const char* text;
        double value;
    };
    const double huge = HUGE_VAL;
    // LeadingNumber always uses the point and stops at a comma, so "1,5" is 1. It skips leading
    // tabs, newlines and spaces. It stops at the first character that cannot extend the number,
    // and it drops an incomplete exponent, so "1e+" is 1. Text that starts with no number,
    // including a sign followed by a space, gives 0. Overflow gives HUGE_VAL with its sign kept,
    // and underflow gives 0.
    const Row rows[] = {
        {"", 0.0},       {"abc", 0.0},    {"-", 0.0},        {".", 0.0},
        {"- 5", 0.0},    {"e5", 0.0},     {"180", 180.0},    {"  75kg", 75.0},
        {"\t\n 3", 3.0}, {"+7", 7.0},     {"-2.5", -2.5},    {".5", 0.5},
        {"5.", 5.0},     {"1.2.3", 1.2},  {"1,5", 1.0},      {"12:30", 12.0},
        {"1e", 1.0},     {"1e+", 1.0},    {"1e3", 1000.0},   {"1E-2x", 0.01},
        {"0.1", 0.1},    {"1e400", huge}, {"-1e400", -huge}, {"0.001e99999999999999999999", huge},
        {"1e-400", 0.0}, {"0e999", 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(LeadingNumber(row.text), row.value);
    }
}

}  // namespace
}  // namespace pegelwart
