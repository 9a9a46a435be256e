// Documents: every value the commands read from any file reads the same after
// it was written into a new file, and after it was merged into the file
// itself (where a second merge changes no byte). A document opened into the
// window and saved opens as the same calculation and saves as the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "DocumentSession.h"
#include "FuzzSupport.h"
#include "TempWorkDir.h"
#include "document/DocumentCommands.h"
#include "document/IniFile.h"
#include "drinks/ConsumedDrinks.h"
#include "platform/NumberText.h"
#include "platform/PlatformError.h"
#include "platform/StringList.h"

namespace pegelwart {
namespace {

using fuzz::Require;
using test::TempWorkDir;

// Every file this fuzzer reads or writes uses these settings with ',' as the decimal separator,
// and so does Session. WriteFloat, ReadFloat and Describe's FloatToStr therefore all agree on the
// separator.
const FormatSettings kFormat{','};

// Per-drink keys read from each drink section; enough to reach any layout of
// a few drinks without reading thousands per input.
constexpr int kDrinkKeys = 8;

// The kind picks which typed reader and writer of TIniFile an entry goes through. Read and Write
// must agree on it, so that a value goes back under the type it was read with.
enum class Kind { Flag, Integer, Number, Text };

// One section and key with its kind. The position of an entry in DocumentEntries is what WriteAll
// uses to pair a value with its entry.
struct Entry {
    std::string section;
    std::string key;
    Kind kind;
};

// Every entry the commands read or write.
const std::vector<Entry>& DocumentEntries() {
    // The lambda runs once per process, on the first call, because this is a static local. Every
    // later input reuses the same list.
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> all{
            {"Algorithmus", "Watson", Kind::Flag},      {"Algorithmus", "Widmark", Kind::Flag},
            {"Koerpermasse", "Groesse", Kind::Number},  {"Koerpermasse", "Gewicht", Kind::Number},
            {"Koerpermasse", "Alter", Kind::Number},    {"Geschlecht", "maennlich", Kind::Flag},
            {"Geschlecht", "weiblich", Kind::Flag},     {"Mageninhalt", "Füllegrad", Kind::Integer},
            {"Zeitraum", "BeginnStd", Kind::Number},    {"Zeitraum", "BeginnMin", Kind::Number},
            {"Zeitraum", "EndeStd", Kind::Number},      {"Zeitraum", "EndeMin", Kind::Number},
            {"Gesamt", "AlkoholInGramm", Kind::Number}, {"ListeItems", "Zahl", Kind::Integer},
        };
        // Keys "0" to "7" in each of the three drink sections. With the 14 fixed entries that
        // makes 14 + 3 × 8 = 38 entries: Summe as text, Getraenke and Menge as numbers.
        for (int i = 0; i < kDrinkKeys; ++i) {
            all.push_back({"Summe", IntToStr(i), Kind::Text});
            all.push_back({"Getraenke", IntToStr(i), Kind::Number});
            all.push_back({"Menge", IntToStr(i), Kind::Number});
        }
        return all;
    }();
    return entries;
}

using Value = std::variant<bool, std::int32_t, double, std::string>;

// The variant alternative returned matches entry.kind, with false, 0, 0 or "" passed as the
// default. Text breaks out of the switch, so the return after it serves that case.
Value Read(const TIniFile& ini, const Entry& entry) {
    switch (entry.kind) {
        case Kind::Flag: return ini.ReadBool(entry.section, entry.key, false);
        case Kind::Integer: return ini.ReadInteger(entry.section, entry.key, 0);
        case Kind::Number: return ini.ReadFloat(entry.section, entry.key, 0);
        case Kind::Text: break;
    }
    return ini.ReadString(entry.section, entry.key, "");
}

// Dispatches on the alternative the variant holds, not on entry.kind. The values come from Read
// with the same entry, so the two match.
void Write(TIniFile& ini, const Entry& entry, const Value& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        ini.WriteBool(entry.section, entry.key, *flag);
    } else if (const std::int32_t* integer = std::get_if<std::int32_t>(&value)) {
        ini.WriteInteger(entry.section, entry.key, *integer);
    } else if (const double* number = std::get_if<double>(&value)) {
        ini.WriteFloat(entry.section, entry.key, *number);
    } else {
        ini.WriteString(entry.section, entry.key, std::get<std::string>(value));
    }
}

// "Section/Key=value", a number as FloatToStr writes it.
std::string Describe(const Entry& entry, const Value& value) {
    // Flags become 1 or 0, integers go through IntToStr and doubles through FloatToStr with
    // kFormat. Comparing these strings therefore compares numbers at FloatToStr's precision, not
    // bit for bit. For example, Groesse 180.5 becomes "Koerpermasse/Groesse=180,5".
    std::string text = entry.section + "/" + entry.key + "=";
    if (const bool* flag = std::get_if<bool>(&value)) return text + (*flag ? "1" : "0");
    if (const std::int32_t* integer = std::get_if<std::int32_t>(&value)) return text + IntToStr(*integer);
    if (const double* number = std::get_if<double>(&value)) return text + FloatToStr(*number, kFormat);
    return text + std::get<std::string>(value);
}

std::vector<std::string> ReadAll(const std::string& fileName) {
    // A fresh TIniFile reads what is on disk now, not what a writer may still hold.
    const TIniFile ini(fileName, kFormat);
    std::vector<std::string> described;
    // The order is that of DocumentEntries, so two results compare entry by entry.
    for (const Entry& entry : DocumentEntries()) described.push_back(Describe(entry, Read(ini, entry)));
    return described;
}

void WriteAll(const std::string& fileName, const std::vector<Value>& values) {
    TIniFile ini(fileName, kFormat);
    // Value i goes to entry i. Fewer values than entries would write only the first ones.
    for (std::size_t i = 0; i < values.size(); ++i) Write(ini, DocumentEntries()[i], values[i]);
    // Called once after all writes, so the file holds them before ReadAll opens it again.
    ini.UpdateFile();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    // Joins the lines into the detail text that Require prints when a property breaks.
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A file in UTF-16 is no document: it is refused, and there is nothing to round-trip.
bool RefusedAsUtf16(const std::string& bytes) {
    // Only bytes that start with a UTF-16 byte-order mark, FF FE or FE FF, are handled here.
    // Everything else returns false, so that the round trips run on it.
    if (!bytes.starts_with("\xFF\xFE") && !bytes.starts_with("\xFE\xFF")) return false;
    TempWorkDir::WriteBytes("dokument.pgw", bytes);
    bool refused = false;
    try {
        const TIniFile ini("dokument.pgw", kFormat);
    } catch (const PlatformError&) {
        refused = true;
    }
    // Require aborts unless the constructor threw PlatformError. Reaching the return therefore
    // means the refusal held, and the caller skips the round trips.
    Require(refused, "a file in UTF-16 is refused", bytes);
    return true;
}

void CheckIniRoundTrip(const std::string& bytes) {
    TempWorkDir::WriteBytes("dokument.pgw", bytes);
    std::vector<Value> values;
    std::vector<std::string> expected;
    {
        // The reader lives in its own scope, so it is gone before WriteAll rewrites
        // "dokument.pgw".
        const TIniFile ini("dokument.pgw", kFormat);
        for (const Entry& entry : DocumentEntries()) {
            values.push_back(Read(ini, entry));
            expected.push_back(Describe(entry, values.back()));
        }
    }

    // Removed first, so that WriteAll starts from an empty file and not from the neu.pgw of an
    // earlier input.
    std::filesystem::remove("neu.pgw");
    WriteAll("neu.pgw", values);
    Require(ReadAll("neu.pgw") == expected, "values written into a new file read the same", Joined(expected));

    // Written back into the fuzzed file itself, so the values are merged with whatever other
    // content the file holds.
    WriteAll("dokument.pgw", values);
    Require(ReadAll("dokument.pgw") == expected, "values merged into their file read the same", Joined(expected));
    // Taken after the first merge. The second merge of identical values must then leave every byte
    // as it is.
    const std::string merged = TempWorkDir::ReadBytes("dokument.pgw");
    WriteAll("dokument.pgw", values);
    Require(TempWorkDir::ReadBytes("dokument.pgw") == merged, "a second merge of the same values changes nothing",
            merged);
}

// One run of the program: the window, its dialogs and the module values.
struct Session : test::DocumentSession {
    // Rooted at the current path, which is WorkDir while InWorkDir lives. The comma format keeps
    // the session's number texts in line with kFormat.
    Session() : DocumentSession(std::filesystem::current_path()) { format = kFormat; }

    // Into a new file, so that nothing of an earlier input is merged.
    void SaveAsNew(const std::string& fileName) {
        std::filesystem::remove(fileName);
        SaveAs(fileName);
    }

    // The numbers Save converts or writes, as Open left them.
    std::vector<std::string> NumberTexts() const {
        std::vector<std::string> texts;
        // The texts of all edits first, then four module values through FloatToStr, then the grams
        // and millilitres of each drink.
        for (const auto& [edit, text] : window.edits) texts.push_back(text);
        for (double value : {values.Groesse, values.Gewicht, values.Alter, drinks.AlkoholInGramm})
            texts.push_back(FloatToStr(value, kFormat));
        for (const DrinkPart part : {DrinkPart::Grams, DrinkPart::Millilitres}) {
            const std::vector<std::string> numbers = window.Drinks().Part(part);
            texts.insert(texts.end(), numbers.begin(), numbers.end());
        }
        return texts;
    }
};

void CheckOpened(const Session& session) {
    // A fuzzed file may hold a negative count. max clamps it to zero, so -3 expects an empty list
    // box and empty scratch lists.
    const std::size_t count = static_cast<std::size_t>(std::max(session.document.ListeItemsZahl, 0));
    Require(session.window.ListBoxLines().size() == count &&
                session.window.Drinks().Part(DrinkPart::Grams).size() == count &&
                session.window.Drinks().Part(DrinkPart::Millilitres).size() == count,
            "Open fills the list box and both scratch lists with the count it keeps");
    // Each scratch file is loaded again from disk and must hold exactly the lines of its part.
    for (const ScratchFile& file : {kGetrunken, kMengeGesamt}) {
        TStringList onDisk;
        onDisk.LoadFromFile(file.name);
        Require(onDisk.Lines() == session.window.Drinks().Part(file.part), "a scratch file holds its list", file.name);
    }
}

bool SameCalculation(const Session& a, const Session& b) {
    // Edits, radio buttons, the drink combo's choice, the list lines and the number texts must all
    // match.
    return a.window.edits == b.window.edits && a.window.radios == b.window.radios &&
           a.window.ComboItemIndex(ComboId::ComboBox3) == b.window.ComboItemIndex(ComboId::ComboBox3) &&
           a.window.ListBoxLines() == b.window.ListBoxLines() && a.NumberTexts() == b.NumberTexts();
}

void CheckOpenSaveRoundTrip(const std::string& bytes) {
    TempWorkDir::WriteBytes("dokument.pgw", bytes);
    Session first;
    // The first session opens the fuzzed bytes, which may be any text. Its save to a.pgw is the
    // first normalised form.
    first.Open("dokument.pgw");
    CheckOpened(first);
    first.SaveAsNew("a.pgw");
    Session second;
    second.Open("a.pgw");
    CheckOpened(second);
    // Opening that save must give back the first session's calculation.
    Require(SameCalculation(first, second), "a saved calculation opens as the same calculation");
    Require(second.document.ListeItemsZahl == static_cast<std::int32_t>(first.window.ListBoxLines().size()),
            "a saved document counts its drinks");
    // A second save of the reopened file must repeat a.pgw byte for byte, so one save reaches a
    // fixed point.
    second.SaveAsNew("b.pgw");
    Require(TempWorkDir::ReadBytes("b.pgw") == TempWorkDir::ReadBytes("a.pgw"),
            "an opened document saves as the same bytes", TempWorkDir::ReadBytes("a.pgw"));
}

}  // namespace
}  // namespace pegelwart

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Runs once before any input. Constructing InWorkDir also creates WorkDir on its first use.
    const pegelwart::fuzz::InWorkDir inWorkDir;
    // Open empties the scratch files by loading them first.
    pegelwart::test::TempWorkDir::WriteBytes(pegelwart::kGetrunkenFile, "");
    pegelwart::test::TempWorkDir::WriteBytes(pegelwart::kMengeGesamtFile, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const pegelwart::fuzz::InWorkDir inWorkDir;
    // The bytes are copied whole, zero bytes included, since a string built from pointer and size
    // does not stop at them.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // An input refused as UTF-16 ends here. Every other input goes through both round trips, in
    // the same work folder.
    if (pegelwart::RefusedAsUtf16(bytes)) return 0;
    pegelwart::CheckIniRoundTrip(bytes);
    pegelwart::CheckOpenSaveRoundTrip(bytes);
    return 0;
}
