/*
 * Checks AcceptedHour, which parses hour text under the given decimal separator and returns the
 * hour only when it lies within 0 to 24. Text that is not a number makes it throw the platform
 * conversion error.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "PlatformErrorMessage.h"
#include "calc/HourRule.h"

namespace pegelwart {
namespace {

// What an hour dialog's OK accepts, under the user's decimal separator.
TEST(HourRule, AcceptedHour) {
    struct Row {
        const char* name;
        char separator;
        const char* text;
        std::optional<double> hour;
    };
    // Both borders, 0 and 24, are inclusive. Exponent notation, a leading zero and surrounding
    // blanks still parse.
    const Row rows[] = {
        {"firstHour", ',', "0", 0},
        {"lastHour", ',', "24", 24},
        {"justPastTheLast", ',', "24,5", std::nullopt},
        {"nextDay", ',', "25", std::nullopt},
        {"negative", ',', "-1", std::nullopt},
        {"halfHourUnderComma", ',', "7,5", 7.5},
        {"halfHourUnderPoint", '.', "7.5", 7.5},
        {"exponent", ',', "2E1", 20},
        {"leadingZero", ',', "08", 8},
        {"blanksAround", ',', " 7,50 ", 7.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FormatSettings format;
        format.DecimalSeparator = row.separator;
        EXPECT_EQ(AcceptedHour(row.text, format), row.hour);
    }
}

// No number is no range question: the conversion error ends the OK.
TEST(HourRule, TextThatIsNoNumberThrows) {
    struct Row {
        const char* name;
        const char* text;
        std::string error;
    };
    const Row rows[] = {
        {"empty", "", "'' ist kein gültiger Gleitkommawert"},
        {"pointUnderComma", "7.5", "'7.5' ist kein gültiger Gleitkommawert"},
        {"word", "acht", "'acht' ist kein gültiger Gleitkommawert"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Default FormatSettings reject "7.5", so their separator is not the point.
        // PlatformErrorMessage returns the text of the error the call throws.
        EXPECT_EQ(test::PlatformErrorMessage([&] { AcceptedHour(row.text, FormatSettings{}); }), row.error);
    }
}

}  // namespace
}  // namespace pegelwart
