#pragma once

#include "platform/StringList.h"

namespace pegelwart {

// The two catalogue lists and the total of the consumed drinks, whose grams
// and millilitres are parts of the form's drink record. One instance lives
// for the whole run; the program creates it and hands it to the commands,
// tests create their own.
struct DrinkLists {
    TStringList GetraenkeListe;  // drink catalogue lines, then "position=per cent" pairs
    TStringList MengeListe;      // amount catalogue lines, then "position=millilitres" pairs
    double AlkoholInGramm = 0;
};

inline constexpr const char* kGetraenkeFile = "getraenke.txt";
inline constexpr const char* kMengeFile = "menge.txt";
inline constexpr const char* kGetrunkenFile = "getrunken.txt";
inline constexpr const char* kMengeGesamtFile = "mengegesamt.txt";

}  // namespace pegelwart
