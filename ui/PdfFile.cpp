/*
 * Renders a report into a PDF held in memory, with the author added once Qt's writer is done, and
 * writes that PDF to disk.
 */
#include "ui/PdfFile.h"

#include <QBuffer>
#include <QPdfWriter>

#include "document/DocumentMessages.h"
#include "platform/Identity.h"
#include "platform/PlatformError.h"
#include "platform/SafeFile.h"
#include "ui/PdfAuthor.h"

namespace pegelwart {

QByteArray PdfInMemory(const QString& title, const std::function<void(QPdfWriter&)>& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QString::fromUtf8(kProductName));
        paint(writer);
    }
    return WithAuthor(buffer.data(), QString::fromUtf8(kProductName));
}

void WritePdfFile(const std::string& fileName, const QByteArray& pdf) {
    if (!ReplaceFile(fileName, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                     Durability::ContentAndName, AtLink::WriteTarget))
        throw PlatformError(CannotWriteMessage(fileName));
}

}  // namespace pegelwart
