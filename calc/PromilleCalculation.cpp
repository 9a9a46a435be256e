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

enum class Methode { WatsonMann, WatsonFrau, WidmarkMann, WidmarkFrau };

std::optional<Methode> SelectedMethode(const MainWindowAccess& window) {
    const bool watson = window.RadioChecked(RadioId::RadioButton5);
    const bool widmark = window.RadioChecked(RadioId::RadioButton6);
    const bool mann = window.RadioChecked(RadioId::RadioButton3);
    const bool frau = window.RadioChecked(RadioId::RadioButton4);
    if (watson && mann) return Methode::WatsonMann;
    if (watson && frau) return Methode::WatsonFrau;
    if (widmark && mann) return Methode::WidmarkMann;
    if (widmark && frau) return Methode::WidmarkFrau;
    return std::nullopt;
}

double Spitzenwert(Methode methode, double alkoholInGramm, CalcValues& values) {
    switch (methode) {
        case Methode::WatsonMann:
            values.KoerperwasserMann = KoerperwasserMannNachWatson(values.Alter, values.Groesse, values.Gewicht);
            return SpitzenwertNachWatson(values.KoerperwasserMann, alkoholInGramm);
        case Methode::WatsonFrau:
            values.KoerperwasserFrau = KoerperwasserFrauNachWatson(values.Groesse, values.Gewicht);
            return SpitzenwertNachWatson(values.KoerperwasserFrau, alkoholInGramm);
        case Methode::WidmarkMann:
        case Methode::WidmarkFrau:
            if (values.Gewicht == 0) values.Gewicht = kErsatzGewicht;
            return SpitzenwertNachWidmark(alkoholInGramm,
                                          methode == Methode::WidmarkMann ? kWidmarkFaktorMann : kWidmarkFaktorFrau,
                                          values.Gewicht);
    }
    return 0;
}

double& StoredPromille(Methode methode, CalcValues& values) {
    const bool watson = methode == Methode::WatsonMann || methode == Methode::WatsonFrau;
    return watson ? values.PromilleWatson : values.PromilleWidmark;
}

}  // namespace

void SumAlkoholInGramm(MainWindowAccess& window, DrinkLists& drinks, const FormatSettings& format) {
    ReloadAlkoholInGramm(drinks, format);
    window.SetEditText(EditId::Edit1, FloatToStr(drinks.AlkoholInGramm, format));
}

std::optional<double> CalculatePromille(MainWindowAccess& window, double alkoholInGramm, CalcValues& values,
                                        const FormatSettings& format) {
    const std::optional<Methode> methode = SelectedMethode(window);
    if (!methode) return std::nullopt;

    const double spitzenwert = Spitzenwert(*methode, alkoholInGramm, values);
    const double abbauStunden = values.Trinkdauer + values.MagenFaktor;
    const double promille = PromilleNachAbbau(spitzenwert, abbauStunden, kMittlererAbbau);
    StoredPromille(*methode, values) = promille;
    window.SetEditText(EditId::Edit11, FloatToStr(promille, format));

    const double promilleMax = PromilleNachAbbau(spitzenwert, abbauStunden, kLangsamerAbbau);
    const double promilleMin = PromilleNachAbbau(spitzenwert, abbauStunden, kSchnellerAbbau);
    window.SetEditText(EditId::Edit13, FloatToStr(promilleMax, format));
    window.SetEditText(EditId::Edit12, FloatToStr(promilleMin, format));
    return promille;
}

}  // namespace pegelwart
