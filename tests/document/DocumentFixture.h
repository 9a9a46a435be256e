#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "DocumentSession.h"
#include "TempWorkDir.h"
#include "platform/NumberText.h"

namespace pegelwart::test {

using Lines = std::vector<std::string>;

// The bytes of a scratch file holding `lines`.
inline std::string ScratchBytes(const Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

inline Lines Repeat(const std::string& line, int count) { return Lines(static_cast<std::size_t>(count), line); }

inline Lines operator+(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Everything New, Open and Save read or change, comparable as one text so
// that a failure shows every difference at once.
struct DocumentState {
    Lines fields;        // Edit2, Edit3, Edit5, Edit6, Edit7, Edit8, Edit9
    Lines values;        // Groesse, Gewicht, Alter, BeginnStd, BeginnMin, EndeStd, EndeMin, as FloatToStr gives them
    std::string method;  // "Watson", "Widmark" or "-"
    std::string sex;     // "männlich", "weiblich" or "-"
    int stomach = -1;
    int drinkChoice = -1;
    int amountChoice = -1;
    Lines results;  // Edit11, Edit12, Edit13, Edit16, Edit1
    bool clockLabels = true;
    double trinkdauer = 0;
    double alkoholInGramm = 0;
    std::int32_t listeItemsZahl = 0;
    Lines listBox;
    Lines getrunken;
    Lines mengeGesamt;
    std::string getrunkenFile;
    std::string mengeGesamtFile;

    std::string Text() const {
        auto join = [](const Lines& lines) {
            std::string text;
            for (const std::string& line : lines) text += " [" + line + "]";
            return text;
        };
        auto number = [](double value) {
            char text[40];
            std::snprintf(text, sizeof text, "%.17g", value);
            return std::string(text);
        };
        return "fields:" + join(fields) + "\nvalues:" + join(values) + "\nmethod: " + method + ", sex: " + sex +
               ", ComboBox3: " + std::to_string(stomach) + ", ComboBox1/2: " + std::to_string(drinkChoice) + "/" +
               std::to_string(amountChoice) + "\nresults:" + join(results) +
               (clockLabels ? " Uhr shown" : " Uhr hidden") + "\nTrinkdauer: " + number(trinkdauer) +
               ", AlkoholInGramm: " + number(alkoholInGramm) + ", ListeItemsZahl: " + std::to_string(listeItemsZahl) +
               "\nlist box:" + join(listBox) + "\ngetrunken:" + join(getrunken) + "\nmengegesamt:" + join(mengeGesamt) +
               "\ngetrunken.txt: " + getrunkenFile + "\nmengegesamt.txt: " + mengeGesamtFile;
    }
};

// A scratch file that New or Open cannot read (a folder at its name) or
// rewrite (write-protected), the error that ends the command, and whether
// getrunken.txt, emptied first, was emptied by then.
struct ScratchFailure {
    const char* name;
    const char* file;
    bool folder;
    const char* error;
    bool getrunkenEmptied;

    void Spoil() const {
        if (folder) {
            std::filesystem::remove(file);
            std::filesystem::create_directory(file);
        } else {
            std::filesystem::permissions(file, std::filesystem::perms::owner_read);
        }
    }
};

inline const ScratchFailure kScratchFailures[] = {
    {"getrunkenUnreadable", kGetrunkenFile, true, "Datei getrunken.txt kann nicht geöffnet werden", false},
    {"getrunkenUnwritable", kGetrunkenFile, false, "Datei getrunken.txt kann nicht erstellt werden", false},
    {"mengeGesamtUnreadable", kMengeGesamtFile, true, "Datei mengegesamt.txt kann nicht geöffnet werden", true},
    {"mengeGesamtUnwritable", kMengeGesamtFile, false, "Datei mengegesamt.txt kann nicht erstellt werden", true},
};

// One run of the program in a fresh working folder: empty scratch files,
// Watson, männlich and "leerer Magen" chosen, nothing opened yet.
// The folder comes first, so that the session works in it.
struct FreshFolder {
    TempWorkDir dir;
};

struct DocumentFixture : FreshFolder, DocumentSession {
    DocumentFixture() : DocumentSession(dir.Path()) {
        TempWorkDir::WriteBytes(kGetrunkenFile, "");
        TempWorkDir::WriteBytes(kMengeGesamtFile, "");
        window.SetComboItemIndex(ComboId::ComboBox3, 0);
    }

    // The consumed drinks as adding them leaves them: list box lines, both
    // scratch lists and their files.
    void SetDrinks(const Lines& listBox, const Lines& grams, const Lines& millilitres) {
        window.SetDrinkPart(DrinkPart::Line, listBox);
        window.SetDrinkPart(DrinkPart::Grams, grams);
        window.SetDrinkPart(DrinkPart::Millilitres, millilitres);
        TempWorkDir::WriteBytes(kGetrunkenFile, ScratchBytes(grams));
        TempWorkDir::WriteBytes(kMengeGesamtFile, ScratchBytes(millilitres));
    }

    void SetFields(const Lines& texts) {
        for (std::size_t i = 0; i < kFields.size(); ++i) window.SetEditText(kFields[i], texts.at(i));
    }

    DocumentState Capture() const {
        DocumentState state;
        for (EditId edit : kFields) state.fields.push_back(window.EditText(edit));
        for (double value : {values.Groesse, values.Gewicht, values.Alter, values.BeginnStd, values.BeginnMin,
                             values.EndeStd, values.EndeMin})
            state.values.push_back(FloatToStr(value, format));
        state.method = Chosen(RadioId::RadioButton5, "Watson", RadioId::RadioButton6, "Widmark");
        state.sex = Chosen(RadioId::RadioButton3, "männlich", RadioId::RadioButton4, "weiblich");
        state.stomach = window.ComboItemIndex(ComboId::ComboBox3);
        state.drinkChoice = window.ComboItemIndex(ComboId::ComboBox1);
        state.amountChoice = window.ComboItemIndex(ComboId::ComboBox2);
        for (EditId edit : {EditId::Edit11, EditId::Edit12, EditId::Edit13, EditId::Edit16, EditId::Edit1})
            state.results.push_back(window.EditText(edit));
        state.clockLabels = window.labelsVisible.at(LabelId::Label18) && window.labelsVisible.at(LabelId::Label23);
        state.trinkdauer = values.Trinkdauer;
        state.alkoholInGramm = drinks.AlkoholInGramm;
        state.listeItemsZahl = document.ListeItemsZahl;
        state.listBox = window.ListBoxLines();
        state.getrunken = window.Drinks().Part(DrinkPart::Grams);
        state.mengeGesamt = window.Drinks().Part(DrinkPart::Millilitres);
        state.getrunkenFile = TempWorkDir::FileState(kGetrunkenFile);
        state.mengeGesamtFile = TempWorkDir::FileState(kMengeGesamtFile);
        return state;
    }

    static constexpr std::array<EditId, 7> kFields{EditId::Edit2, EditId::Edit3, EditId::Edit5, EditId::Edit6,
                                                   EditId::Edit7, EditId::Edit8, EditId::Edit9};

private:
    std::string Chosen(RadioId first, const char* firstName, RadioId second, const char* secondName) const {
        if (window.RadioChecked(first) && window.RadioChecked(second)) return "both";
        if (window.RadioChecked(first)) return firstName;
        if (window.RadioChecked(second)) return secondName;
        return "-";
    }
};

}  // namespace pegelwart::test
