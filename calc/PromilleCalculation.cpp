#include "calc/PromilleCalculation.h"

#include "calc/BloodAlcoholFormulas.h"
#include "drinks/ConsumedDrinks.h"
#include "platform/NumberText.h"

namespace pegelwart {

namespace {

// Widmark's distribution factors by sex.
constexpr double kWidmarkFactorMan = 0.73;
constexpr double kWidmarkFactorWoman = 0.66;
// Stands in for a weight of 0, which would divide by zero.
constexpr double kStandInWeight = 0.00001;

// The first selected pair in the order Watson man, Watson woman, Widmark
// man, Widmark woman; nothing unless both a method and a sex are checked.
std::optional<PerMilleValues> SelectedMethod(const FormState& form) {
    const bool watson = form.RadioChecked(RadioId::RadioButton5);
    const bool widmark = form.RadioChecked(RadioId::RadioButton6);
    const bool man = form.RadioChecked(RadioId::RadioButton3);
    const bool woman = form.RadioChecked(RadioId::RadioButton4);
    // Watson without a checked sex, or a sex without a method, gives nothing and leaves every
    // field as it was.
    if (!(watson || widmark) || !(man || woman)) return std::nullopt;
    PerMilleValues computed;
    // Watson wins when both methods are checked, man when both sexes are.
    computed.method = watson ? Method::Watson : Method::Widmark;
    computed.geschlecht = man ? Geschlecht::Maennlich : Geschlecht::Weiblich;
    return computed;
}

double Spitzenwert(PerMilleValues& computed, double alkoholInGramm, CalcValues& values) {
    const bool man = computed.geschlecht == Geschlecht::Maennlich;
    if (computed.method == Method::Watson) {
        // Only the selected sex's body water is overwritten; the other keeps its earlier value.
        double& bodyWater = man ? values.KoerperwasserMann : values.KoerperwasserFrau;
        // The man's formula uses the age, the woman's does not.
        bodyWater = man ? WatsonKoerperwasserMann(values.Alter, values.Groesse, values.Gewicht)
                        : WatsonKoerperwasserFrau(values.Groesse, values.Gewicht);
        computed.bodyWater = bodyWater;
        return WatsonSpitzenwert(bodyWater, alkoholInGramm);
    }
    if (values.Gewicht == 0) values.Gewicht = kStandInWeight;
    return WidmarkSpitzenwert(alkoholInGramm, man ? kWidmarkFactorMan : kWidmarkFactorWoman, values.Gewicht);
}

double& StoredPromille(Method method, CalcValues& values) {
    return method == Method::Watson ? values.PromilleWatson : values.PromilleWidmark;
}

}  // namespace

void SumAlkoholInGramm(FormState& form, Calculation& calculation) {
    ReloadAlkoholInGramm(calculation);
    form.SetEditText(EditId::Edit1, FloatToStr(calculation.drinks.AlkoholInGramm, calculation.format));
}

std::optional<PerMilleValues> CalculatePromille(FormState& form, Calculation& calculation) {
    std::optional<PerMilleValues> computed = SelectedMethod(form);
    if (!computed) return std::nullopt;
    CalcValues& values = calculation.values;
    const FormatSettings& format = calculation.format;

    computed->spitzenwert = Spitzenwert(*computed, calculation.drinks.AlkoholInGramm, values);
    // For example, 3 hours of drinking on an empty stomach give 3 + 0.5 = 3.5 hours of
    // elimination.
    const double abbauStunden = values.Trinkdauer + values.MagenFaktor;
    computed->promille = PromilleAfterElimination(computed->spitzenwert, abbauStunden, kMeanEliminationRate);
    // Stored before it is shown, so CheckMaximum judges this click's value.
    StoredPromille(computed->method, values) = computed->promille;
    form.SetEditText(EditId::Edit11, FloatToStr(computed->promille, format));

    // The slow rate removes the least, so it gives the maximum and the fast rate gives the
    // minimum.
    computed->promilleMax = PromilleAfterElimination(computed->spitzenwert, abbauStunden, kSlowEliminationRate);
    computed->promilleMin = PromilleAfterElimination(computed->spitzenwert, abbauStunden, kFastEliminationRate);
    form.SetEditText(EditId::Edit13, FloatToStr(computed->promilleMax, format));
    form.SetEditText(EditId::Edit12, FloatToStr(computed->promilleMin, format));
    return computed;
}

}  // namespace pegelwart
