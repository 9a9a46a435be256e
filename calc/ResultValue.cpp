#include "calc/ResultValue.h"

#include <algorithm>

#include "calc/BloodAlcoholFormulas.h"
#include "platform/NumberText.h"
#include "platform/PlatformError.h"

namespace pegelwart {

namespace {

double NumberOrZero(const TStringList& list, int index, const FormatSettings& format) {
    if (index >= list.Count()) return 0;
    try {
        return StrToFloat(list.Strings(index), format);
    } catch (const PlatformError&) {
        return 0;
    }
}

std::vector<GetrunkenesGetraenk> Getraenke(const FormState& form, const Calculation& calculation) {
    const DrinkLists& drinks = calculation.drinks;
    const int count = std::max({form.ListBoxCount(), drinks.GetrunkenListe.Count(), drinks.MengeGesamtListe.Count()});
    std::vector<GetrunkenesGetraenk> getraenke;
    getraenke.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        getraenke.push_back({i < form.ListBoxCount() ? form.ListBoxLine(i) : std::string(),
                             NumberOrZero(drinks.MengeGesamtListe, i, calculation.format),
                             NumberOrZero(drinks.GetrunkenListe, i, calculation.format)});
    return getraenke;
}

}  // namespace

CalculationResult ResultValue(const FormState& form, const Calculation& calculation, const PromilleWerte& werte) {
    const CalcValues& values = calculation.values;
    CalculationResult result;
    result.stands = true;
    result.methode = werte.methode;
    result.geschlecht = werte.geschlecht;
    result.groesse = values.Groesse;
    result.gewicht = values.Gewicht;
    result.alter = values.Alter;
    result.beginnStd = values.BeginnStd;
    result.beginnMin = values.BeginnMin;
    result.endeStd = values.EndeStd;
    result.endeMin = values.EndeMin;
    result.trinkdauer = values.Trinkdauer;
    result.magenFaktor = values.MagenFaktor;
    result.magenInhaltIndex = form.ComboItemIndex(ComboId::ComboBox3);
    result.magenInhalt = form.ComboItemText(ComboId::ComboBox3);
    result.alkoholInGramm = calculation.drinks.AlkoholInGramm;
    result.getraenke = Getraenke(form, calculation);
    result.koerperwasser = werte.koerperwasser;
    result.spitzenwert = werte.spitzenwert;
    result.promille = werte.promille;
    result.promilleMin = werte.promilleMin;
    result.promilleMax = werte.promilleMax;
    // Edit16 shows "0" when nothing is left to eliminate.
    result.abbauStd = werte.promille > 0 ? values.AbbauStd : 0;
    result.fahrtuechtigStd = values.FahrtuechtigStd;
    result.mittlererAbbau = kMittlererAbbau;
    result.langsamerAbbau = kLangsamerAbbau;
    result.schnellerAbbau = kSchnellerAbbau;
    return result;
}

}  // namespace pegelwart
