#pragma once

#include "calc/Calculation.h"
#include "form/FormState.h"
#include "platform/UserDialogs.h"

namespace pegelwart {

// A scratch file and the part of the consumed drinks it holds.
struct ScratchFile {
    DrinkPart part;
    const char* name;
};
inline constexpr ScratchFile kGetrunken{DrinkPart::Grams, kGetrunkenFile};
inline constexpr ScratchFile kMengeGesamt{DrinkPart::Millilitres, kMengeGesamtFile};

// "hinzufügen": adds the drink chosen in ComboBox1 and ComboBox2 to the
// consumed drinks and both scratch files, and re-sums AlkoholInGramm.
void AddDrink(Calculation& calculation);

// "entfernen": removes the drink selected in ListBox1, if any, and re-sums.
void RemoveDrink(Calculation& calculation);

// Reads getrunken.txt back into the grams and sets AlkoholInGramm to the sum
// of its lines; the file, not the drinks in memory, is the record.
void ReloadAlkoholInGramm(Calculation& calculation);

// "Exit": empties the grams and their file, then closes the window. A file
// that cannot be emptied does not keep the user in: its error is shown, then
// the window closes all the same.
void ExitProgram(UserDialogs& dialogs, Calculation& calculation);

// The part takes the lines of its file; when the file cannot be read, it
// throws and the part stays as it is.
void LoadScratchFile(Calculation& calculation, const ScratchFile& file);
// The file is replaced by the lines of its part.
void SaveScratchFile(const Calculation& calculation, const ScratchFile& file);

// Empties a part together with its file: loads the part from the file, then
// EmptyLoadedPart.
void ListeLeeren(Calculation& calculation, const ScratchFile& file);

// Whether a scratch file holds lines, as TStringList::FileHasLines tells. A
// scratch file that does not exist is an empty one (a folder that was given
// the catalogues alone): it is made, empty, and false comes back. Every other
// failure throws as FileHasLines does, and one to make the file as
// SaveToFile does.
bool ScratchFileHasLines(const FolderFile& file);

// For a part left empty in memory whose file holds lines (start-up, which
// does not build them): rewrites the file as zero bytes. When that fails,
// the part holds the file's lines, as ListeLeeren leaves it, and the error
// is thrown.
void EmptyScratchFileWithLines(Calculation& calculation, const ScratchFile& file);

// What a command that stopped after loading a part leaves: the part holds
// the file's lines (or stays as it is when they cannot be read).
void KeepLinesOf(Calculation& calculation, const ScratchFile& file);

// ListeLeeren without its loading step, for a part already loaded from its
// file: rewrites the file once as zero bytes, then empties the part. A part
// without entries leaves its file untouched. When the file cannot be
// rewritten, part and file keep their lines.
void EmptyLoadedPart(Calculation& calculation, const ScratchFile& file);

}  // namespace pegelwart
