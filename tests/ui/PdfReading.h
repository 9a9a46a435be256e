#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// What poppler reads of a PDF file, for the tests of the reports.
namespace pegelwart::test {

// The text of `file`, laid out as on the page or in reading order; a text
// that fails the test when poppler cannot read the file.
inline QString PdfText(const QString& file, bool layout = true) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), layout
                                                     ? QStringList{QStringLiteral("-layout"), file, QStringLiteral("-")}
                                                     : QStringList{file, QStringLiteral("-")});
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The file's information, errors included.
inline QString PdfInfo(const QString& file) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {file});
    pdfinfo.waitForFinished();
    return QString::fromUtf8(pdfinfo.readAllStandardOutput() + pdfinfo.readAllStandardError());
}

inline int PdfPages(const QString& file) {
    for (const QString& line : PdfInfo(file).split('\n'))
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

// The first page of `pdf` as poppler draws it at 96 dpi; a null image when it cannot.
inline QImage PdfPagePicture(const QByteArray& pdf) {
    QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath(QStringLiteral("bericht.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) return {};
    file.close();
    const QString page = QDir(folder.path()).filePath(QStringLiteral("seite"));
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                                                QStringLiteral("-singlefile"), file.fileName(), page});
    if (!pdftoppm.waitForFinished() || pdftoppm.exitCode() != 0) return {};
    return QImage(page + QStringLiteral(".png"));
}

}  // namespace pegelwart::test
