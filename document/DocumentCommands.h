#pragma once

#include <cstdint>
#include <string>

#include "calc/Calculation.h"
#include "document/DocumentDialog.h"
#include "form/FormState.h"
#include "platform/UserDialogs.h"

namespace pegelwart {

// Open reads at most this many drinks: a damaged count such as 2000000000
// would otherwise run for hours and exhaust the memory. Real lists are a few
// dozen drinks long.
inline constexpr std::int32_t kMaxDocumentDrinks = 10000;

// "Neu": an empty calculation. Watson, männlich, "leerer Magen" and the first
// drink and amount chosen; empty body and clock fields; results "0" with the
// "Uhr" labels hidden; no drinks in the list box, the scratch lists and
// their files; AlkoholInGramm and Trinkdauer 0; no result. The body and
// clock module values stay until the next calculation reads the fields.
void NewCalculation(Calculation& calculation);

// "Öffnen": shows OpenDialog1. A cancel changes nothing; a confirmed file is
// opened as by OpenDocumentFile.
void OpenDocument(UserDialogs& dialogs, DocumentDialog& OpenDialog1, Calculation& calculation);

// Replaces the calculation by the document `fileName`: ends the result,
// clears the module values, both scratch lists with their files and the
// list box, then reads
// the method, body values, sex, stomach content, clock times, total and the
// drinks. A missing entry keeps the control's state, or gives 0 for a number;
// a missing or unreadable file reads as a document without entries. A file
// too large to be a document (TIniFile) throws PlatformError before anything
// changes.
//
// The drink count comes from ListeItems/Zahl, by default the count of the
// document opened before. Above kMaxDocumentDrinks only the first
// kMaxDocumentDrinks drinks are read, a message box says so, and
// ListeItemsZahl holds the count read: a later document without a count
// then reads that many drinks, as many as the lists now hold, without a
// second message. A negative count reads no drinks and is kept as it is.
//
// Errors of the scratch files throw PlatformError and end the command there.
void OpenDocumentFile(UserDialogs& dialogs, const std::string& fileName, Calculation& calculation);

// "Sichern": shows SaveDialog1 and writes the calculation into the confirmed
// file: the merge rules of TIniFile applied to the file as it is, the whole
// new content written at once. Empty clock fields are set to "0" first.
// A cancel writes nothing. A clock field or scratch line that is no number,
// or a file that cannot be written, throws PlatformError and leaves the file
// as it was (or absent); the clock fields already set to "0" stay. A file
// too large to be a document throws before any field is set.
void SaveDocument(DocumentDialog& SaveDialog1, Calculation& calculation);

}  // namespace pegelwart
