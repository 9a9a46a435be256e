#pragma once

#include <string>

#include "calc/Calculation.h"
#include "form/FormState.h"
#include "platform/UserDialogs.h"

namespace pegelwart {

// "hinzufügen": adds the drink chosen in ComboBox1 and ComboBox2 to ListBox1
// and both scratch lists with their files, and re-sums AlkoholInGramm.
void AddDrink(Calculation& calculation);

// "entfernen": removes the drink selected in ListBox1, if any, and re-sums.
void RemoveDrink(Calculation& calculation);

// Reads getrunken.txt back into GetrunkenListe and sets AlkoholInGramm to the
// sum of its lines; the file, not the list in memory, is the record.
void ReloadAlkoholInGramm(Calculation& calculation);

// "Exit": empties the grams scratch list and file, then closes the window.
// A file that cannot be emptied does not keep the user in: its error is
// shown, then the window closes all the same.
void ExitProgram(UserDialogs& dialogs, Calculation& calculation);

// Empties a scratch list together with its file: loads the list from the
// file, then GeladeneListeLeeren.
void ListeLeeren(TStringList& list, const FolderFile& file);

// Whether a scratch file holds lines, as TStringList::FileHasLines tells. A
// scratch file that does not exist is an empty one (a folder that was given
// the catalogues alone): it is made, empty, and false comes back. Every other
// failure throws as FileHasLines does, and one to make the file as
// SaveToFile does.
bool ScratchFileHasLines(const FolderFile& file);

// For a list left empty in memory whose file holds lines (start-up, which
// does not build them): rewrites the file as zero bytes. When that fails,
// the list holds the file's lines, as ListeLeeren leaves it, and the error
// is thrown.
void EmptyScratchFileWithLines(TStringList& list, const FolderFile& file);

// What a command that stopped after loading a scratch list leaves: the list
// holds the file's lines (or stays as it is when they cannot be read).
void KeepLinesOf(TStringList& list, const FolderFile& file);

// ListeLeeren without its loading step, for a list already loaded from its
// file: rewrites the file once as zero bytes, then clears the list. A list
// without entries leaves its file untouched. When the file cannot be
// rewritten, list and file keep their lines.
void GeladeneListeLeeren(TStringList& list, const FolderFile& file);

}  // namespace pegelwart
