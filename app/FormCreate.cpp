/*
 * Readies the main window's drinks and choice boxes once at creation: ties .pgw to the program
 * command, loads mengegesamt's file and then the catalogues, empties both scratch lists and their
 * files, fills the choice boxes and writes "0" into the entry and result fields.
 */
#include "app/FormCreate.h"

#include "drinks/Catalogues.h"
#include "drinks/ConsumedDrinks.h"

namespace pegelwart {

void FormCreate(MainWindowAccess& window, DrinkLists& drinks, TRegExtension& RegExtension1,
                const std::vector<std::string>& programCommand) {
    RegExtension1.Add(".pgw", programCommand);
    RegExtension1.Register();
    // The alcohol total is zeroed before any list is loaded.
    drinks.AlkoholInGramm = 0;
    drinks.MengeGesamtListe.LoadFromFile(kMengeGesamtFile);
    LoadCatalogues(drinks);
    drinks.GetrunkenListe.SetCapacity(100);
    ListeLeeren(drinks.GetrunkenListe, kGetrunkenFile);
    // Its file was loaded above, before the catalogues.
    GeladeneListeLeeren(drinks.MengeGesamtListe, kMengeGesamtFile);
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
