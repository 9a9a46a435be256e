/*
 * Blood alcohol formulas after Watson and Widmark, whose divisions and results go through the
 * float checks.
 */
#include "calc/BloodAlcoholFormulas.h"

#include "platform/FloatChecks.h"

namespace pegelwart {

double WatsonKoerperwasserMann(double alter, double groesse, double gewicht) {
    return 2.447 - 0.09516 * alter + 0.1074 * groesse + 0.3362 * gewicht;
}

double WatsonKoerperwasserFrau(double groesse, double gewicht) { return 0.1069 * groesse - 2.097 + 0.2466 * gewicht; }

double WatsonSpitzenwert(double bodyWater, double alkoholInGramm) {
    // Example: 45.8202 litres give about 0.01746 per mille for each gram.
    const double bloodWaterShare = CheckedDivide(0.8, bodyWater);
    return CheckedResult(bloodWaterShare * alkoholInGramm);
}

double WidmarkSpitzenwert(double alkoholInGramm, double widmarkFactor, double gewicht) {
    return CheckedDivide(alkoholInGramm, widmarkFactor * gewicht);
}

// Example: 0.3 per mille after 3 hours at 0.15 gives -0.15, returned as 0.
double PromilleAfterElimination(double spitzenwert, double hours, double eliminationRate) {
    const double promille = CheckedResult(spitzenwert - hours * eliminationRate);
    return promille > 0 ? promille : 0;
}

}  // namespace pegelwart
