#pragma once

#include <cstdint>

#include "calc/BloodAlcoholFormulas.h"
#include "calc/CalculationResult.h"

namespace pegelwart::test {

// Drinking times of a hand-made result.
struct ResultTimes {
    double beginnStd = 20;
    double beginnMin = 0;
    double endeStd = 23;
    double endeMin = 0;
    double trinkdauer = 3;
};

// A standing result as "berechnen" hands it on for the man of the published
// examples (180 cm, 80 kg, 30 years, Watson, leerer Magen, Likör / 20 % -
// 0,5 l with 80 g), with another peak, other times and the result hours the
// window shows for them.
inline CalculationResult ResultFrom(double spitzenwert, double abbauStd, std::int32_t fahrtuechtigStd,
                                    ResultTimes times = {}) {
    CalculationResult result;
    result.stands = true;
    result.groesse = 180;
    result.gewicht = 80;
    result.alter = 30;
    result.beginnStd = times.beginnStd;
    result.beginnMin = times.beginnMin;
    result.endeStd = times.endeStd;
    result.endeMin = times.endeMin;
    result.trinkdauer = times.trinkdauer;
    result.magenFaktor = 0.5;
    result.magenInhaltIndex = 0;
    result.magenInhalt = "leerer Magen";
    result.alkoholInGramm = 80;
    result.getraenke = {{"Likör / 20 % - 0,5 l", 500, 80}};
    result.spitzenwert = spitzenwert;
    const double abbauStunden = times.trinkdauer + result.magenFaktor;
    result.promille = PromilleAfterElimination(spitzenwert, abbauStunden, kMeanEliminationRate);
    result.promilleMin = PromilleAfterElimination(spitzenwert, abbauStunden, kFastEliminationRate);
    result.promilleMax = PromilleAfterElimination(spitzenwert, abbauStunden, kSlowEliminationRate);
    result.abbauStd = abbauStd;
    result.fahrtuechtigStd = fahrtuechtigStd;
    result.meanElimination = kMeanEliminationRate;
    result.slowElimination = kSlowEliminationRate;
    result.fastElimination = kFastEliminationRate;
    return result;
}

// The worked example: 20:00 to 23:00, 0,871763872702432 ‰, fit to drive from
// 2 o'clock, eliminated at 5.
inline CalculationResult WorkedExample() {
    CalculationResult result = ResultFrom(1.3967638727024325, 5, 2);
    result.bodyWater = 45.8202;
    return result;
}

}  // namespace pegelwart::test
