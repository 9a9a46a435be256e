#include "drinks/Catalogues.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/NumberText.h"

namespace pegelwart {

namespace {

constexpr std::array<int, 12> kStrengthPerCent{5, 10, 10, 18, 20, 30, 32, 33, 35, 40, 50, 55};
constexpr std::array<int, 15> kAmountMillilitres{10,  20,  40,   100,  200,  300,  330, 400,
                                                 500, 700, 1000, 2000, 3000, 4000, 5000};

// A catalogue is a few dozen short lines. Beyond these bounds a file is no
// catalogue and is refused like one that cannot be read: a 10 MB line froze
// the drink box for seconds, and the box cuts lines of 32,768 characters.
constexpr std::uintmax_t kMaxCatalogueBytes = 1024 * 1024;
constexpr std::size_t kMaxCatalogueLineChars = 1000;

void SetPositionPairs(TStringList& list, std::span<const int> numbers) {
    for (std::size_t position = 0; position < numbers.size(); ++position)
        list.SetValue(IntToStr(static_cast<std::int64_t>(position)), IntToStr(numbers[position]));
}

std::string NumberOfChoice(const FormState& form, ComboId combo, const TStringList& list) {
    return list.Value(IntToStr(form.ComboItemIndex(combo)));
}

}  // namespace

void LoadCatalogues(Calculation& calculation) {
    DrinkLists& drinks = calculation.drinks;
    drinks.GetraenkeListe.LoadFromFile(calculation.File(kGetraenkeFile), kMaxCatalogueBytes, kMaxCatalogueLineChars);
    drinks.MengeListe.LoadFromFile(calculation.File(kMengeFile), kMaxCatalogueBytes, kMaxCatalogueLineChars);
}

void FillChoiceBoxes(FormState& form, const DrinkLists& drinks) {
    form.SetComboItems(ComboId::ComboBox1, drinks.GetraenkeListe.Lines());
    form.SetComboItems(ComboId::ComboBox2, drinks.MengeListe.Lines());
    form.SetComboItemIndex(ComboId::ComboBox1, 0);
    form.SetComboItemIndex(ComboId::ComboBox2, 0);
}

void RegisterBuiltInNumbers(DrinkLists& drinks) {
    SetPositionPairs(drinks.GetraenkeListe, kStrengthPerCent);
    SetPositionPairs(drinks.MengeListe, kAmountMillilitres);
}

std::string StrengthOfChosenDrink(const FormState& form, const DrinkLists& drinks) {
    return NumberOfChoice(form, ComboId::ComboBox1, drinks.GetraenkeListe);
}

std::string MillilitresOfChosenAmount(const FormState& form, const DrinkLists& drinks) {
    return NumberOfChoice(form, ComboId::ComboBox2, drinks.MengeListe);
}

}  // namespace pegelwart
