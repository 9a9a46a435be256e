/*
 * Builds the German texts for the back-calculation from the input, the result and a format. These
 * are the stop message, each value with its limit check, its working and the time counted, the
 * notes, and the drinks-check lines. TextsFor fills the values only when the result stands and
 * leaves their limits empty otherwise. BackCalcDescription relies on that, and on an empty stop,
 * to leave those parts out. Rates are written with a comma in the code and switched to the
 * format's separator by Rate.
 */
#include "backcalc/BackCalcTexts.h"
#include "form/FormTexts.h"

#include "platform/NumberText.h"
#include "verlauf/PromilleCurve.h"
#include "verlauf/VerlaufTexts.h"

namespace pegelwart {

namespace {

// A limit in per mille and the legal meaning shown after it.
struct Limit {
    double value;
    const char* meaning;
};

// The limits of the Verlauf, highest first.
const Limit kLimits[] = {
    {kLimitMpu, "MPU, § 13 FeV"},
    {kLimitAbsolute, "absolute Fahruntüchtigkeit, § 316 StGB"},
    {kLimitOffence, "Ordnungswidrigkeit, § 24a StVG"},
    {kLimitImpairment, "strafbar bei Ausfallerscheinungen, § 316 StGB"},
};

// Rounds half up to whole hundredths, so a limit held as a binary double, such as 0,3 coming out
// slightly under 30 hundredths, compares exactly with the integer value.
int Hundredths(double value) { return static_cast<int>(value * 100 + 0.5); }

// Limits are shown with one decimal place, as in "1,1 ‰".
std::string LimitText(double value, const FormatSettings& format) { return FloatToStrFixed(value, 1, format) + " ‰"; }

// Each comma in the literal becomes the format's separator, so "0,1" reads "0.1" under a point
// separator.
std::string Rate(const char* rate, const FormatSettings& format) {
    std::string text = rate;
    for (char& c : text)
        if (c == ',') c = format.DecimalSeparator;
    return text;
}

// "0:45 Uhr" on the day of `reference`, else with its date.
std::string TimeNear(const WallTime& time, const WallTime& reference) {
    return DayNumber(time) == DayNumber(reference) ? ClockText(time) + " Uhr" : ClockAndDateText(time);
}

// Gives an empty text for BackCalcStop::None; callers take an empty stop to mean there is no
// message.
std::string StopText(const BackCalcInput& input, const BackCalcResult& result) {
    const std::string sample = TimeNear(input.sample, input.sample);
    switch (result.stop) {
        case BackCalcStop::None: return {};
        case BackCalcStop::EventAfterSample:
            return "Die Tat (" + TimeNear(input.event, input.sample) + ") liegt nach der Blutentnahme (" + sample +
                   "). Zurückgerechnet wird nur auf eine Zeit vor der Blutentnahme: Prüfen Sie Datum und Uhrzeit. "
                   "Pegelwart gibt keinen Wert an.";
        case BackCalcStop::DrinkingEndAfterSample:
            // The result's drinking end is the event when no end was entered.
            return "Das Trinkende (" + TimeNear(result.drinkingEnd, input.sample) + ") liegt nach der Blutentnahme (" +
                   sample +
                   "). Die Probe kann davon nichts zeigen: Prüfen Sie Datum und Uhrzeit. Pegelwart gibt keinen Wert "
                   "an.";
        case BackCalcStop::DrinkingAfterEvent:
            return "Das Trinkende (" + TimeNear(result.drinkingEnd, input.sample) + ") liegt nach der Tat (" +
                   TimeNear(input.event, input.sample) +
                   "): Nach der Tat wurde getrunken (Nachtrunk). Eine Rückrechnung mit Nachtrunk braucht das Gutachten "
                   "eines Sachverständigen; die Regeln hier geben dafür keinen Wert.";
        case BackCalcStop::SpanTooLong:
            return "Zwischen Tat (" + TimeNear(input.event, input.sample) + ") und Blutentnahme (" + sample +
                   ") liegen mehr als 24 Stunden. Prüfen Sie die Daten; für so lange Zeiten gibt Pegelwart keinen "
                   "Wert an.";
    }
    // Reached only for a value outside the enumerators and gives no message.
    return {};
}

// Writes measured plus rate per hour times duration, then the addition, then the result. The
// rounding word is added in parentheses only when `exact` is false.
std::string Sum(int measured, const std::string& rate, std::int64_t minutes, const std::string& addition, int value,
                bool exact, const char* rounded, const FormatSettings& format) {
    return HundredthsText(measured, format) + " + " + rate + " je Stunde × " + DurationText(minutes) + addition +
           " = " + HundredthsText(value, format) + (exact ? "" : std::string(" (") + rounded + ")");
}

}  // namespace

// 92 hundredths become "0,92 ‰" under a comma separator.
std::string HundredthsText(int hundredths, const FormatSettings& format) {
    return FloatToStrFixed(hundredths / 100.0, 2, format) + " ‰";
}

// The figures come from Rate, so they follow the format's separator; rounding down matches
// BackCalculate's minimum.
std::string MinimumRuleText(const FormatSettings& format) {
    return "Messwert + " + Rate("0,1", format) +
           " ‰ je Stunde zwischen Tat und Blutentnahme. Die ersten zwei Stunden nach dem Trinkende zählen nicht: "
           "Der Alkohol kann dann noch nicht ganz im Blut sein. Ist das Trinkende unbekannt, gilt die Tatzeit als "
           "Trinkende. Auf " +
           Rate("0,01", format) + " ‰ abgerundet.";
}

// Rounding up matches BackCalculate's maximum, and the one-time addition is its kOneTimeAddition.
std::string MaximumRuleText(const FormatSettings& format) {
    return "Messwert + " + Rate("0,2", format) + " ‰ je Stunde zwischen Tat und Blutentnahme, dazu einmalig " +
           Rate("0,2", format) + " ‰ Sicherheitszuschlag. Auf " + Rate("0,01", format) + " ‰ aufgerundet.";
}

std::vector<std::string> RuleSources() {
    return {
        "Keine Rückrechnung in den ersten zwei Stunden nach Trinkende, danach 0,1 ‰ je Stunde: BGH, Beschluss vom "
        "11.12.1973 – 4 StR 130/73 (BGHSt 25, 246); 0,1 ‰ je Stunde für den Mindestwert: BGHSt 34, 29.",
        "0,2 ‰ je Stunde und einmalig 0,2 ‰ für den Höchstwert: BGH NStZ 1995, 539; BGH zfs 1986, 28.",
        "Grenzen: 0,3 ‰ und 1,1 ‰ § 316 StGB (Rechtsprechung), 0,5 ‰ § 24a StVG, 1,6 ‰ § 13 FeV.",
    };
}

// kLimits is ordered highest first, so the first limit at or below the value is reported. With
// hundredths of 112 against 1,1 the text reads "über 1,1 ‰", and exactly 110 reads "erreicht". A
// value under every limit names kLimitImpairment and adds the novice limit of 0.
std::string AgainstLimits(const std::string& name, int hundredths, const FormatSettings& format) {
    const std::string head = name + " " + HundredthsText(hundredths, format) + " – ";
    for (const Limit& limit : kLimits) {
        const int at = Hundredths(limit.value);
        if (hundredths < at) continue;
        return head + (hundredths == at ? "erreicht " : "über ") + LimitText(limit.value, format) + " (" +
               limit.meaning + ")";
    }
    return head + "unter " + LimitText(kLimitImpairment, format) +
           " (für Fahranfänger in der Probezeit und unter 21 Jahren gilt " + LimitText(0, format) + ")";
}

namespace {

// `end`: the end of drinking the rules counted from, as text.
std::vector<std::string> NotesFor(const BackCalcResult& result, const std::string& end) {
    // Notes come in a fixed order, the assumed end first, each only when its flag is set; with
    // neither flag the list is empty.
    std::vector<std::string> notes;
    if (result.endAssumed)
        notes.push_back("Trinkende unbekannt: Angenommen wird, dass bis zur Tat getrunken wurde (" + end + ").");
    if (result.sampleWithinAbsorption)
        notes.push_back(
            "Die Blutentnahme liegt höchstens zwei Stunden nach dem Trinkende: Der Alkohol war vielleicht noch nicht "
            "ganz im Blut, hinzugerechnet wird nichts. Der Wert zur Tatzeit kann niedriger oder höher gewesen sein "
            "als gemessen.");
    return notes;
}

// Shared by both values, since the maximum always counts the whole span and the minimum may.
std::string WholeTimeCounted(const BackCalcResult& result) {
    return "Gezählt wird die ganze Zeit zwischen Tat und Blutentnahme: " + DurationText(result.minutesEventToSample);
}

ValueTexts MinimumTexts(const BackCalcInput& input, const BackCalcResult& result, const std::string& end,
                        const FormatSettings& format) {
    ValueTexts texts;
    const int minimum = *result.minimum;
    texts.value = HundredthsText(minimum, format);
    texts.limits = AgainstLimits(kMinimumName, minimum, format);
    // The sum is exact when the counted minutes are a multiple of 6, the minutes per hundredth at
    // 0,1 ‰ an hour. For example, 85 minutes give 14 hundredths with 1 minute left, so
    // "(abgerundet)" is added.
    texts.working = Sum(result.measured, Rate("0,1", format) + " ‰", result.minutesCounted, "", minimum,
                        result.minutesCounted % 6 == 0, "abgerundet", format);
    // Close of the window on the wall clock, keeping the drinking end's offset; it is used only to
    // name where the uncounted window ends.
    const WallTime absorbed{result.drinkingEnd.minutes + kAbsorptionMinutes, result.drinkingEnd.utcOffset};
    // Everything counts when the window had closed by the event; otherwise the text gives the
    // counted part of the total and names the window.
    if (result.minutesCounted == result.minutesEventToSample)
        texts.counted =
            WholeTimeCounted(result) + "; das Trinkende (" + end + ") liegt mindestens zwei Stunden vor der Tat.";
    else
        texts.counted = "Gezählt: " + DurationText(result.minutesCounted) + " von " +
                        DurationText(result.minutesEventToSample) +
                        " zwischen Tat und Blutentnahme; die ersten zwei Stunden nach dem Trinkende (" + end + " bis " +
                        TimeNear(absorbed, input.sample) + ") zählen nicht.";
    return texts;
}

ValueTexts MaximumTexts(const BackCalcResult& result, const FormatSettings& format) {
    ValueTexts texts;
    const int maximum = *result.maximum;
    texts.value = HundredthsText(maximum, format);
    texts.limits = AgainstLimits(kMaximumName, maximum, format);
    // The sum is exact when the span is a multiple of 3 minutes. For example, 85 minutes round up
    // to 29 hundredths, so "(aufgerundet)" is added; the one-time 0,2 ‰ appears as the addition.
    texts.working =
        Sum(result.measured, Rate("0,2", format) + " ‰", result.minutesEventToSample,
            " + " + Rate("0,2", format) + " ‰", maximum, result.minutesEventToSample % 3 == 0, "aufgerundet", format);
    texts.counted = WholeTimeCounted(result) + ", dazu einmalig " + Rate("0,2", format) + " ‰.";
    return texts;
}

}  // namespace

BackCalcTexts TextsFor(const BackCalcInput& input, const BackCalcResult& result, const FormatSettings& format) {
    BackCalcTexts texts;
    // Both values start as kNotCalculated and their limits stay empty. A result that does not
    // stand therefore shows dashes, and BackCalcDescription skips its values.
    texts.minimum.value = kNotCalculated;
    texts.maximum.value = kNotCalculated;
    texts.stop = StopText(input, result);
    if (!result.Stands()) return texts;

    // The end the rules counted from, which is the event when none was entered, with a date only
    // when it is not on the sample's day.
    const std::string end = TimeNear(result.drinkingEnd, input.sample);
    texts.notes = NotesFor(result, end);
    texts.minimum = MinimumTexts(input, result, end, format);
    texts.maximum = MaximumTexts(result, format);
    return texts;
}

std::vector<std::string> DrinksCheckTexts(const CalculationResult& calculation, const DrinksCheck& check, int measured,
                                          const WallTime& sample, const FormatSettings& format) {
    // ClockTextAt is called with trinkdauer for the end and with 0 further down for the start of
    // the drinking time.
    const std::string end = ClockTextAt(calculation, calculation.trinkdauer) + " Uhr";
    std::string verdict = "Der Messwert " + HundredthsText(measured, format);
    switch (check.verdict) {
        case DrinksVerdict::Within: verdict += " liegt in diesem Bereich."; break;
        case DrinksVerdict::Above:
            verdict += " liegt über diesem Bereich: mehr getrunken als angegeben, oder später.";
            break;
        case DrinksVerdict::Below: verdict += " liegt unter diesem Bereich: weniger getrunken, oder früher."; break;
    }
    // Four lines, in the order the header gives. The lowest value is formatted without the unit
    // and the highest with it, giving "0,80 bis 1,00 ‰".
    return {
        "Verglichen mit der Berechnung im Hauptfenster: " + MethodAndSex(calculation) + " – " +
            FloatToStr(calculation.alkoholInGramm, format) + " g Alkohol – Trinkzeit " + ClockTextAt(calculation, 0) +
            " bis " + end + ".",
        "Die Berechnung hat kein Datum: Ihr Trinkende (" + end + ") gilt als das letzte vor der Blutentnahme, am " +
            DateText(check.drinkingEnd) + ".",
        "Bereich der Berechnung zur Blutentnahme (" + TimeNear(sample, sample) + ", " +
            DurationText(check.minutesAfterEnd) + " nach ihrem Trinkende): " +
            FloatToStrFixed(check.lowest / 100.0, 2, format) + " bis " + HundredthsText(check.highest, format) +
            " (schneller Abbau " + FloatToStrFixed(calculation.fastElimination, 2, format) +
            " ‰/h bis langsamer Abbau " + FloatToStrFixed(calculation.slowElimination, 2, format) + " ‰/h).",
        verdict,
    };
}

std::string NoDrinksCheckText(NoResultReason reason) {
    return "Kein Vergleich mit den angegebenen Getränken: " + NoResultHint(reason);
}

std::string BackCalcDescription(const BackCalcInput& input, const BackCalcTexts& texts,
                                const std::vector<std::string>& check, const FormatSettings& format) {
    // Sentences, each ending in a full stop, as the window shows them.
    std::string text = "Messwert " + HundredthsText(input.measured, format) + " um " + ClockAndDateText(input.sample) +
                       ", Tat um " + ClockAndDateText(input.event) +
                       (input.drinkingEnd ? ", Trinkende um " + ClockAndDateText(*input.drinkingEnd) : "") + ".";
    // A stop message is added only when there is one.
    if (!texts.stop.empty()) text += " " + texts.stop;
    // Each value is added only when its limits text is set, which TextsFor does only for a
    // standing result.
    for (const ValueTexts* value : {&texts.minimum, &texts.maximum})
        if (!value->limits.empty()) text += " " + value->limits + ", gerechnet: " + value->working + ".";
    for (const std::string& note : texts.notes) text += " " + note;
    // The check lines come last and are added as they are.
    for (const std::string& line : check) text += " " + line;
    return text;
}

// The order is measured value, sample, event and drinking end; a missing end reads "unbekannt".
std::vector<BackCalcReportLine> InputLines(const BackCalcInput& input, const FormatSettings& format) {
    return {
        {kMeasuredName, HundredthsText(input.measured, format)},
        {kSampleName, ClockAndDateText(input.sample)},
        {kEventName, ClockAndDateText(input.event)},
        {kDrinkingEnd, input.drinkingEnd ? ClockAndDateText(*input.drinkingEnd) : "unbekannt"},
    };
}

}  // namespace pegelwart
