/*
 * Formats a CalculationResult into the German texts of the Verlauf window: a header line, a chart
 * description for screen readers, and the labelled lines of the printed report. Every number goes
 * through the FormatSettings passed in. Per mille in the header and the chart uses two fixed
 * decimals, while the report values use plain FloatToStr.
 */
#include "calc/VerlaufTexts.h"

#include "platform/NumberText.h"

namespace pegelwart {

namespace {

// Per mille read at a glance, as in "0,87 ‰".
constexpr int kPromilleStellen = 2;

std::string Promille(double wert, const FormatSettings& format) {
    return FloatToStrFixed(wert, kPromilleStellen, format) + " ‰";
}

// The clock time as entered: "20:00 Uhr", "24:00 Uhr".
std::string Uhrzeit(double stunde, double minute, const FormatSettings& format) {
    // Minutes below 10 get a leading zero, so hour 20 and minute 5 give "20:05 Uhr"; the hour
    // itself is never padded.
    return FloatToStr(stunde, format) + (minute < 10 ? ":0" : ":") + FloatToStr(minute, format) + " Uhr";
}

}  // namespace

std::string MethodeUndGeschlecht(const CalculationResult& result) {
    return std::string(result.methode == Methode::Watson ? "Watson" : "Widmark") + ", " +
           (result.geschlecht == Geschlecht::Maennlich ? "männlich" : "weiblich");
}

std::string KopfZeile(const CalculationResult& result, const FormatSettings& format) {
    return MethodeUndGeschlecht(result) + " – " + FloatToStr(result.alkoholInGramm, format) +
           " g Alkohol – ohne Abbau: " + Promille(result.spitzenwert, format);
}

std::string ChartDescription(const CalculationResult& result, const PromilleCurve& curve,
                             const FormatSettings& format) {
    std::string text = Promille(result.promille, format) + " um " + ClockTextAt(result, curve.trinkEnde) + " Uhr";
    // The half per mille crossing is added only when the mean curve has one.
    if (curve.mittel.unterHalbPromille)
        text += ", unter " + FloatToStrFixed(kGrenzeHalbPromille, 1, format) + " ‰ ab etwa " +
                ClockTextAt(result, *curve.mittel.unterHalbPromille) + " Uhr";
    // The time of full elimination is mentioned only while a positive per mille remains.
    if (result.promille > 0) text += ", abgebaut etwa " + ClockTextAt(result, curve.mittel.nullZeit) + " Uhr";
    // The lower bound of the range has no ‰ sign; Promille adds the sign once, after the upper
    // bound.
    return text + "; Bereich " + FloatToStrFixed(result.promilleMin, kPromilleStellen, format) + " bis " +
           Promille(result.promilleMax, format);
}

ReportTexts ReportTextsFor(const CalculationResult& result, const FormatSettings& format) {
    ReportTexts texts;
    texts.eingaben = {
        {"Größe", FloatToStr(result.groesse, format) + " cm"},
        {"Gewicht", FloatToStr(result.gewicht, format) + " kg"},
        {"Alter", FloatToStr(result.alter, format) + " Jahre"},
        {"Algorithmus", MethodeUndGeschlecht(result)},
        {"Mageninhalt", result.magenInhalt},
        {"Trinkanfang", Uhrzeit(result.beginnStd, result.beginnMin, format)},
        {"Trinkende", Uhrzeit(result.endeStd, result.endeMin, format)},
    };
    // One report row per drink, in list order, with millilitres and grams formatted separately.
    for (const GetrunkenesGetraenk& getraenk : result.getraenke)
        texts.getraenke.push_back({getraenk.zeile, FloatToStr(getraenk.milliliter, format) + " ml",
                                   FloatToStr(getraenk.gramm, format) + " g"});
    texts.summe = {"Alkohol gesamt", FloatToStr(result.alkoholInGramm, format) + " g"};
    texts.ergebnisse = {
        {"Promille", FloatToStr(result.promille, format)},
        {"Minimum", FloatToStr(result.promilleMin, format)},
        {"Maximum", FloatToStr(result.promilleMax, format)},
        {"Fahrtüchtig frühstens ab", IntToStr(result.fahrtuechtigStd) + " Uhr"},
        {"Alkohol abgebaut um", FloatToStr(result.abbauStd, format) + " Uhr"},
    };
    return texts;
}

}  // namespace pegelwart
