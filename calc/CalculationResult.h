#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pegelwart {

enum class Method { Watson, Widmark };

// Why no result stands, for a window that says so.
enum class NoResultReason {
    NotYetCalculated,     // nothing calculated in this run
    NewDocument,          // "Neu", not calculated since
    OpenedDocument,       // a document opened, not calculated since
    CalculationGaveNone,  // the last "berechnen" ended without a result
};
enum class Geschlecht { Maennlich, Weiblich };

// One consumed drink as the calculation counted it.
struct ResultDrink {
    std::string line;  // the list line, e.g. "Bier (5 %) - 0,5 l (500 ml)"
    double millilitres = 0;
    double grams = 0;

    bool operator==(const ResultDrink&) const = default;
};

// What the last "berechnen" computed and everything it was computed from, as
// plain numbers: a second window or a report draws from this value only, never
// from the main window's fields. `stands` is false while no result is shown:
// before the first click, after New and Open, and after a click that ran no
// method or ended in a reset or an error; every other member is then 0 or
// empty, but for the reason why.
struct CalculationResult {
    bool stands = false;
    NoResultReason whyNone = NoResultReason::NotYetCalculated;

    Method method = Method::Watson;
    Geschlecht geschlecht = Geschlecht::Maennlich;
    double groesse = 0;  // cm
    double gewicht = 0;  // kg (Widmark's stand-in for 0 included)
    double alter = 0;    // years

    // Drinking start and end as the calculation used them; an end before the
    // start lies on the next day.
    double beginnStd = 0;
    double beginnMin = 0;
    double endeStd = 0;
    double endeMin = 0;
    double trinkdauer = 0;  // hours

    double magenFaktor = 0;     // hours added to the elimination period
    int magenInhaltIndex = -1;  // 0 "leerer Magen" … 4 "grosse Mahlzeit"; -1 none chosen
    std::string magenInhalt;    // the chosen entry's text

    double alkoholInGramm = 0;
    std::vector<ResultDrink> getraenke;

    std::optional<double> bodyWater;   // litres; Watson only
    double spitzenwert = 0;            // per mille before any elimination
    double promille = 0;               // "Promille", after the mean elimination
    double promilleMin = 0;            // after the fast elimination
    double promilleMax = 0;            // after the slow elimination
    double abbauStd = 0;               // clock hour as shown ("0" when nothing is left)
    std::int32_t fahrtuechtigStd = 0;  // clock hour as shown; 0 up to 0.5 per mille

    // Per mille an hour.
    double meanElimination = 0;
    double slowElimination = 0;
    double fastElimination = 0;

    bool operator==(const CalculationResult&) const = default;
};

inline CalculationResult NoResult(NoResultReason why) {
    CalculationResult result;
    result.whyNone = why;
    return result;
}

}  // namespace pegelwart
