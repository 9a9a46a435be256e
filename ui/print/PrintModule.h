#pragma once

class QPagedPaintDevice;
class QString;
class QWidget;

// The one entry of the print module (ui/print), a library of its own that
// holds all of Qt Print Support: the program loads it at the first print, so
// neither Print Support nor the CUPS plugin costs anything at start.
//
// Shows the system's print dialog for an A4 page named `documentName`; when
// the user confirms a printer, calls `paint(printer, context)` and returns
// true. When the user chose to print into a file, the printer gets no file
// and nothing is painted: `outputFile` gets its absolute name, for the
// program to write the file itself.
using PegelwartPrintFunction = bool (*)(QWidget* parent, const QString& documentName,
                                        void (*paint)(QPagedPaintDevice& printer, void* context), void* context,
                                        QString* outputFile);

inline constexpr const char* kPegelwartPrintSymbol = "PegelwartPrintWithDialog";
