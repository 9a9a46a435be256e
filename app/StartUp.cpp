#include "app/StartUp.h"

#include "drinks/Catalogues.h"
#include "drinks/ConsumedDrinks.h"
#include "form/ResultFields.h"
#include "platform/PlatformError.h"

namespace pegelwart {

void StartUp(Calculation& calculation, TRegExtension& RegExtension1, const std::vector<std::string>& programCommand) {
    FormState& form = calculation.form;
    DrinkLists& drinks = calculation.drinks;
    RegExtension1.Add(".pgw", programCommand);
    RegExtension1.Register();
    drinks.AlkoholInGramm = 0;
    // Both scratch files are emptied, each checked as loading it would,
    // mengegesamt.txt before the catalogues; their lines are never built.
    // One that is missing is made empty. A step that fails leaves
    // mengegesamt.txt's lines in its list, as loading it first did.
    const bool mengeGesamtHasLines = ScratchFileHasLines(calculation.File(kMengeGesamt.name));
    try {
        LoadCatalogues(calculation);
        form.ReserveDrinks(100);
        if (ScratchFileHasLines(calculation.File(kGetrunken.name))) EmptyScratchFileWithLines(calculation, kGetrunken);
    } catch (const PlatformError&) {
        KeepLinesOf(calculation, kMengeGesamt);
        throw;
    }
    if (mengeGesamtHasLines) EmptyScratchFileWithLines(calculation, kMengeGesamt);
    FillChoiceBoxes(form, drinks);
    form.SetComboItemIndex(ComboId::ComboBox3, 0);
    RegisterBuiltInNumbers(drinks);
    ResetResultsWithLabels(form);
}

}  // namespace pegelwart
