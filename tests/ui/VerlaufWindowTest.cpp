#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "platform/RunCommand.h"
#include "tests/support/ExampleResults.h"
#include "tests/support/FakeUserDialogs.h"
#include "ui/ChartPainter.h"
#include "ui/VerlaufChart.h"
#include "ui/VerlaufReport.h"
#include "ui/VerlaufWindow.h"

using pegelwart::CalculationResult;
using pegelwart::FormatSettings;
using pegelwart::VerlaufWindow;
using pegelwart::test::FakeUserDialogs;

namespace {

const QDateTime kPrintedAt(QDate(2024, 3, 9), QTime(21, 5));

// The text poppler reads from a PDF file; fails the test when it cannot.
QString PdfText(const QString& file) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

int PdfPages(const QString& file) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {file});
    pdfinfo.waitForFinished();
    for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

// A Unix socket bound at `path`, left standing when the descriptor closes.
bool BindSocket(const QByteArray& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// Confirms `name` in the next modal file dialog.
void SaveAsInNextFileDialog(const QString& name) {
    QTimer::singleShot(0, [name] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->selectFile(name);
            static_cast<QDialog*>(dialog)->accept();
        }
    });
}

// The chart as a window of that size at that device pixel ratio paints it.
QImage ChartImage(QSize size, double ratio) {
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    pegelwart::PaintChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), pegelwart::test::WorkedExample(),
                          FormatSettings{','});
    return image;
}

// Where a colour lies in the image, in the window's units.
QRectF Extent(const QImage& image, QRgb colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) box |= QRect(x, y, 1, 1);
    const double ratio = image.devicePixelRatio();
    return {box.x() / ratio, box.y() / ratio, box.width() / ratio, box.height() / ratio};
}

}  // namespace

class VerlaufWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    FakeUserDialogs dialogs_;
    FormatSettings format_{','};

    QString Path(const QString& name) const { return QDir(folder_.path()).filePath(name); }

private Q_SLOTS:
    void initTestCase() {
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QVERIFY(folder_.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils missing");
    }
    void init() { dialogs_.events.clear(); }

    void withoutResultShowsTheHintAndDisablesPrinting();
    void followsEachResultAndEmptiesWithoutOne();
    void pdfIsWrittenWholeWithOnePageOfTheReport();
    void failingPdfWriteLeavesNothingAndShowsTheError_data();
    void failingPdfWriteLeavesNothingAndShowsTheError();
    void printerFileOutputGivesTheSamePage();
    void manyDrinksStayOnOnePage();
    void chartFollowsSizeAndPixelRatio_data();
    void chartFollowsSizeAndPixelRatio();
};

void VerlaufWindowTest::withoutResultShowsTheHintAndDisablesPrinting() {
    VerlaufWindow window(dialogs_, format_);
    window.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Verlauf – Pegelwart"));
    QVERIFY(!window.isModal());
    QVERIFY(window.EmptyHint->isVisible());
    QVERIFY(!window.Chart->isVisible());
    QCOMPARE(window.EmptyHint->text(),
             QStringLiteral("Noch keine Berechnung. Geben Sie die Werte ein und klicken Sie auf »berechnen«."));
    QVERIFY(window.EmptyHint->focusPolicy() & Qt::TabFocus);
    QCOMPARE(window.PrintButton->text(), QStringLiteral("Drucken…"));
    QCOMPARE(window.PdfButton->text(), QStringLiteral("Als PDF sichern…"));
    QVERIFY(!window.PrintButton->isEnabled());
    QVERIFY(!window.PdfButton->isEnabled());
}

void VerlaufWindowTest::followsEachResultAndEmptiesWithoutOne() {
    VerlaufWindow window(dialogs_, format_);
    window.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.ShowResult(pegelwart::test::WorkedExample());
    QVERIFY(window.Chart->isVisible());
    QVERIFY(!window.EmptyHint->isVisible());
    QVERIFY(window.PrintButton->isEnabled());
    QVERIFY(window.PdfButton->isEnabled());
    QCOMPARE(window.PrintButton->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(window.Chart);
    QVERIFY(chart);
    QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Verlauf"));
    QCOMPARE(chart->text(QAccessible::Description),
             QStringLiteral("0,87 ‰ um 23:00 Uhr, unter 0,5 ‰ ab etwa 1:29 Uhr, abgebaut etwa 4:49 Uhr; "
                            "Bereich 0,73 bis 1,01 ‰"));

    window.grab().save(QStringLiteral("verlauf-window.png"));

    // The next calculation replaces the curve.
    window.ShowResult(pegelwart::test::ResultFrom(1.035, 3, 0));
    QCOMPARE(chart->text(QAccessible::Description),
             QStringLiteral("0,51 ‰ um 23:00 Uhr, unter 0,5 ‰ ab etwa 23:04 Uhr, abgebaut etwa 2:24 Uhr; "
                            "Bereich 0,37 bis 0,65 ‰"));

    // New, Open and a reset hand on a result that does not stand.
    window.ShowResult(CalculationResult{});
    QVERIFY(window.EmptyHint->isVisible());
    QVERIFY(!window.Chart->isVisible());
    QVERIFY(!window.PrintButton->isEnabled());
    QVERIFY(!window.PdfButton->isEnabled());
    QVERIFY(dialogs_.events.empty());
}

void VerlaufWindowTest::pdfIsWrittenWholeWithOnePageOfTheReport() {
    VerlaufWindow window(dialogs_, format_);
    window.ShowResult(pegelwart::test::WorkedExample());
    SaveAsInNextFileDialog(Path(QStringLiteral("abend")));
    window.PdfButton->click();

    const QString file = Path(QStringLiteral("abend.pdf"));
    QVERIFY(QFileInfo(file).isFile());
    QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"abend.pdf"});
    QCOMPARE(PdfPages(file), 1);
    const QString text = PdfText(file);
    const QStringList expected{
        "Pegelwart – Blutalkohol-Berechnung",
        "Gedruckt am",
        "180 cm",
        "80 kg",
        "30 Jahre",
        "Watson, männlich",
        "leerer Magen",
        "20:00 Uhr",
        "23:00 Uhr",
        "Likör / 20 % - 0,5 l",
        "500 ml",
        "Alkohol gesamt",
        "Promille :",
        "0,871763872702432",
        "0,731763872702432",
        "1,01176387270243",
        "Fahrtüchtig frühstens ab :",
        "2 Uhr",
        "Alkohol abgebaut um :",
        "5 Uhr",
        "Watson, männlich – 80 g Alkohol – ohne Abbau: 1,40 ‰",
        "Trinkzeit",
        "fahrtüchtig ab 2 Uhr",
        "abgebaut um 5 Uhr",
        "20 Uhr",
        "Quendrik übernimmt keine Garantie für die berechneten Werte !",
        "Die Werte sind Schätzungen und keine Grundlage für die Entscheidung, ob Sie fahren.",
    };
    for (const QString& part : expected) QVERIFY2(text.contains(part), qPrintable(part + " missing in:\n" + text));
    QVERIFY(dialogs_.events.empty());
}

// A folder standing at the name makes the rename fail, even for root; a
// FIFO, a socket or a device is refused as the document Save refuses it. The
// save dialog would open a folder rather than confirm it, so the command
// runs here as the button runs it once a name is confirmed.
void VerlaufWindowTest::failingPdfWriteLeavesNothingAndShowsTheError_data() {
    QTest::addColumn<QString>("standing");
    QTest::newRow("folder") << "folder";
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("socket") << "socket";
    QTest::newRow("device") << "device";
}

void VerlaufWindowTest::failingPdfWriteLeavesNothingAndShowsTheError() {
    QFETCH(QString, standing);
    if (standing == QStringLiteral("device") && ::geteuid() != 0) QSKIP("only root may make a device");
    QTemporaryDir folder;
    const QString name = QDir(folder.path()).filePath(QStringLiteral("bericht.pdf"));
    const QByteArray path = QFile::encodeName(name);
    if (standing == QStringLiteral("folder")) QVERIFY(QDir().mkdir(name));
    if (standing == QStringLiteral("fifo")) QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    if (standing == QStringLiteral("socket")) QVERIFY(BindSocket(path));
    // The kernel's null device, made here rather than /dev/null itself.
    if (standing == QStringLiteral("device")) QCOMPARE(::mknod(path.constData(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    struct stat before {};
    QCOMPARE(::lstat(path.constData(), &before), 0);
    pegelwart::RunCommand(dialogs_, [&] {
        pegelwart::SaveReportPdf(name.toStdString(), pegelwart::test::WorkedExample(), format_, kPrintedAt);
    });

    QCOMPARE(dialogs_.events,
             std::vector<std::string>{"error: nach " + name.toStdString() + " kann nicht geschrieben werden"});
    struct stat after {};
    QCOMPARE(::lstat(path.constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
             QStringList{"bericht.pdf"});
}

void VerlaufWindowTest::printerFileOutputGivesTheSamePage() {
    const CalculationResult result = pegelwart::test::WorkedExample();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path(QStringLiteral("gedruckt.pdf")));
    pegelwart::PaintReport(printer, result, format_, kPrintedAt);
    QFile saved(Path(QStringLiteral("gesichert.pdf")));
    QVERIFY(saved.open(QIODevice::WriteOnly));
    saved.write(pegelwart::ReportPdf(result, format_, kPrintedAt));
    saved.close();

    QCOMPARE(PdfPages(Path(QStringLiteral("gedruckt.pdf"))), 1);
    QVERIFY(PdfText(saved.fileName()).contains(QStringLiteral("Gedruckt am 09.03.2024 um 21:05 Uhr")));
    QCOMPARE(PdfText(Path(QStringLiteral("gedruckt.pdf"))), PdfText(saved.fileName()));
    // Kept in the test's folder to be looked at, beside the chart images.
    QFile::remove(QStringLiteral("verlauf-report.pdf"));
    QVERIFY(saved.copy(QStringLiteral("verlauf-report.pdf")));
}

void VerlaufWindowTest::manyDrinksStayOnOnePage() {
    CalculationResult result = pegelwart::test::WorkedExample();
    result.getraenke.assign(10000, {"Bier / 5 % - 0,33 l", 330, 13.2});
    QFile file(Path(QStringLiteral("viele.pdf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pegelwart::ReportPdf(result, format_, kPrintedAt));
    file.close();
    QCOMPARE(PdfPages(file.fileName()), 1);
    const QString text = PdfText(file.fileName());
    QVERIFY(text.contains(QStringLiteral("… und 9989 weitere Getränke")));
    QVERIFY(text.contains(QStringLiteral("Quendrik übernimmt keine Garantie")));
}

// The chart is painted from the size and the pixel ratio: at 1.5 and 2 the
// mean line lies where it lies at 1, in finer pixels; a larger window
// stretches it. The images stay in the test's folder to be looked at.
void VerlaufWindowTest::chartFollowsSizeAndPixelRatio_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("ratio");
    QTest::newRow("720x400 at 1") << QSize(720, 400) << 1.0;
    QTest::newRow("720x400 at 1.5") << QSize(720, 400) << 1.5;
    QTest::newRow("720x400 at 2") << QSize(720, 400) << 2.0;
    QTest::newRow("resized 960x540 at 1") << QSize(960, 540) << 1.0;
}

void VerlaufWindowTest::chartFollowsSizeAndPixelRatio() {
    QFETCH(QSize, size);
    QFETCH(double, ratio);
    const QImage image = ChartImage(size, ratio);
    QCOMPARE(image.size(), size * ratio);
    image.save(QStringLiteral("verlauf-%1x%2-%3.png").arg(size.width()).arg(size.height()).arg(ratio));
    const QRgb meanLine = qRgb(0xb0, 0x1c, 0x10);
    const QRectF line = Extent(image, meanLine);
    const QRectF reference = Extent(ChartImage(QSize(720, 400), 1.0), meanLine);
    QVERIFY(!reference.isEmpty());
    const double sx = size.width() / 720.0;
    const double sy = size.height() / 400.0;
    // Within two pixels of the reference, the axis labels' room aside.
    QVERIFY2(std::abs(line.width() - reference.width() * sx) < 2 + 40 * (sx - 1) &&
                 std::abs(line.height() - reference.height() * sy) < 2 + 40 * (sy - 1),
             qPrintable(QStringLiteral("line %1x%2 against %3x%4")
                            .arg(line.width())
                            .arg(line.height())
                            .arg(reference.width())
                            .arg(reference.height())));
    if (size != QSize(720, 400)) QVERIFY(line.width() > reference.width() * 1.2);
}

QTEST_MAIN(VerlaufWindowTest)
#include "VerlaufWindowTest.moc"
