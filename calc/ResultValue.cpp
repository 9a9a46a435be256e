/*
 * Assembles a CalculationResult value from three sources: the method and per mille values just
 * computed, the module values of the calculation, and the form's stomach combo box and drink
 * record. The drink list is rebuilt entry by entry. Each scratch number is read leniently, so a
 * missing or malformed entry becomes 0 and never throws.
 */
#include "calc/ResultValue.h"

#include "calc/BloodAlcoholFormulas.h"
#include "platform/NumberText.h"
#include "platform/PlatformError.h"

namespace pegelwart {

namespace {

double NumberOrZero(const DrinkRecord& drinks, DrinkPart part, int index, const FormatSettings& format) {
    // Entries beyond a part's own count read as 0, so parts of unequal length still give one drink
    // per entry.
    if (index >= drinks.Count(part)) return 0;
    try {
        return StrToFloat(drinks.At(part, index), format);
    } catch (const PlatformError&) {
        return 0;
    }
}

std::vector<ResultDrink> Getraenke(const FormState& form, const Calculation& calculation) {
    const DrinkRecord& drinks = form.Drinks();
    std::vector<ResultDrink> getraenke;
    getraenke.reserve(static_cast<std::size_t>(drinks.Entries()));
    // One drink per entry. A missing list-box line becomes an empty text, and millilitres and
    // grams both go through NumberOrZero.
    for (int i = 0; i < drinks.Entries(); ++i)
        getraenke.push_back({i < drinks.Count(DrinkPart::Line) ? drinks.At(DrinkPart::Line, i) : std::string(),
                             NumberOrZero(drinks, DrinkPart::Millilitres, i, calculation.format),
                             NumberOrZero(drinks, DrinkPart::Grams, i, calculation.format)});
    return getraenke;
}

}  // namespace

CalculationResult ResultValue(const FormState& form, const Calculation& calculation, const PerMilleValues& computed) {
    const CalcValues& values = calculation.values;
    CalculationResult result;
    result.stands = true;
    result.method = computed.method;
    result.geschlecht = computed.geschlecht;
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
    result.bodyWater = computed.bodyWater;
    result.spitzenwert = computed.spitzenwert;
    result.promille = computed.promille;
    result.promilleMin = computed.promilleMin;
    result.promilleMax = computed.promilleMax;
    // Edit16 shows "0" when nothing is left to eliminate.
    result.abbauStd = computed.promille > 0 ? values.AbbauStd : 0;
    result.fahrtuechtigStd = values.FahrtuechtigStd;
    // The three fixed elimination rates are stored in the result next to the values, so a reader
    // of the result needs no other source for them.
    result.meanElimination = kMeanEliminationRate;
    result.slowElimination = kSlowEliminationRate;
    result.fastElimination = kFastEliminationRate;
    return result;
}

}  // namespace pegelwart
