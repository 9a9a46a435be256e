#include "app/StartUp.h"

#include "drinks/Catalogues.h"
#include "drinks/ConsumedDrinks.h"
#include "form/ResultFields.h"
#include "platform/PlatformError.h"

namespace pegelwart {

void StartUp(Calculation& calculation, TRegExtension& RegExtension1, const std::vector<std::string>& programCommand) {
    FormState& form = calculation.form;
    DrinkLists& drinks = calculation.drinks;
    const FolderFile mengeGesamt = calculation.File(kMengeGesamtFile);
    const FolderFile getrunken = calculation.File(kGetrunkenFile);
    RegExtension1.Add(".pgw", programCommand);
    RegExtension1.Register();
    drinks.AlkoholInGramm = 0;
    // Both scratch files are emptied, each checked as loading it would,
    // mengegesamt.txt before the catalogues; their lines are never built.
    // One that is missing is made empty. A step that fails leaves
    // mengegesamt.txt's lines in its list, as loading it first did.
    const bool mengeGesamtHasLines = ScratchFileHasLines(mengeGesamt);
    try {
        LoadCatalogues(calculation);
        drinks.GetrunkenListe.SetCapacity(100);
        if (ScratchFileHasLines(getrunken)) EmptyScratchFileWithLines(drinks.GetrunkenListe, getrunken);
    } catch (const PlatformError&) {
        KeepLinesOf(drinks.MengeGesamtListe, mengeGesamt);
        throw;
    }
    if (mengeGesamtHasLines) EmptyScratchFileWithLines(drinks.MengeGesamtListe, mengeGesamt);
    FillChoiceBoxes(form, drinks);
    form.SetComboItemIndex(ComboId::ComboBox3, 0);
    RegisterBuiltInNumbers(drinks);
    ResetResultsWithLabels(form);
}

}  // namespace pegelwart
