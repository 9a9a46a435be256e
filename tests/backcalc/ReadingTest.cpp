/*
 * Checks how the typed measured value and clock times are read. A reading either has a value and
 * an empty message, or no value and a message that quotes the text and shows how to write it. The
 * example numbers in the messages follow the separator in use.
 */
#include <gtest/gtest.h>

#include "backcalc/BackCalculation.h"

// The inputs as typed: a value, or a message that says what is wrong and how
// to write it.
namespace pegelwart {
namespace {

// Either separator is accepted whatever the setting, and spaces around the number are dropped. A
// missing whole or decimal part is allowed, and a bare number counts as whole per mille, so "05"
// gives 500.
TEST(ReadMeasured, TakesHundredthsWithEitherSeparator) {
    const std::pair<const char*, int> rows[] = {
        {"0,92", 92}, {"0.92", 92},  {" 1,5 ", 150}, {"1", 100},  {",5", 50},
        {"1,", 100},  {"5,00", 500}, {"0,01", 1},    {"05", 500},
    };
    for (const auto& [text, hundredths] : rows) {
        SCOPED_TRACE(text);
        const MeasuredReading reading = ReadMeasured(text, FormatSettings{','});
        EXPECT_EQ(reading.hundredths, hundredths);
        EXPECT_EQ(reading.message, "");
    }
}

// An empty or blank field asks for the value. A sign, a second separator or a trailing unit makes
// the text "keine Zahl". A third decimal gets its own message. Anything outside 1 to 500
// hundredths, even a number far too large, gets the range message.
TEST(ReadMeasured, SaysWhatIsWrong) {
    const char* const missing = "Geben Sie den Messwert der Blutprobe in Promille ein (z. B. 0,92).";
    const char* const range = "Der Messwert muss zwischen 0,01 und 5,00 ‰ liegen.";
    const char* const decimals =
        "Geben Sie den Messwert mit höchstens zwei Nachkommastellen ein, wie ihn das Labor angibt (z. B. 0,92).";
    const std::pair<const char*, std::string> rows[] = {
        {"", missing},
        {"   ", missing},
        {"abc", "Der Messwert „abc“ ist keine Zahl. Geben Sie ihn in Promille ein (z. B. 0,92)."},
        {"-1", "Der Messwert „-1“ ist keine Zahl. Geben Sie ihn in Promille ein (z. B. 0,92)."},
        {"1,2,3", "Der Messwert „1,2,3“ ist keine Zahl. Geben Sie ihn in Promille ein (z. B. 0,92)."},
        {"0,9‰", "Der Messwert „0,9‰“ ist keine Zahl. Geben Sie ihn in Promille ein (z. B. 0,92)."},
        {"0,925", decimals},
        {"0", range},
        {"0,00", range},
        {"5,01", range},
        {"1234", range},
        {"99999999999999", range},
    };
    for (const auto& [text, message] : rows) {
        SCOPED_TRACE(text);
        const MeasuredReading reading = ReadMeasured(text, FormatSettings{','});
        EXPECT_FALSE(reading.hundredths.has_value());
        EXPECT_EQ(reading.message, message);
    }
    // The example and the range follow the separator in use.
    EXPECT_EQ(ReadMeasured("", FormatSettings{'.'}).message,
              "Geben Sie den Messwert der Blutprobe in Promille ein (z. B. 0.92).");
    EXPECT_EQ(ReadMeasured("7", FormatSettings{'.'}).message, "Der Messwert muss zwischen 0.01 und 5.00 ‰ liegen.");
}

// Hours and minutes may be split by ':' or '.', and a bare hour means the full hour: "14.05" gives
// 14 × 60 + 5 = 845.
TEST(ReadClock, TakesHoursAndMinutes) {
    const std::pair<const char*, int> rows[] = {
        {"2:10", 130}, {"02:10", 130}, {"14.05", 845}, {"2", 120}, {" 23:59 ", 1439}, {"0:00", 0},
    };
    for (const auto& [text, minute] : rows) {
        SCOPED_TRACE(text);
        const ClockReading reading = ReadClock(text, "die Uhrzeit der Blutentnahme");
        EXPECT_EQ(reading.minuteOfDay, minute);
        EXPECT_EQ(reading.message, "");
    }
}

// The field name passed in is used in the message with a capital first letter. Minutes need two
// digits, hour 24 is refused, and a time without a separator or with text after it is refused too.
TEST(ReadClock, SaysWhatIsWrong) {
    const auto wrong = [](const char* text) {
        return std::string("Die Uhrzeit der Tat „") + text +
               "“ ist keine Uhrzeit. Schreiben Sie Stunden (0 bis 23) und Minuten (00 bis 59), z. B. 2:10.";
    };
    const std::pair<const char*, std::string> rows[] = {
        {"", "Geben Sie die Uhrzeit der Tat ein (z. B. 2:10)."},
        {"24:00", wrong("24:00")},
        {"2:60", wrong("2:60")},
        {"2:5", wrong("2:5")},
        {"210", wrong("210")},
        {"ab", wrong("ab")},
        {"2:10 Uhr", wrong("2:10 Uhr")},
    };
    for (const auto& [text, message] : rows) {
        SCOPED_TRACE(text);
        const ClockReading reading = ReadClock(text, "die Uhrzeit der Tat");
        EXPECT_FALSE(reading.minuteOfDay.has_value());
        EXPECT_EQ(reading.message, message);
    }
}

}  // namespace
}  // namespace pegelwart
