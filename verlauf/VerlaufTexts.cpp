/*
 * Builds the German strings of the Verlauf window and its printed report from one
 * CalculationResult and the FormatSettings. ReportTextsFor runs CurveFor itself and takes its
 * times from the curve's markers, so the report names the same hours the chart marks.
 * ChartDescription strings the mean value, the marker texts and the chart notes into one sentence
 * for screen readers. Clock times come from PromilleCurve's ClockTextAt, DayAt and DayText, so a
 * time past midnight carries a day suffix such as "(+1 Tag)".
 */
#include "verlauf/VerlaufTexts.h"

#include <cmath>

#include "platform/NumberText.h"

namespace pegelwart {

namespace {

// Per mille read at a glance, as in "0,87 ‰".
constexpr int kPromilleDigits = 2;
constexpr double kMinutesPerHour = 60;

std::string Promille(double value, const FormatSettings& format) {
    return FloatToStrFixed(value, kPromilleDigits, format) + " ‰";
}

std::string Rate(double value, const FormatSettings& format) { return FloatToStrFixed(value, kPromilleDigits, format); }

// The fifteen digits the main window shows, and what they round to.
std::string PromilleInFull(double value, const FormatSettings& format) {
    return FloatToStr(value, format) + " ‰ (gerundet " + Promille(value, format) + ")";
}

std::string Counted(std::int64_t count, const char* one, const char* many) {
    return IntToStr(count) + " " + (count == 1 ? one : many);
}

std::string Duration(double hours) {
    // Rounds to whole minutes before wording it: 1.4167 h gives 85 minutes, "1 Stunde 25 Minuten".
    return DurationText(static_cast<std::int64_t>(std::llround(hours * kMinutesPerHour)));
}

std::string ClockWithDay(const CalculationResult& result, double time) {
    const std::string day = DayText(DayAt(result, time));
    // DayText is empty for the start's own day, so a suffix appears only from the next day on.
    return ClockTextAt(result, time) + " Uhr" + (day.empty() ? "" : " (" + day + ")");
}

// The start as the calculation counted it back from the end; where that is
// not the start as typed (20:30 to 20:10 counts 40 minutes), both are given.
std::string CountedStart(const CalculationResult& result) {
    const std::string counted = ClockTextAt(result, 0) + " Uhr";
    // With the end set to the typed start and a duration of 0, StartClock gives exactly the typed
    // start, so ClockTextAt can format it just as it formats the counted one.
    CalculationResult asTyped = result;
    asTyped.endeStd = result.beginnStd;
    asTyped.endeMin = result.beginnMin;
    asTyped.trinkdauer = 0;
    const std::string typed = ClockTextAt(asTyped, 0) + " Uhr";
    // When both texts agree, only one is shown.
    return typed == counted ? counted : counted + " (eingegeben: " + typed + ")";
}

// The first marker of that kind, or nullptr when AddMarkers added none; the pointer points into
// curve.markers and holds only while the curve lives unchanged.
const CurveMarker* MarkerOf(const PromilleCurve& curve, MarkerKind kind) {
    for (const CurveMarker& marker : curve.markers)
        if (marker.kind == kind) return &marker;
    return nullptr;
}

void AddTimes(const PromilleCurve& curve, std::vector<ReportLine>& lines) {
    const CurveMarker* earliest = MarkerOf(curve, MarkerKind::MeanEarliest);
    // The row is always there; without a MeanEarliest marker, which CurveFor adds only above 0.5
    // ‰, it says why no time is given.
    lines.push_back({"Fahrtüchtig frühestens ab", earliest != nullptr
                                                      ? earliest->clock + kAtMeanElimination
                                                      : "— nicht berechnet (höchstens 0,5 ‰ am Trinkende)"});
    if (const CurveMarker* slow = MarkerOf(curve, MarkerKind::Slow)) {
        // The marker text up to ": ", such as "unter 0,5 ‰ auch bei langsamem Abbau", becomes the
        // label and the clock the value; a text starting with a digit, as in the 0,0 ‰ case, is
        // left as it is.
        std::string label = slow->text.substr(0, slow->text.find(": "));
        if (label.front() == 'u') label.front() = 'U';
        lines.push_back({label, slow->clock});
    }
    const CurveMarker* eliminated = MarkerOf(curve, MarkerKind::Eliminated);
    lines.push_back({"Alkohol abgebaut um", eliminated != nullptr ? eliminated->clock + kAtMeanElimination
                                                                  : "— kein Alkohol am Trinkende (laut Berechnung)"});
}

}  // namespace

std::string DurationText(std::int64_t minutes) {
    std::string text;
    // The hours part appears only from 60 minutes on.
    if (minutes >= 60) text = Counted(minutes / 60, "Stunde", "Stunden");
    // The minutes part appears when there is a remainder or nothing at all: 120 gives "2 Stunden",
    // 61 "1 Stunde 1 Minute", 0 "0 Minuten".
    if (minutes % 60 != 0 || minutes == 0)
        text += (text.empty() ? "" : " ") + Counted(minutes % 60, "Minute", "Minuten");
    return text;
}

std::string NoResultHint(NoResultReason reason) {
    switch (reason) {
        case NoResultReason::NotYetCalculated:
            return "Noch keine Berechnung. Geben Sie die Werte ein und klicken Sie auf »berechnen«.";
        case NoResultReason::NewDocument:
            return "Neue Berechnung, noch nicht berechnet. Geben Sie die Werte ein und klicken Sie auf »berechnen«.";
        case NoResultReason::OpenedDocument:
            return "Das geöffnete Dokument ist noch nicht berechnet. Klicken Sie auf »berechnen«.";
        case NoResultReason::CalculationGaveNone:
            return "Die letzte Berechnung hat kein Ergebnis ergeben. Prüfen Sie die Eingaben im Hauptfenster und "
                   "klicken Sie auf »berechnen«.";
    }
    // Reached only by a value that none of the cases names; the hint is then empty.
    return {};
}

std::string MethodAndSex(const CalculationResult& result) {
    // Any method other than Watson is named kWidmark, any sex other than male kFemale.
    return std::string(result.method == Method::Watson ? "Watson" : kWidmark) + ", " +
           (result.geschlecht == Geschlecht::Maennlich ? kMale : kFemale);
}

std::string ChartHeading(const CalculationResult& result, const FormatSettings& format) {
    return MethodAndSex(result) + " – " + FloatToStr(result.alkoholInGramm, format) +
           " g Alkohol – ohne Abbau: " + Promille(result.spitzenwert, format);
}

std::vector<LegendEntry> ChartLegend(const CalculationResult& result, const PromilleCurve& curve,
                                     const FormatSettings& format) {
    std::vector<LegendEntry> legend{
        {LegendSwatch::MeanLine, "Promille bei mittlerem Abbau (" + Rate(result.meanElimination, format) + " ‰/h)"},
        {LegendSwatch::RangeBand, "Bereich bei langsamem bis schnellem Abbau (" + Rate(result.slowElimination, format) +
                                      "–" + Rate(result.fastElimination, format) + " ‰/h)"},
        {LegendSwatch::DrinkingPeriod, std::string(kDrinkingPeriodName) + ": " + kNotCalculatedWhileDrinking},
    };
    // The limits follow the three fixed entries, lowest first, and only those the y axis reaches.
    for (const LimitLine& limit : curve.limits) legend.push_back({LegendSwatch::LimitLine, limit.meaning});
    return legend;
}

std::vector<std::string> ChartNotes(const PromilleCurve& curve) {
    std::vector<std::string> notes;
    if (!curve.zeroNote.empty()) notes.push_back(curve.zeroNote);
    // The rule for novices is added in every case, after the zero note when there is one.
    notes.emplace_back(kNoviceNote);
    return notes;
}

std::string ChartDescription(const CalculationResult& result, const PromilleCurve& curve,
                             const FormatSettings& format) {
    // The mean value at the drinking end, then the range; the minimum has no unit of its own,
    // since the maximum's " ‰" closes the range.
    std::string text = Promille(result.promille, format) + " um " + ClockTextAt(result, curve.drinkingEnd) +
                       " Uhr (Bereich " + FloatToStrFixed(result.promilleMin, kPromilleDigits, format) + " bis " +
                       Promille(result.promilleMax, format) + ")";
    // Markers come in the curve's order: MeanEarliest, Slow, Eliminated, as far as they apply.
    for (const CurveMarker& marker : curve.markers) text += "; " + marker.text;
    for (const std::string& note : ChartNotes(curve)) text += "; " + note;
    return text;
}

ReportTexts ReportTextsFor(const CalculationResult& result, const FormatSettings& format) {
    // The curve is built only for its drinking end and its markers, with the same format as the
    // chart, so the times match.
    const PromilleCurve curve = CurveFor(result, format);
    ReportTexts texts;
    texts.inputs = {
        {"Größe", FloatToStr(result.groesse, format) + " cm"},
        {kWeightLabel, FloatToStr(result.gewicht, format) + " kg"},
        {kAgeLabel, FloatToStr(result.alter, format) + " Jahre"},
        {kMethodHeading, MethodAndSex(result)},
        {kStomachHeading, result.magenInhalt},
        {kDrinkingStart, CountedStart(result)},
        {kDrinkingEnd, ClockWithDay(result, curve.drinkingEnd)},
        {"Trinkdauer (berechnet)", Duration(result.trinkdauer)},
    };
    // One row per drink, in the order the result holds them.
    for (const ResultDrink& drink : result.getraenke)
        texts.drinks.push_back(
            {drink.line, FloatToStr(drink.millilitres, format) + " ml", FloatToStr(drink.grams, format) + " g"});
    texts.total = {"Alkohol gesamt", FloatToStr(result.alkoholInGramm, format) + " g"};
    texts.results = {
        {kPromilleName, PromilleInFull(result.promille, format)},
        {"Minimum", PromilleInFull(result.promilleMin, format)},
        {"Maximum", PromilleInFull(result.promilleMax, format)},
    };
    // The times follow the three per mille rows.
    AddTimes(curve, texts.results);
    return texts;
}

}  // namespace pegelwart
