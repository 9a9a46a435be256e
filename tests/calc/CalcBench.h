#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "FakeHourQuestion.h"
#include "form/FormState.h"
#include "FakeUserDialogs.h"
#include "TempWorkDir.h"
#include "calc/Berechnen.h"

namespace pegelwart::test {

// The texts of the seven input fields; the defaults are the man of the
// published examples: 180 cm, 80 kg, 30 years, drinking from 20:00 to 23:00.
struct FieldTexts {
    std::string groesse = "180";
    std::string gewicht = "80";
    std::string alter = "30";
    std::string beginnStd = "20";
    std::string beginnMin = "0";
    std::string endeStd = "23";
    std::string endeMin = "0";
};

inline const std::vector<std::string> kAllResultsZero{"0", "0", "0", "0", "0"};

// Dialog events as FakeUserDialogs records them.
inline const std::string kStartPrompt = "question: Trinkbeginn 00.00 Uhr ?";
inline const std::string kEndPrompt = "question: Trinkende 00.00 Uhr ?";
inline const std::string kZeitraum = "message Zeitraum: Es ist keine Zeitdifferenz zu erkennen.";
inline const std::string kMaximum = "message Max. Menge: Menge überschreitet mögliches Maximum !";

// The examples' body values with other drinking times.
inline FieldTexts Times(std::string beginnStd, std::string beginnMin, std::string endeStd, std::string endeMin) {
    FieldTexts fields;
    fields.beginnStd = std::move(beginnStd);
    fields.beginnMin = std::move(beginnMin);
    fields.endeStd = std::move(endeStd);
    fields.endeMin = std::move(endeMin);
    return fields;
}

// Everything one "berechnen" click needs, in a fresh working folder: Watson,
// männlich and "leerer Magen" selected, no drinks, empty fields.
struct CalcBench {
    TempWorkDir dir;
    FakeUserDialogs dialogs;
    FakeHourQuestion startHour{"Form2", dialogs.events};
    FakeHourQuestion endHour{"Form3", dialogs.events};
    Calculation calculation{WorkingFolder(dir.Path()), FormatSettings()};
    FormState& window = calculation.form;
    DrinkLists& drinks = calculation.drinks;
    CalcValues& values = calculation.values;
    FormatSettings& format = calculation.format;

    void Enter(const FieldTexts& texts) {
        window.SetEditText(EditId::Edit2, texts.groesse);
        window.SetEditText(EditId::Edit3, texts.gewicht);
        window.SetEditText(EditId::Edit5, texts.alter);
        window.SetEditText(EditId::Edit6, texts.beginnStd);
        window.SetEditText(EditId::Edit7, texts.beginnMin);
        window.SetEditText(EditId::Edit8, texts.endeStd);
        window.SetEditText(EditId::Edit9, texts.endeMin);
    }

    void Choose(RadioId method, RadioId sex) {
        window.SetRadioChecked(method, true);
        window.SetRadioChecked(sex, true);
    }

    // The scratch file as the drinks list writes it, one line of grams per
    // drink, and a matching list box line each.
    void Drink(const std::vector<std::string>& grams) {
        std::string bytes;
        for (const std::string& line : grams) bytes += line + "\r\n";
        TempWorkDir::WriteBytes(kGetrunkenFile, bytes);
        std::vector<std::string> lines;
        for (const std::string& line : grams) lines.push_back("Bier - " + line + " g");
        window.SetDrinkPart(DrinkPart::Line, lines);
    }

    void Click() { Calculate(dialogs, startHour, endHour, calculation); }

    // Edit11, Edit12, Edit13, Edit16 and Edit1: per mille, minimum, maximum,
    // elimination hour and fit-to-drive hour.
    std::vector<std::string> Results() const {
        return {window.EditText(EditId::Edit11), window.EditText(EditId::Edit12), window.EditText(EditId::Edit13),
                window.EditText(EditId::Edit16), window.EditText(EditId::Edit1)};
    }

    // Label18 and Label23, the "Uhr" after Edit1 and after Edit16.
    std::pair<bool, bool> Labels() const {
        return {window.labelsVisible.at(LabelId::Label18), window.labelsVisible.at(LabelId::Label23)};
    }
};

// A number text written with a comma, as it reads under `separator`.
inline std::string WithSeparator(std::string text, char separator) {
    std::replace(text.begin(), text.end(), ',', separator);
    return text;
}

inline std::vector<std::string> WithSeparator(std::vector<std::string> texts, char separator) {
    for (std::string& text : texts) text = WithSeparator(text, separator);
    return texts;
}

}  // namespace pegelwart::test
