#include "calc/PromilleCurve.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/NumberText.h"

namespace pegelwart {

namespace {

constexpr double kStundenProTag = 24;
constexpr double kMinutenProStunde = 60;
// At most this many hour ticks; longer spans mark every 2nd, 3rd, … hour.
constexpr double kHoechstensStundenMarken = 16;
constexpr std::array<double, 6> kStundenSchritte{1, 2, 3, 4, 6, 12};
// The y axis is split into about this many steps of 1, 2, 2.5 or 5 × 10^k.
constexpr double kPromilleSchritte = 6;
// Headroom above the highest value, and the smallest axis, so that a tiny
// per mille still gets ticks with two decimals at most.
constexpr double kKopfraum = 1.05;
constexpr double kKleinsteAchse = 0.05;
// A curve with nothing to draw still gets an hour of axis.
constexpr double kKuerzesteAchse = 1;

// The clock hour at x = 0. Counted back from the drinking end, as the
// calculation counts the duration (an end before the start is the next day).
double StartUhrzeit(const CalculationResult& result) {
    return result.endeStd + result.endeMin / kMinutenProStunde - result.trinkdauer;
}

CurveLine LineFrom(double trinkEnde, double startWert, double abbau) {
    CurveLine line;
    line.startZeit = trinkEnde;
    line.startWert = startWert;
    line.abbau = abbau;
    line.nullZeit = trinkEnde + startWert / abbau;
    if (startWert > kGrenzeHalbPromille) line.unterHalbPromille = trinkEnde + (startWert - kGrenzeHalbPromille) / abbau;
    if (startWert > kGrenze11Promille) line.unterGrenze11 = trinkEnde + (startWert - kGrenze11Promille) / abbau;
    return line;
}

double Wrap24(double stunde) {
    const double wrapped = std::fmod(stunde, kStundenProTag);
    return wrapped < 0 ? wrapped + kStundenProTag : wrapped;
}

std::vector<AxisTick> HourTicks(double startUhrzeit, double zeitEnde) {
    double schritt = kStundenSchritte.back();
    for (double candidate : kStundenSchritte) {
        if (zeitEnde / candidate <= kHoechstensStundenMarken) {
            schritt = candidate;
            break;
        }
    }
    std::vector<AxisTick> ticks;
    for (double uhr = std::ceil(startUhrzeit / schritt) * schritt; uhr <= startUhrzeit + zeitEnde; uhr += schritt)
        ticks.push_back({uhr - startUhrzeit, IntToStr(static_cast<std::int64_t>(Wrap24(uhr))) + " Uhr"});
    return ticks;
}

struct PromilleAxis {
    double schritt = 0;
    int nachkommastellen = 0;
};

PromilleAxis NiceStep(double hoechster) {
    const double roh = hoechster / kPromilleSchritte;
    const double exponent = std::floor(std::log10(roh));
    const double groessenordnung = std::pow(10.0, exponent);
    const int stellen = std::max(0, static_cast<int>(-exponent));
    for (double mantisse : {1.0, 2.0, 2.5, 5.0})
        if (mantisse * groessenordnung >= roh) return {mantisse * groessenordnung, stellen + (mantisse == 2.5 ? 1 : 0)};
    return {10 * groessenordnung, std::max(0, stellen - 1)};
}

}  // namespace

PromilleCurve CurveFor(const CalculationResult& result, const FormatSettings& format) {
    PromilleCurve curve;
    curve.trinkEnde = result.trinkdauer;
    curve.mittel = LineFrom(curve.trinkEnde, result.promille, result.mittlererAbbau);
    curve.minimum = LineFrom(curve.trinkEnde, result.promilleMin, result.schnellerAbbau);
    curve.maximum = LineFrom(curve.trinkEnde, result.promilleMax, result.langsamerAbbau);

    // The shown hours are clock hours counted from the end hour (the minutes
    // not counted), so they stand beside the crossings, not on them.
    const auto zeitDerStunde = [&](double stunde) {
        return curve.trinkEnde - result.endeMin / kMinutenProStunde + Wrap24(stunde - result.endeStd);
    };
    if (result.promille > 0)
        curve.abgebaut =
            CurveMarker{zeitDerStunde(result.abbauStd), "abgebaut um " + FloatToStr(result.abbauStd, format) + " Uhr"};
    if (result.promille > kGrenzeHalbPromille)
        curve.fahrtuechtig = CurveMarker{zeitDerStunde(result.fahrtuechtigStd),
                                         "fahrtüchtig ab " + IntToStr(result.fahrtuechtigStd) + " Uhr"};

    curve.zeitEnde = std::max({kKuerzesteAchse, curve.trinkEnde, curve.mittel.nullZeit, curve.minimum.nullZeit,
                               curve.maximum.nullZeit, curve.abgebaut ? curve.abgebaut->zeit : 0.0});
    curve.stunden = HourTicks(StartUhrzeit(result), curve.zeitEnde);

    const double hoechster =
        std::max({kKleinsteAchse, curve.mittel.startWert, curve.minimum.startWert, curve.maximum.startWert}) *
        kKopfraum;
    const PromilleAxis achse = NiceStep(hoechster);
    const int schritte = static_cast<int>(std::ceil(hoechster / achse.schritt));
    curve.promilleEnde = schritte * achse.schritt;
    for (int i = 0; i <= schritte; ++i) {
        const double wert = i * achse.schritt;
        curve.promille.push_back({wert, FloatToStrFixed(wert, achse.nachkommastellen, format)});
    }
    for (double grenze : {kGrenzeHalbPromille, kGrenze11Promille})
        if (grenze <= curve.promilleEnde) curve.grenzen.push_back({grenze, FloatToStrFixed(grenze, 1, format) + " ‰"});
    return curve;
}

std::string ClockTextAt(const CalculationResult& result, double zeit) {
    const double minutenProTag = kStundenProTag * kMinutenProStunde;
    const double minuten = std::fmod(std::round((StartUhrzeit(result) + zeit) * kMinutenProStunde), minutenProTag);
    const auto gesamt = static_cast<std::int64_t>(minuten < 0 ? minuten + minutenProTag : minuten);
    const std::int64_t minute = gesamt % 60;
    return IntToStr(gesamt / 60) + (minute < 10 ? ":0" : ":") + IntToStr(minute);
}

}  // namespace pegelwart
