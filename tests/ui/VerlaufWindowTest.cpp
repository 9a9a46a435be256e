/*
 * Tests the window that shows the course of the calculated result, and its report. It covers the
 * hint and disabled buttons without a result, the chart's accessible description for each result,
 * the PDF written by the save command and through a QPrinter, and the refusal of special files at
 * the target name. It also covers the bounds on the drink list, on line length and on window size,
 * the chart's painting at several sizes and pixel ratios, and where the window opens. Reports are
 * read back with poppler's tools through PdfReading.h, so initTestCase requires pdftotext.
 * FakeUserDialogs records what the commands show, and most tests expect it to record nothing.
 */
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
#include <QScreen>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "platform/RunCommand.h"
#include "tests/support/ExampleResults.h"
#include "PdfReading.h"
#include "tests/support/FakeUserDialogs.h"
#include "ui/ChartLayout.h"
#include "ui/ChartPainter.h"
#include "ui/ScreenPlacement.h"
#include "ui/VerlaufChart.h"
#include "ui/VerlaufReport.h"
#include "ui/VerlaufWindow.h"

using pegelwart::CalculationResult;
using pegelwart::FormatSettings;
using pegelwart::VerlaufWindow;
using pegelwart::test::FakeUserDialogs;
using pegelwart::test::PdfInfo;
using pegelwart::test::PdfPages;
using pegelwart::test::PdfText;

namespace {

// A fixed print time, so the report's date line is known in advance.
const QDateTime kPrintedAt(QDate(2024, 3, 9), QTime(21, 5));

// A Unix socket bound at `path`, left standing when the descriptor closes.
bool BindSocket(const QByteArray& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The length check keeps room for the terminating zero, which the zero-initialised address
    // already holds. A path of sun_path's size or longer is refused, not cut.
    if (fd < 0 || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    // Binding creates the socket file at the path. Closing the descriptor does not remove that
    // file, so a socket stays at the name.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// Confirms `name` in the next modal file dialog.
void SaveAsInNextFileDialog(const QString& name) {
    // Queued on a zero timer, so it runs once the next modal dialog's event loop has started. If
    // the active modal widget is no QFileDialog, nothing is done.
    QTimer::singleShot(0, [name] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->selectFile(name);
            // accept() is virtual, so QFileDialog's own accept still runs and takes the selected
            // name.
            static_cast<QDialog*>(dialog)->accept();
        }
    });
}

// The chart as a window of that size at that device pixel ratio paints it.
QImage ChartImage(QSize size, double ratio) {
    // The image holds size × ratio pixels, while the painter works in window units through the
    // device pixel ratio. For example, 720x480 at 1.5 gives a 1080x720 image painted as 720x480.
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    pegelwart::PaintChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), pegelwart::test::WorkedExample(),
                          FormatSettings{','});
    return image;
}

// Where a colour lies in the image within `within`, in the window's units.
QRectF Extent(const QImage& image, QRgb colour, const QRectF& within) {
    QRect box;
    const double ratio = image.devicePixelRatio();
    // The area is converted to device pixels and clipped to the image. For example, 10,20 100x50
    // at ratio 2 covers pixels 40 to 140 down and 20 to 220 across.
    const QRect pixels = QRectF(within.topLeft() * ratio, within.size() * ratio).toRect() & image.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (image.pixel(x, y) == colour) box |= QRect(x, y, 1, 1);
    // Divides by the ratio to return to window units, the units LayoutChart works in.
    return {box.x() / ratio, box.y() / ratio, box.width() / ratio, box.height() / ratio};
}

}  // namespace

// Each slot builds its own VerlaufWindow. folder_ lives for the whole run and collects the PDFs,
// and dialogs_ is cleared before every test so each test sees only its own events.
class VerlaufWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    FakeUserDialogs dialogs_;
    FormatSettings format_{','};

    QString Path(const QString& name) const { return QDir(folder_.path()).filePath(name); }

private Q_SLOTS:
    void initTestCase() {
        // Qt's own dialogs instead of the platform's, so the tests can find the QFileDialog as a
        // widget and drive it.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QVERIFY(folder_.isValid());
        // Stops the whole run at once if pdftotext is missing, since the PDF tests read their
        // files with it.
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
    void hugeDrinkNameIsCutToOneLine();
    void chartFollowsSizeAndPixelRatio_data();
    void chartFollowsSizeAndPixelRatio();
    void pdfDialogStartsInTheDocumentsFolderWithAName();
    void opensBesideItsParentInsideTheScreen();
    void escapeAndCtrlWClose();
    void sizeIsBounded();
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
    // The check only asks that tab focus is among the hint's focus policy flags.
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
    // The accessible description spells the result out, with decimal commas as format_ gives them.
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(window.Chart);
    QVERIFY(chart);
    QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Verlauf"));
    QCOMPARE(chart->text(QAccessible::Description),
             QStringLiteral("0,87 ‰ um 23:00 Uhr (Bereich 0,73 bis 1,01 ‰); frühestens 2 Uhr (mittlerer Abbau); "
                            "unter 0,5 ‰ auch bei langsamem Abbau: 3:40 Uhr; abgebaut um 5 Uhr (mittlerer Abbau); "
                            "Fahranfänger in der Probezeit und unter 21 Jahren: 0,0 ‰"));

    // Saved in the working directory to be looked at; nothing in the test reads it.
    window.grab().save(QStringLiteral("verlauf-window.png"));

    // The next calculation replaces the curve.
    window.ShowResult(pegelwart::test::ResultFrom(1.035, 3, 0));
    // A second result replaces the description rather than adding to it.
    QCOMPARE(chart->text(QAccessible::Description),
             QStringLiteral("0,51 ‰ um 23:00 Uhr (Bereich 0,37 bis 0,65 ‰); frühestens 0 Uhr (mittlerer Abbau); "
                            "unter 0,5 ‰ auch bei langsamem Abbau: 0:22 Uhr; abgebaut um 3 Uhr (mittlerer Abbau); "
                            "Fahranfänger in der Probezeit und unter 21 Jahren: 0,0 ‰"));

    // New, Open and a click without a result hand on a result that does
    // not stand, and say why.
    for (const auto why : {pegelwart::NoResultReason::NewDocument, pegelwart::NoResultReason::OpenedDocument,
                           pegelwart::NoResultReason::CalculationGaveNone}) {
        // Each NoResultReason hides the chart, disables both buttons again and shows its own hint
        // text.
        window.ShowResult(pegelwart::NoResult(why));
        QVERIFY(window.EmptyHint->isVisible());
        QCOMPARE(window.EmptyHint->text().toStdString(), pegelwart::NoResultHint(why));
        QVERIFY(!window.Chart->isVisible());
        QVERIFY(!window.PrintButton->isEnabled());
        QVERIFY(!window.PdfButton->isEnabled());
    }
    // The notice is still shown after the empty results.
    QVERIFY(window.Notice->isVisible());
    QVERIFY(window.Notice->text().contains(QStringLiteral("keine Grundlage für die Entscheidung, ob Sie fahren")));
    QVERIFY(dialogs_.events.empty());
}

void VerlaufWindowTest::pdfIsWrittenWholeWithOnePageOfTheReport() {
    VerlaufWindow window(dialogs_, format_);
    window.ShowResult(pegelwart::test::WorkedExample());
    // Given without an extension, the name gets ".pdf", so the file looked for is abend.pdf.
    SaveAsInNextFileDialog(Path(QStringLiteral("abend")));
    window.PdfButton->click();

    const QString file = Path(QStringLiteral("abend.pdf"));
    QVERIFY(QFileInfo(file).isFile());
    // Only the finished file stands in the folder; writing it whole left no other file behind.
    QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"abend.pdf"});
    QCOMPARE(PdfPages(file), 1);
    const QString info = PdfInfo(file);
    for (const char* field : {"Title:           Pegelwart – Blutalkohol-Berechnung", "Author:          Pegelwart",
                              "Creator:         Pegelwart"})
        QVERIFY2(info.contains(QString::fromUtf8(field)), qPrintable(info));
    // PdfInfo returns pdfinfo's error output along with its normal output, so a damaged file fails
    // here.
    QVERIFY2(!info.contains(QStringLiteral("Error")), qPrintable(info));
    const QString text = PdfText(file);
    const QStringList expected{
        "Pegelwart – Blutalkohol-Berechnung",
        "Erstellt am",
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
        "(gerundet 0,87 ‰)",
        "Fahrtüchtig frühestens ab :",
        "2 Uhr (mittlerer Abbau)",
        "Unter 0,5 ‰ auch bei langsamem Abbau :",
        "Alkohol abgebaut um :",
        "Trinkdauer (berechnet)",
        "Watson, männlich – 80 g Alkohol – ohne Abbau: 1,40 ‰",
        "frühestens 2 Uhr (mittlerer Abbau)",
        "unter 0,5 ‰ auch bei langsamem Abbau: 3:40 Uhr",
        "abgebaut um 5 Uhr (mittlerer Abbau)",
        "0,5 ‰ – Ordnungswidrigkeit (§ 24a StVG)",
        "1,1 ‰ – absolute Fahruntüchtigkeit (§ 316 StGB)",
        "Fahranfänger in der Probezeit und unter 21 Jahren: 0,0 ‰",
        "Uhrzeit",
        "20 Uhr",
        "Quendrik übernimmt keine Garantie für die berechneten Werte !",
        "Die Werte sind Schätzungen und keine Grundlage für die Entscheidung, ob Sie fahren.",
    };
    // Each part is looked up in the text as laid out on the page; a failure prints the whole text.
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
    // Making a device node needs root; other users skip this row.
    if (standing == QStringLiteral("device") && ::geteuid() != 0) QSKIP("only root may make a device");
    QTemporaryDir folder;
    const QString name = QDir(folder.path()).filePath(QStringLiteral("bericht.pdf"));
    const QByteArray path = QFile::encodeName(name);
    if (standing == QStringLiteral("folder")) QVERIFY(QDir().mkdir(name));
    if (standing == QStringLiteral("fifo")) QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    if (standing == QStringLiteral("socket")) QVERIFY(BindSocket(path));
    // The kernel's null device, made here rather than /dev/null itself.
    if (standing == QStringLiteral("device")) QCOMPARE(::mknod(path.constData(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    // lstat, not stat, so the entry itself is compared without following it.
    struct stat before {};
    QCOMPARE(::lstat(path.constData(), &before), 0);
    // RunCommand is given dialogs_, which is where the failure of the save shows up as a recorded
    // event.
    pegelwart::RunCommand(dialogs_, [&] {
        pegelwart::SaveReportPdf(name.toStdString(), pegelwart::test::WorkedExample(), format_, kPrintedAt);
    });

    QCOMPARE(dialogs_.events,
             std::vector<std::string>{"error: nach " + name.toStdString() + " kann nicht geschrieben werden"});
    struct stat after {};
    QCOMPARE(::lstat(path.constData(), &after), 0);
    // The same mode and the same inode: the entry was neither replaced by a rename nor changed in
    // type.
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    // Nothing else, such as a temporary file, was left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
             QStringList{"bericht.pdf"});
}

void VerlaufWindowTest::printerFileOutputGivesTheSamePage() {
    const CalculationResult result = pegelwart::test::WorkedExample();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path(QStringLiteral("gedruckt.pdf")));
    // The same result painted twice, once on the printer's PDF output as paper and once through
    // ReportPdf; the two differ only in the label of the date line.
    pegelwart::PaintReport(printer, result, format_, kPrintedAt, pegelwart::ReportMedium::Paper);
    QFile saved(Path(QStringLiteral("gesichert.pdf")));
    QVERIFY(saved.open(QIODevice::WriteOnly));
    saved.write(pegelwart::ReportPdf(result, format_, kPrintedAt));
    saved.close();

    QCOMPARE(PdfPages(Path(QStringLiteral("gedruckt.pdf"))), 1);
    // Paper says when it was printed, the file when it was made; the rest is the same.
    const QString printed = PdfText(Path(QStringLiteral("gedruckt.pdf")));
    QVERIFY(printed.contains(QStringLiteral("Gedruckt am 09.03.2024 um 21:05 Uhr")));
    // Changing the label in the saved file's text must give exactly the printed text, layout
    // included.
    QCOMPARE(printed, PdfText(saved.fileName()).replace(QStringLiteral("Erstellt am"), QStringLiteral("Gedruckt am")));
    // Kept in the test's folder to be looked at, beside the chart images.
    QFile::remove(QStringLiteral("verlauf-report.pdf"));
    QVERIFY(saved.copy(QStringLiteral("verlauf-report.pdf")));
}

void VerlaufWindowTest::manyDrinksStayOnOnePage() {
    CalculationResult result = pegelwart::test::WorkedExample();
    // 10000 identical drinks. Since 9989 are summed up in one line, the page lists 11 of them.
    result.getraenke.assign(10000, {"Bier / 5 % - 0,33 l", 330, 13.2});
    QFile file(Path(QStringLiteral("viele.pdf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pegelwart::ReportPdf(result, format_, kPrintedAt));
    file.close();
    QCOMPARE(PdfPages(file.fileName()), 1);
    const QString text = PdfText(file.fileName());
    QVERIFY(text.contains(QStringLiteral("… und 9989 weitere Getränke")));
    // The closing disclaimer still fits on the one page.
    QVERIFY(text.contains(QStringLiteral("Quendrik übernimmt keine Garantie")));
}

// A line of 4 MiB (a hand-edited document) is cut to its column with "…",
// instead of running off the page and into the file.
void VerlaufWindowTest::hugeDrinkNameIsCutToOneLine() {
    CalculationResult result = pegelwart::test::WorkedExample();
    // 4 << 20 gives 4 MiB of "x" after "Bier ".
    result.getraenke = {{"Bier " + std::string(4 << 20, 'x'), 330, 13.2}};
    QFile file(Path(QStringLiteral("riesig.pdf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pegelwart::ReportPdf(result, format_, kPrintedAt));
    file.close();
    // The file stays under 200 KiB, so only the cut text went into it.
    QVERIFY2(file.size() < 200 * 1024, qPrintable(QString::number(file.size())));
    QCOMPARE(PdfPages(file.fileName()), 1);
    const QString text = PdfText(file.fileName());
    QVERIFY(text.contains(QStringLiteral("Bier xxxx")));
    QVERIFY(text.contains(QStringLiteral("x…")));
    // The drink's amount column still shows beside the cut name.
    QVERIFY(text.contains(QStringLiteral("330 ml")));
}

// The chart is painted from the size and the pixel ratio: at 1.5 and 2 the
// mean line lies where it lies at 1, in finer pixels; a larger window
// stretches it. The images stay in the test's folder to be looked at.
void VerlaufWindowTest::chartFollowsSizeAndPixelRatio_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("ratio");
    QTest::newRow("720x480 at 1") << QSize(720, 480) << 1.0;
    QTest::newRow("720x480 at 1.5") << QSize(720, 480) << 1.5;
    QTest::newRow("720x480 at 2") << QSize(720, 480) << 2.0;
    QTest::newRow("resized 960x640 at 1") << QSize(960, 640) << 1.0;
}

void VerlaufWindowTest::chartFollowsSizeAndPixelRatio() {
    QFETCH(QSize, size);
    QFETCH(double, ratio);
    const QImage image = ChartImage(size, ratio);
    // For example, 720x480 at ratio 2 gives 1440x960 pixels.
    QCOMPARE(image.size(), size * ratio);
    image.save(QStringLiteral("verlauf-%1x%2-%3.png").arg(size.width()).arg(size.height()).arg(ratio));
    const auto layoutAt = [](QSize chart) {
        // Laid out in window units, the same rectangle PaintChart gets, so its coordinates compare
        // directly with Extent's.
        return pegelwart::LayoutChart(QRectF(QPointF(0, 0), QSizeF(chart)), pegelwart::test::WorkedExample(),
                                      FormatSettings{','}, nullptr);
    };
    const auto meanLine = [](const pegelwart::ChartLayout& laidOut) {
        // The bounding box of the first mean-curve line, or an empty rect if the layout has none.
        for (const pegelwart::ChartLine& line : laidOut.lines)
            if (line.style == pegelwart::LineStyle::MeanCurve)
                return QRectF(line.line.p1(), line.line.p2()).normalized();
        return QRectF();
    };
    const pegelwart::ChartLayout layout = layoutAt(size);
    const QRectF expected = meanLine(layout);
    // The mean line's pixels lie where the layout puts it, within its pen and
    // the dot at its start.
    const QRectF line = Extent(image, qRgb(0xb0, 0x1c, 0x10), layout.plot);
    // Each edge may lie within 4 units of the layout, which allows for the pen's width and the dot
    // at the line's start.
    QVERIFY2(std::abs(line.left() - expected.left()) < 4 && std::abs(line.right() - expected.right()) < 4 &&
                 std::abs(line.top() - expected.top()) < 4 && std::abs(line.bottom() - expected.bottom()) < 4,
             qPrintable(QStringLiteral("line %1,%2 %3x%4, laid out %5,%6 %7x%8")
                            .arg(line.x())
                            .arg(line.y())
                            .arg(line.width())
                            .arg(line.height())
                            .arg(expected.x())
                            .arg(expected.y())
                            .arg(expected.width())
                            .arg(expected.height())));
    // A larger window draws a larger chart.
    if (size != QSize(720, 480)) QVERIFY(expected.width() > 1.2 * meanLine(layoutAt(QSize(720, 480))).width());
}

void VerlaufWindowTest::pdfDialogStartsInTheDocumentsFolderWithAName() {
    VerlaufWindow window(dialogs_, format_);
    window.ShowResult(pegelwart::test::WorkedExample());
    // The save dialog is to start in folder_.
    window.SetPdfFolder(folder_.path().toStdString(), {});
    QString shownFolder;
    QString proposed;
    // Reads the running dialog and then rejects it, so no file is written and no error is
    // recorded.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            shownFolder = dialog->directory().absolutePath();
            proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->reject();
        }
    });
    window.PdfButton->click();
    QCOMPARE(shownFolder, QDir(folder_.path()).absolutePath());
    // The proposed name carries today's date as yyyy-MM-dd.
    QCOMPARE(
        proposed,
        QStringLiteral("Pegelwart-Bericht-%1.pdf").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    QVERIFY(dialogs_.events.empty());
}

// Beside the main window where the screen has room; else where it covers
// the least of it, and always on the screen.
void VerlaufWindowTest::opensBesideItsParentInsideTheScreen() {
    struct Row {
        const char* name;
        QRect main;
        QRect screen;
        QRect expected;
    };
    // For example, in the first row the parent ends at 100+505=605, and the 760x640 window starts
    // there at the parent's top, since 605+760=1365 fits in 1920. In the second row 1300-760=540
    // puts it to the left. On a 1024-wide screen neither side has room, so it goes below, at
    // y=400. In the last row only 1920-1213=707 is left to the right, and the window is narrowed
    // to that width.
    const Row rows[] = {
        {"right of it", {100, 100, 505, 500}, {0, 0, 1920, 1080}, {605, 100, 760, 640}},
        {"left of it", {1300, 100, 505, 500}, {0, 0, 1920, 1080}, {540, 100, 760, 640}},
        {"below it on a narrow screen", {0, 0, 505, 400}, {0, 0, 1024, 1080}, {0, 400, 760, 640}},
        {"narrower, right of it centred on 1920", {708, 291, 505, 499}, {0, 0, 1920, 1080}, {1213, 291, 707, 640}},
    };
    for (const Row& row : rows)
        QVERIFY2(pegelwart::BesideOnScreen({760, 640}, {580, 500}, row.main, row.screen) == row.expected, row.name);
    // 1024 x 768 has no room beside or below: it covers the least it can and stays inside.
    const QRect cramped = pegelwart::BesideOnScreen({760, 640}, {580, 500}, {259, 134, 505, 500}, {0, 0, 1024, 768});
    QVERIFY(QRect(0, 0, 1024, 768).contains(cramped));
    // For example, placed at x=0 the 760-wide window overlaps the parent from 259 to 760, which is
    // 501 units; the overlap may be no wider than that.
    QVERIFY(cramped.intersected(QRect(259, 134, 505, 500)).width() <= 760 - 259);

    // The real window, offscreen (no window manager): beside its parent.
    QWidget main;
    main.setGeometry(0, 0, 150, 300);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The window is created as a child of main, so Open places it beside that parent.
    VerlaufWindow window(dialogs_, format_, &main);
    window.resize(600, 520);
    window.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window's frame lies beside the parent's frame and wholly inside the screen's available
    // area.
    QVERIFY(!window.frameGeometry().intersects(main.frameGeometry()));
    QVERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
}

void VerlaufWindowTest::escapeAndCtrlWClose() {
    // Each key sequence gets a window of its own, so one close cannot hide the other.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        VerlaufWindow window(dialogs_, format_);
        window.ShowResult(pegelwart::test::WorkedExample());
        window.Open();
        // Active, not only exposed, so the keys go to this window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keySequence(&window, keys);
        QTRY_VERIFY(!window.isVisible());
    }
}

// A window as large as the system allows would take gigabytes to paint.
void VerlaufWindowTest::sizeIsBounded() {
    VerlaufWindow window(dialogs_, format_);
    // Asks for a very large size; the window must keep itself within 3840x2400.
    window.resize(32767, 32767);
    QVERIFY(window.width() <= 3840 && window.height() <= 2400);
}

QTEST_MAIN(VerlaufWindowTest)
#include "VerlaufWindowTest.moc"
