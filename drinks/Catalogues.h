#pragma once

#include <string>

#include "calc/Calculation.h"
#include "form/FormState.h"

namespace pegelwart {

// The drink and amount catalogues. The i-th line of getraenke.txt or menge.txt
// (from 0) gets the i-th built-in strength or millilitres, whatever its text
// says: position 3 of the drinks is 18 per cent, position 6 of the amounts
// 330 ml.

// Replaces GetraenkeListe by the lines of getraenke.txt, then MengeListe by
// those of menge.txt. A file above 1 MiB or with a line longer than 1,000
// characters counts as one that cannot be opened.
void LoadCatalogues(Calculation& calculation);

// ComboBox1 and ComboBox2 get copies of the catalogue lines and item 0 of each
// is selected. Runs before RegisterBuiltInNumbers so that no pair becomes a
// choice.
void FillChoiceBoxes(FormState& form, const DrinkLists& drinks);

// Sets the pairs "0=5" to "11=55" in GetraenkeListe and "0=10" to "14=5000"
// in MengeListe, in ascending order of position.
void RegisterBuiltInNumbers(DrinkLists& drinks);

// The built-in number of the chosen drink or amount as text; empty when no
// pair carries the box's ItemIndex (no selection gives "-1", a line beyond
// the table has no pair).
std::string StrengthOfChosenDrink(const FormState& form, const DrinkLists& drinks);
std::string MillilitresOfChosenAmount(const FormState& form, const DrinkLists& drinks);

}  // namespace pegelwart
