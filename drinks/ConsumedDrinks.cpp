#include "drinks/ConsumedDrinks.h"

#include <filesystem>
#include <system_error>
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
    Rollback(FormState& form, Calculation& calculation)
        : window_(form),
          calculation_(calculation),
          drinks_(calculation.drinks),
          getrunken_(drinks_.GetrunkenListe),
          mengeGesamt_(drinks_.MengeGesamtListe),
          total_(drinks_.AlkoholInGramm) {
        for (int i = 0; i < form.ListBoxCount(); ++i) listBox_.push_back(form.ListBoxLine(i));
    }

    void Save(const ScratchFile& file) {
        written_.push_back(file);
        (drinks_.*file.list).SaveToFile(calculation_.File(file.name));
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
            (drinks_.*file.list).SaveToFile(calculation_.File(file.name));
        } catch (const PlatformError&) {
        }
    }

    FormState& window_;
    const Calculation& calculation_;
    DrinkLists& drinks_;
    std::vector<std::string> listBox_;
    TStringList getrunken_;
    TStringList mengeGesamt_;
    double total_;
    std::vector<ScratchFile> written_;
};

}  // namespace

void AddDrink(Calculation& calculation) {
    FormState& form = calculation.form;
    DrinkLists& drinks = calculation.drinks;
    const FormatSettings& format = calculation.format;
    const std::string drink = form.ComboItemText(ComboId::ComboBox1);
    const std::string amount = form.ComboItemText(ComboId::ComboBox2);
    // Both lookups come first: a choice without a built-in number adds nothing.
    const double perCent = StrToFloat(StrengthOfChosenDrink(form, drinks), format);
    const double millilitres = StrToFloat(MillilitresOfChosenAmount(form, drinks), format);
    const double grams = millilitres * perCent * 0.008;

    Rollback rollback(form, calculation);
    try {
        form.ListBoxAdd(drink + " - " + amount);
        drinks.MengeGesamtListe.Add(FloatToStr(millilitres, format));
        rollback.Save(kMengeGesamt);
        drinks.GetrunkenListe.Add(FloatToStr(grams, format));
        rollback.Save(kGetrunken);
        ReloadAlkoholInGramm(calculation);
    } catch (const PlatformError&) {
        rollback.Undo();
        throw;
    }
}

void RemoveDrink(Calculation& calculation) {
    FormState& form = calculation.form;
    DrinkLists& drinks = calculation.drinks;
    Rollback rollback(form, calculation);
    try {
        const int selected = form.ListBoxSelected();
        if (selected >= 0) {
            form.ListBoxDelete(selected);
            drinks.GetrunkenListe.Delete(selected);
            rollback.Save(kGetrunken);
            drinks.MengeGesamtListe.Delete(selected);
            rollback.Save(kMengeGesamt);
            form.ListBoxRepaint();
        }
        ReloadAlkoholInGramm(calculation);
    } catch (const PlatformError&) {
        rollback.Undo();
        throw;
    }
}

void ReloadAlkoholInGramm(Calculation& calculation) {
    DrinkLists& drinks = calculation.drinks;
    drinks.GetrunkenListe.LoadFromFile(calculation.File(kGetrunkenFile));
    drinks.AlkoholInGramm = 0;
    for (const std::string& grams : drinks.GetrunkenListe.Lines())
        drinks.AlkoholInGramm = CheckedResult(drinks.AlkoholInGramm + StrToFloat(grams, calculation.format));
}

void ExitProgram(UserDialogs& dialogs, Calculation& calculation) {
    FormState& form = calculation.form;
    try {
        ListeLeeren(calculation.drinks.GetrunkenListe, calculation.File(kGetrunkenFile));
    } catch (const PlatformError& error) {
        dialogs.ShowError(error.what());
    }
    form.Close();
}

void ListeLeeren(TStringList& list, const FolderFile& file) {
    list.LoadFromFile(file);
    GeladeneListeLeeren(list, file);
}

bool ScratchFileHasLines(const FolderFile& file) {
    // Only a name with nothing at it: a link that leads nowhere is no
    // missing file but a broken one, and keeps its error.
    std::error_code error;
    if (std::filesystem::symlink_status(file.path, error).type() == std::filesystem::file_type::not_found) {
        TStringList().SaveToFile(file);
        return false;
    }
    return TStringList::FileHasLines(file);
}

void EmptyScratchFileWithLines(TStringList& list, const FolderFile& file) {
    try {
        TStringList().SaveToFile(file);
    } catch (const PlatformError&) {
        KeepLinesOf(list, file);
        throw;
    }
    list.Clear();
}

void KeepLinesOf(TStringList& list, const FolderFile& file) {
    try {
        list.LoadFromFile(file);
    } catch (const PlatformError&) {
        // The error that stopped the command is the one to show.
    }
}

// Removing the entries one at a time with a rewrite after each ends in the
// same empty file, but costs the square of the entries: seconds at start-up
// after a run with thousands of drinks.
void GeladeneListeLeeren(TStringList& list, const FolderFile& file) {
    if (list.Count() > 0) TStringList().SaveToFile(file);
    list.Clear();
}

}  // namespace pegelwart
