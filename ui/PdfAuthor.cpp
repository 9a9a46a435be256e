/*
 * Appends an incremental update to a PDF laid out as Qt writes it. It finds the trailer in the
 * last 300 bytes and copies the Info object with an Author entry added. It then writes a one-entry
 * cross-reference and a trailer that points back through /Prev.
 */
#include "ui/PdfAuthor.h"

#include <QRegularExpression>

namespace pegelwart {

namespace {

// A text string of the PDF in UTF-16 with its byte-order mark, as hex.
QByteArray PdfText(const QString& text) {
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar c : text) {
        utf16.append(static_cast<char>(c.unicode() >> 8));
        utf16.append(static_cast<char>(c.unicode() & 0xFF));
    }
    // For "AB" this gives <FEFF00410042>.
    return '<' + utf16.toHex().toUpper() + '>';
}

// Offsets in a cross-reference entry take exactly ten digits: 1234 becomes 0000001234.
QByteArray Padded(qsizetype offset) { return QByteArray::number(offset).rightJustified(10, '0'); }

}  // namespace

QByteArray WithAuthor(const QByteArray& pdf, const QString& author) {
    static const QRegularExpression trailer(
        QStringLiteral("trailer\\s*<<\\s*/Size (\\d+)\\s*/Info (\\d+) 0 R\\s*/Root (\\d+) 0 R\\s*>>\\s*"
                       "startxref\\s*(\\d+)\\s*%%EOF\\s*$"));
    const QRegularExpressionMatch end = trailer.match(QString::fromLatin1(pdf.right(300)));
    if (!end.hasMatch()) return pdf;
    const QByteArray info = end.captured(2).toLatin1();
    // The last definition of the object is taken, as a later one overrides earlier ones.
    const qsizetype object = pdf.lastIndexOf("\n" + info + " 0 obj");
    const qsizetype open = pdf.indexOf("<<", object);
    const qsizetype close = pdf.indexOf(">>\nendobj", open);
    if (object < 0 || open < 0 || close < 0) return pdf;

    QByteArray update = pdf;
    if (!update.endsWith('\n')) update.append('\n');
    // Where the new object starts; the cross-reference entry below points here.
    const qsizetype updated = update.size();
    update += info + " 0 obj\n<<\n/Author " + PdfText(author) + pdf.mid(open + 2, close - open - 2) + ">>\nendobj\n";
    const qsizetype xref = update.size();
    // A subsection of one entry for the Info object's number, generation 0, in use.
    update += "xref\n" + info + " 1\n" + Padded(updated) + " 00000 n \n";
    update += "trailer\n<<\n/Size " + end.captured(1).toLatin1() + "\n/Info " + info + " 0 R\n/Root " +
              end.captured(3).toLatin1() + " 0 R\n/Prev " + end.captured(4).toLatin1() + "\n>>\nstartxref\n" +
              QByteArray::number(xref) + "\n%%EOF\n";
    return update;
}

}  // namespace pegelwart
