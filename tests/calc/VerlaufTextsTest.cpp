/*
 * Tests the report texts built from a CalculationResult. KopfZeile builds the header line, and
 * ReportTextsFor builds the labelled inputs, drink lines, sum and results. Every case starts from
 * test::WorkedExample and changes single members, so each expectation shows how that member and
 * the decimal separator are rendered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExampleResults.h"
#include "calc/VerlaufTexts.h"

namespace pegelwart {
namespace {

// Only method and sex vary. Grams and peak stay those of the worked example, with the peak rounded
// to two decimals, 1,3967… → 1,40.
TEST(VerlaufTexts, HeaderNamesMethodSexGramsAndPeak) {
    struct Row {
        Methode methode;
        Geschlecht geschlecht;
        const char* expected;
    };
    const Row rows[] = {
        {Methode::Watson, Geschlecht::Maennlich, "Watson, männlich – 80 g Alkohol – ohne Abbau: 1,40 ‰"},
        {Methode::Watson, Geschlecht::Weiblich, "Watson, weiblich – 80 g Alkohol – ohne Abbau: 1,40 ‰"},
        {Methode::Widmark, Geschlecht::Maennlich, "Widmark, männlich – 80 g Alkohol – ohne Abbau: 1,40 ‰"},
        {Methode::Widmark, Geschlecht::Weiblich, "Widmark, weiblich – 80 g Alkohol – ohne Abbau: 1,40 ‰"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        CalculationResult result = test::WorkedExample();
        result.methode = row.methode;
        result.geschlecht = row.geschlecht;
        EXPECT_EQ(KopfZeile(result, FormatSettings{','}), row.expected);
    }
}

// The grams keep both fractional digits while the peak is rounded, and both use the point.
TEST(VerlaufTexts, HeaderKeepsFractionalGramsWithTheSeparator) {
    CalculationResult result = test::WorkedExample();
    result.alkoholInGramm = 85.12;
    EXPECT_EQ(KopfZeile(result, FormatSettings{'.'}), "Watson, männlich – 85.12 g Alkohol – ohne Abbau: 1.40 ‰");
}

// Joins each line as "label: value", so a whole section compares in one check.
std::vector<std::string> Flat(const std::vector<ReportLine>& lines) {
    std::vector<std::string> flat;
    for (const ReportLine& line : lines) flat.push_back(line.label + ": " + line.wert);
    return flat;
}

TEST(VerlaufTexts, ReportOfTheWorkedExample) {
    CalculationResult result = test::WorkedExample();
    // Each drink is given as line, millilitres and grams, as the "330 ml" and "13,2 g" expected
    // below show.
    result.getraenke = {{"Likör / 20 % - 0,5 l", 500, 80}, {"Bier / 5 % - 0,33 l", 330, 13.2}};
    // Set by hand to the sum of the drinks, 80 + 13,2 = 93,2.
    result.alkoholInGramm = 93.2;
    const ReportTexts texts = ReportTextsFor(result, FormatSettings{','});

    EXPECT_EQ(
        Flat(texts.eingaben),
        (std::vector<std::string>{"Größe: 180 cm", "Gewicht: 80 kg", "Alter: 30 Jahre", "Algorithmus: Watson, männlich",
                                  "Mageninhalt: leerer Magen", "Trinkanfang: 20:00 Uhr", "Trinkende: 23:00 Uhr"}));
    ASSERT_EQ(texts.getraenke.size(), 2u);
    EXPECT_EQ(texts.getraenke[1].zeile, "Bier / 5 % - 0,33 l");
    EXPECT_EQ(texts.getraenke[1].milliliter, "330 ml");
    EXPECT_EQ(texts.getraenke[1].gramm, "13,2 g");
    EXPECT_EQ(texts.summe.label + ": " + texts.summe.wert, "Alkohol gesamt: 93,2 g");
    EXPECT_EQ(Flat(texts.ergebnisse),
              (std::vector<std::string>{"Promille: 0,871763872702432", "Minimum: 0,731763872702432",
                                        "Maximum: 1,01176387270243", "Fahrtüchtig frühstens ab: 2 Uhr",
                                        "Alkohol abgebaut um: 5 Uhr"}));
}

// The times as the user typed them, an end hour of 24 included.
TEST(VerlaufTexts, ReportTimesAsEntered) {
    const CalculationResult result = test::ResultFrom(1.4, 5, 2, test::ResultTimes{19, 5, 24, 30, 5.4166666666666667});
    const ReportTexts texts = ReportTextsFor(result, FormatSettings{','});
    // The minutes get two digits, 5 → "05", and hour 24 is shown as typed, not wrapped to 0.
    EXPECT_EQ(texts.eingaben[5].wert, "19:05 Uhr");
    EXPECT_EQ(texts.eingaben[6].wert, "24:30 Uhr");
}

}  // namespace
}  // namespace pegelwart
