#pragma once

#include <cstdint>
#include <string>

#include "platform/MessageExcerpt.h"
#include "platform/NumberText.h"

namespace pegelwart {

// Every text that the document commands show.

inline constexpr const char* kOpenCaption = "Öffnen";

// Open read only the first `read` of the `named` drinks.
inline std::string DrinkBoundMessage(const std::string& fileName, std::int32_t named, std::int32_t read) {
    return "Die Datei " + MessageExcerpt(fileName) + " nennt " + IntToStr(named) +
           " Getränke; gelesen wurden die ersten " + IntToStr(read) + ".";
}

// A file above the size of any document, refused by Open and Save.
inline std::string TooLargeMessage(const std::string& fileName) {
    return "Die Datei " + MessageExcerpt(fileName) + " ist zu groß für ein Pegelwart-Dokument";
}

// A file in UTF-16 (it starts with that encoding's byte-order mark), which
// would read as no entries at all; refused by Open and Save.
inline std::string Utf16Message(const std::string& fileName) {
    return "Die Datei " + MessageExcerpt(fileName) + " ist in UTF-16 gespeichert und daher kein Pegelwart-Dokument";
}

// A document that cannot be written; the error display adds the full stop.
// Names are quoted short: a message box with a megabyte name took seconds.
inline std::string CannotWriteMessage(const std::string& fileName) {
    return "nach " + MessageExcerpt(fileName) + " kann nicht geschrieben werden";
}

// A name chosen in a file dialog that holds the replacement character: the
// dialog shows a name that is not UTF-8 so, and that text would name
// another file.
inline std::string UnreadableNameMessage(const std::string& fileName) {
    return "Der Name " + MessageExcerpt(fileName) +
           " kann nicht gewählt werden: er enthält „�“ für nicht lesbare "
           "Zeichen";
}

}  // namespace pegelwart
