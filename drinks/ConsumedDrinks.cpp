#include "drinks/ConsumedDrinks.h"

#include <vector>

#include "drinks/Catalogues.h"
#include "platform/FloatChecks.h"
#include "platform/NumberText.h"
#include "platform/PlatformError.h"

namespace pegelwart {

namespace {

struct ScratchFile {
    TStringList DrinkLists::*list;
    const char* name;
};
constexpr ScratchFile kGetrunken{&DrinkLists::GetrunkenListe, kGetrunkenFile};
constexpr ScratchFile kMengeGesamt{&DrinkLists::MengeGesamtListe, kMengeGesamtFile};

// A command that fails half-way puts ListBox1, both scratch lists, the files
// it wrote and the total back, so that line i of each still belongs to the
// same drink.
class Rollback {
public:
    Rollback(MainWindowAccess& window, DrinkLists& drinks)
        : window_(window),
          drinks_(drinks),
          getrunken_(drinks.GetrunkenListe),
          mengeGesamt_(drinks.MengeGesamtListe),
          total_(drinks.AlkoholInGramm) {
        for (int i = 0; i < window.ListBoxCount(); ++i) listBox_.push_back(window.ListBoxLine(i));
    }

    void Save(const ScratchFile& file) {
        written_.push_back(file);
        (drinks_.*file.list).SaveToFile(file.name);
    }

    void Undo() {
        window_.ListBoxClear();
        for (const std::string& line : listBox_) window_.ListBoxAdd(line);
        drinks_.GetrunkenListe = getrunken_;
        drinks_.MengeGesamtListe = mengeGesamt_;
        drinks_.AlkoholInGramm = total_;
        for (const ScratchFile& file : written_) RewriteQuietly(file);
    }

private:
    // The error that ended the command is the one to show; the file that
    // failed to be written usually fails again here.
    void RewriteQuietly(const ScratchFile& file) const {
        try {
            (drinks_.*file.list).SaveToFile(file.name);
        } catch (const PlatformError&) {
        }
    }

    MainWindowAccess& window_;
    DrinkLists& drinks_;
    std::vector<std::string> listBox_;
    TStringList getrunken_;
    TStringList mengeGesamt_;
    double total_;
    std::vector<ScratchFile> written_;
};

}  // namespace

void Button1Click(MainWindowAccess& window, DrinkLists& drinks, const FormatSettings& format) {
    const std::string drink = window.ComboItemText(ComboId::ComboBox1);
    const std::string amount = window.ComboItemText(ComboId::ComboBox2);
    // Both lookups come first: a choice without a built-in number adds nothing.
    const double perCent = StrToFloat(StrengthOfChosenDrink(window, drinks), format);
    const double millilitres = StrToFloat(MillilitresOfChosenAmount(window, drinks), format);
    const double grams = millilitres * perCent * 0.008;

    Rollback rollback(window, drinks);
    try {
        window.ListBoxAdd(drink + " - " + amount);
        drinks.MengeGesamtListe.Add(FloatToStr(millilitres, format));
        rollback.Save(kMengeGesamt);
        drinks.GetrunkenListe.Add(FloatToStr(grams, format));
        rollback.Save(kGetrunken);
        ReloadAlkoholInGramm(drinks, format);
    } catch (const PlatformError&) {
        rollback.Undo();
        throw;
    }
}

void Button3Click(MainWindowAccess& window, DrinkLists& drinks, const FormatSettings& format) {
    Rollback rollback(window, drinks);
    try {
        const int selected = window.ListBoxSelected();
        if (selected >= 0) {
            window.ListBoxDelete(selected);
            drinks.GetrunkenListe.Delete(selected);
            rollback.Save(kGetrunken);
            drinks.MengeGesamtListe.Delete(selected);
            rollback.Save(kMengeGesamt);
            window.ListBoxRepaint();
        }
        ReloadAlkoholInGramm(drinks, format);
    } catch (const PlatformError&) {
        rollback.Undo();
        throw;
    }
}

void ReloadAlkoholInGramm(DrinkLists& drinks, const FormatSettings& format) {
    drinks.GetrunkenListe.LoadFromFile(kGetrunkenFile);
    drinks.AlkoholInGramm = 0;
    for (const std::string& grams : drinks.GetrunkenListe.Lines())
        drinks.AlkoholInGramm = CheckedResult(drinks.AlkoholInGramm + StrToFloat(grams, format));
}

void Exit1Click(MainWindowAccess& window, DrinkLists& drinks) {
    ListeLeeren(drinks.GetrunkenListe, kGetrunkenFile);
    window.Close();
}

void ListeLeeren(TStringList& list, const std::string& fileName) {
    list.LoadFromFile(fileName);
    GeladeneListeLeeren(list, fileName);
}

// Removing the entries one at a time with a rewrite after each ends in the
// same empty file, but costs the square of the entries: seconds at start-up
// after a run with thousands of drinks.
void GeladeneListeLeeren(TStringList& list, const std::string& fileName) {
    if (list.Count() > 0) TStringList().SaveToFile(fileName);
    list.Clear();
}

}  // namespace pegelwart
