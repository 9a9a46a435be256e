#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>

class QPdfWriter;

namespace pegelwart {

// A one-page report made in memory as a PDF with its title, author and creator.
QByteArray PdfInMemory(const QString& title, const std::function<void(QPdfWriter&)>& paint);

// Writes a PDF to `fileName` as a document is kept by the user: through a
// link into its target, whole, and flushed with its name; special files are
// refused. Throws PlatformError("nach <name> kann nicht geschrieben werden"),
// leaving the old file as it was.
void WritePdfFile(const std::string& fileName, const QByteArray& pdf);

}  // namespace pegelwart
