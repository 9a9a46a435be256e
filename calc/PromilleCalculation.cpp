#include "calc/PromilleCalculation.h"

#include "calc/BloodAlcoholFormulas.h"
#include "drinks/ConsumedDrinks.h"
#include "platform/NumberText.h"

namespace pegelwart {

namespace {

constexpr double kWidmarkFaktorMann = 0.73;
constexpr double kWidmarkFaktorFrau = 0.66;
// Stands in for a weight of 0, which would divide by zero.
constexpr double kErsatzGewicht = 0.00001;

// The first selected pair in the order Watson man, Watson woman, Widmark
// man, Widmark woman; nothing unless both a method and a sex are checked.
std::optional<PromilleWerte> SelectedMethode(const FormState& form) {
    const bool watson = form.RadioChecked(RadioId::RadioButton5);
    const bool widmark = form.RadioChecked(RadioId::RadioButton6);
    const bool mann = form.RadioChecked(RadioId::RadioButton3);
    const bool frau = form.RadioChecked(RadioId::RadioButton4);
    if (!(watson || widmark) || !(mann || frau)) return std::nullopt;
    PromilleWerte werte;
    werte.methode = watson ? Methode::Watson : Methode::Widmark;
    werte.geschlecht = mann ? Geschlecht::Maennlich : Geschlecht::Weiblich;
    return werte;
}

double Spitzenwert(PromilleWerte& werte, double alkoholInGramm, CalcValues& values) {
    const bool mann = werte.geschlecht == Geschlecht::Maennlich;
    if (werte.methode == Methode::Watson) {
        double& koerperwasser = mann ? values.KoerperwasserMann : values.KoerperwasserFrau;
        koerperwasser = mann ? KoerperwasserMannNachWatson(values.Alter, values.Groesse, values.Gewicht)
                             : KoerperwasserFrauNachWatson(values.Groesse, values.Gewicht);
        werte.koerperwasser = koerperwasser;
        return SpitzenwertNachWatson(koerperwasser, alkoholInGramm);
    }
    if (values.Gewicht == 0) values.Gewicht = kErsatzGewicht;
    return SpitzenwertNachWidmark(alkoholInGramm, mann ? kWidmarkFaktorMann : kWidmarkFaktorFrau, values.Gewicht);
}

double& StoredPromille(Methode methode, CalcValues& values) {
    return methode == Methode::Watson ? values.PromilleWatson : values.PromilleWidmark;
}

}  // namespace

void SumAlkoholInGramm(FormState& form, Calculation& calculation) {
    ReloadAlkoholInGramm(calculation);
    form.SetEditText(EditId::Edit1, FloatToStr(calculation.drinks.AlkoholInGramm, calculation.format));
}

std::optional<PromilleWerte> CalculatePromille(FormState& form, Calculation& calculation) {
    std::optional<PromilleWerte> werte = SelectedMethode(form);
    if (!werte) return std::nullopt;
    CalcValues& values = calculation.values;
    const FormatSettings& format = calculation.format;

    werte->spitzenwert = Spitzenwert(*werte, calculation.drinks.AlkoholInGramm, values);
    const double abbauStunden = values.Trinkdauer + values.MagenFaktor;
    werte->promille = PromilleNachAbbau(werte->spitzenwert, abbauStunden, kMittlererAbbau);
    StoredPromille(werte->methode, values) = werte->promille;
    form.SetEditText(EditId::Edit11, FloatToStr(werte->promille, format));

    werte->promilleMax = PromilleNachAbbau(werte->spitzenwert, abbauStunden, kLangsamerAbbau);
    werte->promilleMin = PromilleNachAbbau(werte->spitzenwert, abbauStunden, kSchnellerAbbau);
    form.SetEditText(EditId::Edit13, FloatToStr(werte->promilleMax, format));
    form.SetEditText(EditId::Edit12, FloatToStr(werte->promilleMin, format));
    return werte;
}

}  // namespace pegelwart
