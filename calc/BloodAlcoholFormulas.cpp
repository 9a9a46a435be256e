#include "calc/BloodAlcoholFormulas.h"

#include "platform/FloatChecks.h"

namespace pegelwart {

double KoerperwasserMannNachWatson(double alter, double groesse, double gewicht) {
    return 2.447 - 0.09516 * alter + 0.1074 * groesse + 0.3362 * gewicht;
}

double KoerperwasserFrauNachWatson(double groesse, double gewicht) {
    return 0.1069 * groesse - 2.097 + 0.2466 * gewicht;
}

double SpitzenwertNachWatson(double koerperwasser, double alkoholInGramm) {
    const double blutwasserAnteil = CheckedDivide(0.8, koerperwasser);
    return CheckedResult(blutwasserAnteil * alkoholInGramm);
}

double SpitzenwertNachWidmark(double alkoholInGramm, double widmarkFaktor, double gewicht) {
    return CheckedDivide(alkoholInGramm, widmarkFaktor * gewicht);
}

double PromilleNachAbbau(double spitzenwert, double stunden, double abbauRate) {
    const double promille = CheckedResult(spitzenwert - stunden * abbauRate);
    return promille > 0 ? promille : 0;
}

}  // namespace pegelwart
