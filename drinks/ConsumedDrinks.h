#pragma once

#include <string>

#include "drinks/DrinkLists.h"
#include "platform/FormatSettings.h"
#include "platform/MainWindowAccess.h"

namespace pegelwart {

// "hinzufügen": adds the drink chosen in ComboBox1 and ComboBox2 to ListBox1
// and both scratch lists with their files, and re-sums AlkoholInGramm.
void Button1Click(MainWindowAccess& window, DrinkLists& drinks, const FormatSettings& format);

// "entfernen": removes the drink selected in ListBox1, if any, and re-sums.
void Button3Click(MainWindowAccess& window, DrinkLists& drinks, const FormatSettings& format);

// "Exit": empties the grams scratch list and file, then closes the window.
void Exit1Click(MainWindowAccess& window, DrinkLists& drinks);

// Empties a scratch list together with its file.
void ListeLeeren(TStringList& list, const std::string& fileName);

}  // namespace pegelwart
