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

// A command that fails half-way puts the drinks, the files it wrote and the
// total back, so that position i of each part still belongs to the same drink.
class DrinksChange {
public:
    explicit DrinksChange(Calculation& calculation)
        : calculation_(calculation), before_(calculation.form.Drinks()), total_(calculation.drinks.AlkoholInGramm) {}

    void Save(const ScratchFile& file) {
        written_.push_back(file);
        SaveScratchFile(calculation_, file);
    }

    void Undo() {
        calculation_.form.SetDrinks(before_);
        calculation_.drinks.AlkoholInGramm = total_;
        for (const ScratchFile& file : written_) RewriteQuietly(file);
    }

private:
    // The error that ended the command is the one to show; the file that
    // failed to be written usually fails again here.
    void RewriteQuietly(const ScratchFile& file) const {
        try {
            SaveScratchFile(calculation_, file);
        } catch (const PlatformError&) {
        }
    }

    Calculation& calculation_;
    DrinkRecord before_;
    double total_;
    std::vector<ScratchFile> written_;
};

}  // namespace

void AddDrink(Calculation& calculation) {
    FormState& form = calculation.form;
    const FormatSettings& format = calculation.format;
    std::string line = form.ComboItemText(ComboId::ComboBox1) + " - " + form.ComboItemText(ComboId::ComboBox2);
    // Both lookups come first: a choice without a built-in number adds nothing.
    const double perCent = StrToFloat(StrengthOfChosenDrink(form, calculation.drinks), format);
    const double millilitres = StrToFloat(MillilitresOfChosenAmount(form, calculation.drinks), format);
    const double grams = millilitres * perCent * 0.008;

    DrinksChange change(calculation);
    try {
        form.AppendDrink({std::move(line), FloatToStr(millilitres, format), FloatToStr(grams, format)});
        change.Save(kMengeGesamt);
        change.Save(kGetrunken);
        ReloadAlkoholInGramm(calculation);
    } catch (const PlatformError&) {
        change.Undo();
        throw;
    }
}

void RemoveDrink(Calculation& calculation) {
    FormState& form = calculation.form;
    DrinksChange change(calculation);
    try {
        const int selected = form.ListBoxSelected();
        if (selected >= 0) {
            // A part that a scratch file read back left shorter has no such position.
            for (const DrinkPart part : {DrinkPart::Grams, DrinkPart::Millilitres})
                if (selected >= form.Drinks().Count(part)) ThrowListIndexError(selected);
            form.EraseDrink(selected);
            change.Save(kGetrunken);
            change.Save(kMengeGesamt);
            form.ListBoxRepaint();
        }
        ReloadAlkoholInGramm(calculation);
    } catch (const PlatformError&) {
        change.Undo();
        throw;
    }
}

void ReloadAlkoholInGramm(Calculation& calculation) {
    LoadScratchFile(calculation, kGetrunken);
    const DrinkRecord& drinks = calculation.form.Drinks();
    double& total = calculation.drinks.AlkoholInGramm;
    total = 0;
    for (int i = 0; i < drinks.Count(DrinkPart::Grams); ++i)
        total = CheckedResult(total + StrToFloat(drinks.At(DrinkPart::Grams, i), calculation.format));
}

void ExitProgram(UserDialogs& dialogs, Calculation& calculation) {
    try {
        ListeLeeren(calculation, kGetrunken);
    } catch (const PlatformError& error) {
        dialogs.ShowError(error.what());
    }
    calculation.form.Close();
}

void LoadScratchFile(Calculation& calculation, const ScratchFile& file) {
    TStringList lines;
    lines.LoadFromFile(calculation.File(file.name));
    calculation.form.SetDrinkPart(file.part, lines.Lines());
}

void SaveScratchFile(const Calculation& calculation, const ScratchFile& file) {
    const DrinkRecord& drinks = calculation.form.Drinks();
    SaveLinesToFile(calculation.File(file.name), drinks.Count(file.part),
                    [&](int index) -> const std::string& { return drinks.At(file.part, index); });
}

void ListeLeeren(Calculation& calculation, const ScratchFile& file) {
    LoadScratchFile(calculation, file);
    EmptyLoadedPart(calculation, file);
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

void EmptyScratchFileWithLines(Calculation& calculation, const ScratchFile& file) {
    try {
        TStringList().SaveToFile(calculation.File(file.name));
    } catch (const PlatformError&) {
        KeepLinesOf(calculation, file);
        throw;
    }
    calculation.form.SetDrinkPart(file.part, {});
}

void KeepLinesOf(Calculation& calculation, const ScratchFile& file) {
    try {
        LoadScratchFile(calculation, file);
    } catch (const PlatformError&) {
        // The error that stopped the command is the one to show.
    }
}

// Removing the entries one at a time with a rewrite after each ends in the
// same empty file, but costs the square of the entries: seconds at start-up
// after a run with thousands of drinks.
void EmptyLoadedPart(Calculation& calculation, const ScratchFile& file) {
    if (calculation.form.Drinks().Count(file.part) > 0) TStringList().SaveToFile(calculation.File(file.name));
    calculation.form.SetDrinkPart(file.part, {});
}

}  // namespace pegelwart
