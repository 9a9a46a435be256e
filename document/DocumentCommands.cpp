/*
 * Implements the New, Open and Save commands of the calculation document. They map between the
 * form controls, the module values and an INI-style TIniFile. Descriptor tables tie each section
 * and key to its control and, for numbers, to a CalcValues member, so reading and writing walk the
 * same tables. Open reads the file before it clears any state, and it bounds the drink count. Save
 * builds the whole content in memory and touches the file only in UpdateFile at the end.
 */
#include "document/DocumentCommands.h"

#include <algorithm>

#include "document/DocumentMessages.h"
#include "document/IniFile.h"
#include "drinks/ConsumedDrinks.h"
#include "form/ResultFields.h"
#include "platform/NumberText.h"

namespace pegelwart {
namespace {

// Two radio buttons that exclude each other and the flags that store them.
struct FlagPair {
    const char* section;
    const char* firstKey;
    RadioId first;
    const char* secondKey;
    RadioId second;
};
constexpr FlagPair kMethod{"Algorithmus", "Watson", RadioId::RadioButton5, "Widmark", RadioId::RadioButton6};
constexpr FlagPair kSex{"Geschlecht", "maennlich", RadioId::RadioButton3, "weiblich", RadioId::RadioButton4};

// An edit field with its module value and its key.
struct NumberField {
    const char* key;
    EditId edit;
    // A pointer to member, so one table entry can both read and write its CalcValues field through
    // values.*value.
    double CalcValues::*value;
};
constexpr const char* kKoerpermasse = "Koerpermasse";
constexpr NumberField kBodyFields[] = {{"Groesse", EditId::Edit2, &CalcValues::Groesse},
                                       {"Gewicht", EditId::Edit3, &CalcValues::Gewicht},
                                       {"Alter", EditId::Edit5, &CalcValues::Alter}};
constexpr const char* kZeitraum = "Zeitraum";
constexpr NumberField kClockFields[] = {{"BeginnStd", EditId::Edit6, &CalcValues::BeginnStd},
                                        {"BeginnMin", EditId::Edit7, &CalcValues::BeginnMin},
                                        {"EndeStd", EditId::Edit8, &CalcValues::EndeStd},
                                        {"EndeMin", EditId::Edit9, &CalcValues::EndeMin}};

constexpr const char* kMageninhalt = "Mageninhalt";
constexpr const char* kFuellegrad = "Füllegrad";
// "leerer Magen" to "grosse Mahlzeit".
constexpr int kStomachLevels = 5;

constexpr const char* kGesamt = "Gesamt";
constexpr const char* kAlkoholInGramm = "AlkoholInGramm";
constexpr const char* kSumme = "Summe";
constexpr const char* kListeItems = "ListeItems";
constexpr const char* kZahl = "Zahl";

// A per-drink section of numbers with the scratch file it fills.
struct DrinkNumbers {
    const char* section;
    ScratchFile file;
};
// The part of each scratch file selects the drink record column that the section fills: Getraenke
// goes to kGetrunken, Menge to kMengeGesamt.
constexpr DrinkNumbers kGetraenke{"Getraenke", kGetrunken};
constexpr DrinkNumbers kMenge{"Menge", kMengeGesamt};

void EmptyScratchLists(Calculation& calculation) {
    ListeLeeren(calculation, kGetrunken);
    ListeLeeren(calculation, kMengeGesamt);
}

// A missing flag keeps the button as it is at that moment, so the second
// flag of a pair sees what the first one did.
void ReadFlags(const TIniFile& ini, const FlagPair& pair, FormState& form) {
    form.SetRadioChecked(pair.first, ini.ReadBool(pair.section, pair.firstKey, form.RadioChecked(pair.first)));
    form.SetRadioChecked(pair.second, ini.ReadBool(pair.section, pair.secondKey, form.RadioChecked(pair.second)));
}

void WriteFlags(TIniFile& ini, const FlagPair& pair, const FormState& form) {
    ini.WriteBool(pair.section, pair.firstKey, form.RadioChecked(pair.first));
    ini.WriteBool(pair.section, pair.secondKey, form.RadioChecked(pair.second));
}

template <std::size_t N>
void ReadNumberFields(const TIniFile& ini, const char* section, const NumberField (&fields)[N], FormState& form,
                      CalcValues& values, const FormatSettings& format) {
    for (const NumberField& field : fields) {
        // The current module value is the default, so a missing key leaves it unchanged.
        // OpenDocumentFile zeroes these values first, so a missing key gives 0 there.
        double& value = values.*field.value;
        value = ini.ReadFloat(section, field.key, value);
        // The edit field always shows the value just read, formatted with the calculation's
        // settings.
        form.SetEditText(field.edit, FloatToStr(value, format));
    }
}

// The list box gets a line per drink; a missing one reads "0".
void ReadDrinkLines(const TIniFile& ini, std::int32_t count, FormState& form) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(std::max(count, 0)));
    // The key of each line is its index in the Summe section: "0", "1" and so on.
    for (std::int32_t i = 0; i < count; ++i) lines.push_back(ini.ReadString(kSumme, IntToStr(i), "0"));
    form.SetDrinkPart(DrinkPart::Line, std::move(lines));
}

// One rewrite after the loop leaves the same file as one per drink.
void ReadDrinkNumbers(const TIniFile& ini, const DrinkNumbers& numbers, std::int32_t count, Calculation& calculation) {
    // A zero or negative count leaves the part and its scratch file as the caller's
    // EmptyScratchLists left them.
    if (count <= 0) return;
    std::vector<std::string> values;
    values.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i)
        values.push_back(FloatToStr(ini.ReadFloat(numbers.section, IntToStr(i), 0), calculation.format));
    calculation.form.SetDrinkPart(numbers.file.part, std::move(values));
    SaveScratchFile(calculation, numbers.file);
}

void WriteDrinkNumbers(TIniFile& ini, const DrinkNumbers& numbers, const DrinkRecord& drinks,
                       const FormatSettings& format) {
    for (int i = 0; i < drinks.Count(numbers.file.part); ++i)
        ini.WriteFloat(numbers.section, IntToStr(i), StrToFloat(drinks.At(numbers.file.part, i), format));
}

}  // namespace

void NewCalculation(Calculation& calculation) {
    FormState& form = calculation.form;
    calculation.SetResult(NoResult(NoResultReason::NewDocument));
    form.SetRadioChecked(RadioId::RadioButton5, true);
    for (const NumberField& field : kBodyFields) form.SetEditText(field.edit, "");
    form.SetRadioChecked(RadioId::RadioButton3, true);
    form.SetComboItemIndex(ComboId::ComboBox3, 0);
    for (const NumberField& field : kClockFields) form.SetEditText(field.edit, "");
    ResetResultsWithLabels(form);
    form.SetComboItemIndex(ComboId::ComboBox1, 0);
    form.SetComboItemIndex(ComboId::ComboBox2, 0);
    form.SetDrinkPart(DrinkPart::Line, {});
    calculation.drinks.AlkoholInGramm = 0;
    calculation.values.Trinkdauer = 0;
    // Empties both scratch lists with their files, so no drinks of the earlier document remain.
    EmptyScratchLists(calculation);
}

void OpenDocument(UserDialogs& dialogs, DocumentDialog& OpenDialog1, Calculation& calculation) {
    // The dialog comes first, so that a cancel loses nothing.
    if (!OpenDialog1.Execute()) return;
    OpenDocumentFile(dialogs, OpenDialog1.FileName(), calculation);
}

void OpenDocumentFile(UserDialogs& dialogs, const std::string& fileName, Calculation& calculation) {
    FormState& form = calculation.form;
    DrinkLists& drinks = calculation.drinks;
    CalcValues& values = calculation.values;
    const FormatSettings& format = calculation.format;
    // Read first: a file too large to be a document leaves the calculation as it is.
    const TIniFile ini(fileName, format);
    // From here on the calculation changes; the constructor has already refused a UTF-16 file and
    // a file that is too large.
    calculation.SetResult(NoResult(NoResultReason::OpenedDocument));
    drinks.AlkoholInGramm = 0;
    // Zeroed so that ReadNumberFields, which defaults to the current value, gives 0 for a missing
    // key.
    for (const NumberField& field : kBodyFields) values.*field.value = 0;
    for (const NumberField& field : kClockFields) values.*field.value = 0;
    EmptyScratchLists(calculation);
    form.SetDrinkPart(DrinkPart::Line, {});

    ReadFlags(ini, kMethod, form);
    ReadNumberFields(ini, kKoerpermasse, kBodyFields, form, values, format);
    ReadFlags(ini, kSex, form);
    const std::int32_t level = ini.ReadInteger(kMageninhalt, kFuellegrad, form.ComboItemIndex(ComboId::ComboBox3));
    // Levels 0 to 4 are kept; any other value, such as 7 or -2, gives index -1.
    form.SetComboItemIndex(ComboId::ComboBox3, level >= 0 && level < kStomachLevels ? level : -1);
    ReadNumberFields(ini, kZeitraum, kClockFields, form, values, format);
    // AlkoholInGramm was just set to 0, so a missing total reads as 0.
    drinks.AlkoholInGramm = ini.ReadFloat(kGesamt, kAlkoholInGramm, drinks.AlkoholInGramm);

    DocumentValues& document = calculation.document;
    const std::int32_t named = ini.ReadInteger(kListeItems, kZahl, document.ListeItemsZahl);
    // A count of 25000 becomes 10000; a negative count passes through min unchanged.
    const std::int32_t count = std::min(named, kMaxDocumentDrinks);
    document.ListeItemsZahl = count;
    ReadDrinkLines(ini, count, form);
    // The list lines and both numeric parts use the same count, so all three get the same number
    // of entries.
    ReadDrinkNumbers(ini, kGetraenke, count, calculation);
    ReadDrinkNumbers(ini, kMenge, count, calculation);
    // Shown once the document is in place, so the message speaks of what the user sees.
    if (named > kMaxDocumentDrinks) dialogs.MessageBox(DrinkBoundMessage(fileName, named, count), kOpenCaption);
}

void SaveDocument(DocumentDialog& SaveDialog1, Calculation& calculation) {
    FormState& form = calculation.form;
    // A cancel returns before any field changes or any file is read.
    if (!SaveDialog1.Execute()) return;
    const DrinkLists& drinks = calculation.drinks;
    const CalcValues& values = calculation.values;
    const FormatSettings& format = calculation.format;

    // Everything goes into memory first; the file is replaced only when all
    // of it converted.
    TIniFile ini(SaveDialog1.FileName(), format);
    WriteFlags(ini, kMethod, form);
    // Body values come from the module values and not from the edit fields, so edits made since
    // the last calculation are not saved.
    for (const NumberField& field : kBodyFields) ini.WriteFloat(kKoerpermasse, field.key, values.*field.value);
    WriteFlags(ini, kSex, form);
    ini.WriteInteger(kMageninhalt, kFuellegrad, form.ComboItemIndex(ComboId::ComboBox3));
    for (const NumberField& field : kClockFields) {
        // An empty clock field becomes "0" in the form itself, so StrToFloat below gets a number.
        // The change stays even when Save fails later.
        if (form.EditText(field.edit).empty()) form.SetEditText(field.edit, "0");
        ini.WriteFloat(kZeitraum, field.key, StrToFloat(form.EditText(field.edit), format));
    }
    ini.WriteFloat(kGesamt, kAlkoholInGramm, drinks.AlkoholInGramm);

    // The count written to ListeItems/Zahl is the number of list box lines, not the count of the
    // drink record's line part.
    const int lines = form.ListBoxCount();
    for (int i = 0; i < lines; ++i) ini.WriteString(kSumme, IntToStr(i), form.ListBoxLine(i));
    ini.WriteInteger(kListeItems, kZahl, lines);
    // Each numeric part is written with its own count, which may differ from the list box count.
    WriteDrinkNumbers(ini, kGetraenke, form.Drinks(), format);
    WriteDrinkNumbers(ini, kMenge, form.Drinks(), format);
    ini.UpdateFile();
}

}  // namespace pegelwart
