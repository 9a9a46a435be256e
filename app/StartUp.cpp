#include "app/StartUp.h"

#include "drinks/Catalogues.h"
#include "drinks/ConsumedDrinks.h"

namespace pegelwart {

void StartUp(MainWindowAccess& window, Calculation& calculation, TRegExtension& RegExtension1,
             const std::vector<std::string>& programCommand) {
    DrinkLists& drinks = calculation.drinks;
    const FolderFile mengeGesamt = calculation.File(kMengeGesamtFile);
    RegExtension1.Add(".pgw", programCommand);
    RegExtension1.Register();
    drinks.AlkoholInGramm = 0;
    drinks.MengeGesamtListe.LoadFromFile(mengeGesamt);
    LoadCatalogues(calculation);
    drinks.GetrunkenListe.SetCapacity(100);
    ListeLeeren(drinks.GetrunkenListe, calculation.File(kGetrunkenFile));
    // Its file was loaded above, before the catalogues.
    GeladeneListeLeeren(drinks.MengeGesamtListe, mengeGesamt);
    FillChoiceBoxes(window, drinks);
    window.SetComboItemIndex(ComboId::ComboBox3, 0);
    RegisterBuiltInNumbers(drinks);
    window.SetEditText(EditId::Edit1, "0");
    window.SetLabelVisible(LabelId::Label18, false);
    window.SetLabelVisible(LabelId::Label23, false);
    for (EditId result : {EditId::Edit11, EditId::Edit12, EditId::Edit13, EditId::Edit16})
        window.SetEditText(result, "0");
}

}  // namespace pegelwart
