/*
 * Drives the back-calculation window through Qt: what it shows when empty, how typed inputs give
 * minimum and maximum values with texts for screen readers, which inputs or rule cases give no
 * value, how it compares with a result from the main window, its PDF and printed reports, its
 * closing keys, and opening it with Ctrl+R from the main window. The tests read texts back through
 * widgets, accessibility descriptions and extracted PDF text, so the exact wording and number
 * format are part of what they check. One temporary folder and one fake dialog record serve all
 * tests, and init clears the record.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "MainWindowFixture.h"
#include "platform/RunCommand.h"
#include "tests/support/ExampleResults.h"
#include "PdfReading.h"
#include "tests/support/FakeUserDialogs.h"
#include "ui/BackCalcChartView.h"
#include "ui/BackCalcReport.h"
#include "ui/BackCalcWindow.h"

using pegelwart::BackCalcWindow;
using pegelwart::CalculationResult;
using pegelwart::FormatSettings;
using pegelwart::test::FakeUserDialogs;
using pegelwart::test::PdfPages;
using pegelwart::test::PdfText;

namespace {

// The day and print time are fixed and passed in, so every date the window and the report write is
// the same on each run; only the proposed PDF file name uses the real current date.
const QDate kToday(2024, 3, 9);
const QDateTime kPrintedAt(QDate(2024, 3, 9), QTime(21, 5));

// In reading order, column by column: each paragraph's words in one run,
// whatever the wrapping.
QString PdfWords(const QString& file) { return PdfText(file, false).simplified(); }

// Returns a marker when the widget has no accessible interface, so a failed comparison shows that.
QString Description(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Description) : QStringLiteral("<none>");
}

QString Name(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QStringLiteral("<none>");
}

// Types into the fields as a user does: Tab from field to field.
void TypeCase(BackCalcWindow& window, const QString& measured, const QString& sample, const QString& event) {
    // Focus starts in the measured value. From there, Tab reaches the sample's date, its time, the
    // event's date and its time, so the date fields keep their initial day and the test also
    // checks that tab order.
    window.MeasuredEdit->setFocus();
    QTest::keyClicks(window.MeasuredEdit, measured);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the sample's date
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // its time
    QTest::keyClicks(QApplication::focusWidget(), sample);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the event's date
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // its time
    QTest::keyClicks(QApplication::focusWidget(), event);
}

}  // namespace

class BackCalcWindowTest : public QObject {
    Q_OBJECT

private:
    // Holds the PDFs written by the tests; initTestCase checks once that it is valid.
    QTemporaryDir folder_;
    FakeUserDialogs dialogs_;
    // A comma as decimal separator, so results read like 0,92 ‰.
    FormatSettings format_{','};

    QString Path(const QString& name) const { return QDir(folder_.path()).filePath(name); }

private Q_SLOTS:
    void initTestCase() {
        pegelwart::test::PrepareApplication();
        QVERIFY(folder_.isValid());
        // The PDF tests read their text through pdftotext; without it they would fail for a reason
        // unrelated to the window.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils missing");
    }
    // Tests that expect no dialog compare events with empty, so each one starts from a cleared
    // record.
    void init() { dialogs_.events.clear(); }

    void opensEmptyAndSaysWhatIsMissing();
    void issueCaseTypedByKeys();
    void inputsThatCannotBeReadComputeNothing_data();
    void inputsThatCannotBeReadComputeNothing();
    void noValueWhereTheRulesGiveNone_data();
    void noValueWhereTheRulesGiveNone();
    void knownEndAndDifferentDays();
    void checksTheMainWindowsCalculation();
    void summerTimeCountsRealTime();
    void pdfIsOnePageWithEverything();
    void printerFileOutputGivesTheSamePage();
    void failingPdfWriteLeavesNothingAndShowsTheError();
    void escapeAndCtrlWClose();
    void ctrlROpensItOnceBesideTheMainWindow();
};

void BackCalcWindowTest::opensEmptyAndSaysWhatIsMissing() {
    BackCalcWindow window(dialogs_, format_, kToday);
    // Open shows the window and returns, as the non-modal check below confirms.
    window.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Rückrechnung – Pegelwart"));
    QVERIFY(!window.isModal());
    QCOMPARE(window.Messages->text(),
             QStringLiteral("Geben Sie den Messwert der Blutprobe in Promille ein (z. B. 0,92).\n"
                            "Geben Sie die Uhrzeit der Blutentnahme ein (z. B. 2:10).\n"
                            "Geben Sie die Uhrzeit der Tat ein (z. B. 2:10)."));
    // A dash stands for no computed value.
    QCOMPARE(window.MinimumValue->text(), QStringLiteral("—"));
    QCOMPARE(window.MaximumValue->text(), QStringLiteral("—"));
    // Shown() is empty until a case can be computed; later tests dereference it only after
    // complete input.
    QVERIFY(!window.Shown());
    QVERIFY(window.EmptyHint->isVisible());
    QVERIFY(!window.Chart->isVisible());
    QVERIFY(!window.PrintButton->isEnabled());
    QVERIFY(!window.PdfButton->isEnabled());
    QCOMPARE(window.PrintButton->text(), QStringLiteral("Drucken…"));
    QCOMPARE(window.PdfButton->text(), QStringLiteral("Als PDF sichern…"));
    QCOMPARE(window.PrintButton->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(window.PdfButton->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // Typing starts in the measured value.
    QCOMPARE(window.focusWidget(), window.MeasuredEdit);
    // The end of drinking is unknown until the user says otherwise.
    QVERIFY(window.EndUnknown->isChecked());
    // Both end fields stay disabled while EndUnknown is checked; noValueWhereTheRulesGiveNone
    // checks that unchecking it enables them.
    QVERIFY(!window.EndDate->isEnabled());
    QVERIFY(!window.EndTime->isEnabled());
    for (QDateEdit* date : {window.SampleDate, window.EventDate, window.EndDate}) QCOMPARE(date->date(), kToday);
    // Every input is named for screen readers.
    const std::pair<QWidget*, const char*> names[] = {
        {window.MeasuredEdit, "Messwert der Blutprobe in Promille"},
        {window.SampleDate, "Datum der Blutentnahme"},
        {window.SampleTime, "Uhrzeit der Blutentnahme"},
        {window.EventDate, "Datum der Tat"},
        {window.EventTime, "Uhrzeit der Tat"},
        {window.EndDate, "Datum des Trinkendes"},
        {window.EndTime, "Uhrzeit des Trinkendes"},
        {window.MinimumValue, "Mindestwert"},
        {window.MaximumValue, "Höchstwert"},
        {window.Chart, "Rückrechnung"},
    };
    // The names are UTF-8 literals, so fromUtf8 keeps the umlauts.
    for (const auto& [widget, name] : names) QCOMPARE(Name(widget), QString::fromUtf8(name));
    QCOMPARE(Name(window.EndUnknown), QStringLiteral("Trinkende unbekannt"));
    // No calculation yet: the check says why.
    QVERIFY(
        window.Check->text().startsWith(QStringLiteral("Kein Vergleich mit den angegebenen Getränken: Noch keine")));
    QVERIFY(window.Notice->text().contains(QStringLiteral("kein Gutachten")));
}

// The issue's case by keys alone: 0,92 ‰ at 2:10, the event at 0:45 on the
// same day, the end of drinking unknown.
void BackCalcWindowTest::issueCaseTypedByKeys() {
    BackCalcWindow window(dialogs_, format_, kToday);
    QVERIFY(pegelwart::test::ShowActive(window));
    // Traced: 0:45 to 2:10 is 85 minutes. Minimum: with the end unknown, the end is taken as the
    // event time, and the two uncounted hours run to 2:45, past the sample, so 0 minutes add
    // nothing and 0,92 stays. Maximum: 0,2 ‰ per hour × 85 minutes is about 0,283; with 0,2 and
    // 0,92 added that gives about 1,403, rounded up to 1,41.
    TypeCase(window, QStringLiteral("0,92"), QStringLiteral("2:10"), QStringLiteral("0:45"));
    QCOMPARE(window.EventTime->text(), QStringLiteral("0:45"));
    // Complete, readable input hides the message list.
    QVERIFY(window.Messages->isHidden());
    QCOMPARE(window.MinimumValue->text(), QStringLiteral("0,92 ‰"));
    QCOMPARE(window.MaximumValue->text(), QStringLiteral("1,41 ‰"));
    QCOMPARE(Description(window.MinimumValue),
             QStringLiteral("Mindestwert 0,92 ‰ – über 0,5 ‰ (Ordnungswidrigkeit, § 24a StVG). Rechnung: 0,92 ‰ + "
                            "0,1 ‰ je Stunde × 0 Minuten = 0,92 ‰. Gezählt: 0 Minuten von 1 Stunde 25 Minuten "
                            "zwischen Tat und Blutentnahme; die ersten zwei Stunden nach dem Trinkende (0:45 Uhr bis "
                            "2:45 Uhr) zählen nicht."));
    QCOMPARE(Description(window.MaximumValue),
             QStringLiteral("Höchstwert 1,41 ‰ – über 1,1 ‰ (absolute Fahruntüchtigkeit, § 316 StGB). Rechnung: "
                            "0,92 ‰ + 0,2 ‰ je Stunde × 1 Stunde 25 Minuten + 0,2 ‰ = 1,41 ‰ (aufgerundet). Gezählt "
                            "wird die ganze Zeit zwischen Tat und Blutentnahme: 1 Stunde 25 Minuten, dazu einmalig "
                            "0,2 ‰."));
    QVERIFY(window.MinimumDetails->text().startsWith(QStringLiteral("Mindestwert 0,92 ‰ – über 0,5 ‰")));
    QVERIFY(window.MinimumRule->text().startsWith(QStringLiteral("Regel: Messwert + 0,1 ‰ je Stunde")));
    QVERIFY(window.MaximumRule->text().contains(QStringLiteral("einmalig 0,2 ‰ Sicherheitszuschlag")));
    QVERIFY(window.Notes->text().contains(QStringLiteral("Trinkende unbekannt: Angenommen wird")));
    QVERIFY(window.Notes->text().contains(QStringLiteral("kann niedriger oder höher gewesen sein als gemessen")));
    QVERIFY(window.Chart->isVisible());
    QVERIFY(window.PrintButton->isEnabled());
    QVERIFY(window.PdfButton->isEnabled());
    // The chart's description carries the same numbers as the window.
    const QString chart = Description(window.Chart);
    QVERIFY2(chart.startsWith(QStringLiteral("Messwert 0,92 ‰ um 2:10 Uhr am 09.03.2024, Tat um 0:45 Uhr am "
                                             "09.03.2024. Mindestwert 0,92 ‰ – über 0,5 ‰")),
             qPrintable(chart));
    QVERIFY(chart.contains(QStringLiteral("Höchstwert 1,41 ‰ – über 1,1 ‰")));
    // Leaves a picture of the window in the working folder; nothing below reads it.
    window.grab().save(QStringLiteral("rueckrechnung-window.png"));
}

void BackCalcWindowTest::inputsThatCannotBeReadComputeNothing_data() {
    QTest::addColumn<QString>("measured");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("message");
    // Each row fails at one input while the other two are readable, so the message shown is for
    // that input alone.
    QTest::newRow("not a number") << "0,9x"
                                  << "2:10"
                                  << "Der Messwert „0,9x“ ist keine Zahl. Geben Sie ihn in Promille ein (z. B. 0,92).";
    QTest::newRow("three decimals") << "0,925"
                                    << "2:10"
                                    << "Geben Sie den Messwert mit höchstens zwei Nachkommastellen ein, wie ihn das "
                                       "Labor angibt (z. B. 0,92).";
    // 5,01 and 0 both fall outside 0,01 to 5,00 and give the same message.
    QTest::newRow("above 5") << "5,01"
                             << "2:10"
                             << "Der Messwert muss zwischen 0,01 und 5,00 ‰ liegen.";
    QTest::newRow("zero") << "0"
                          << "2:10"
                          << "Der Messwert muss zwischen 0,01 und 5,00 ‰ liegen.";
    // The hour must be 0 to 23, so 25:10 is refused as a time, not as a value.
    QTest::newRow("hour 25") << "0,92"
                             << "25:10"
                             << "Die Uhrzeit der Blutentnahme „25:10“ ist keine Uhrzeit. Schreiben Sie Stunden (0 "
                                "bis 23) und Minuten (00 bis 59), z. B. 2:10.";
}

void BackCalcWindowTest::inputsThatCannotBeReadComputeNothing() {
    QFETCH(QString, measured);
    QFETCH(QString, sample);
    QFETCH(QString, message);
    BackCalcWindow window(dialogs_, format_, kToday);
    window.Open();
    // setText alone recomputes; no focus change or key press is needed.
    window.MeasuredEdit->setText(measured);
    window.SampleTime->setText(sample);
    window.EventTime->setText(QStringLiteral("0:45"));
    QCOMPARE(window.Messages->text(), message);
    QVERIFY(window.Messages->isVisible());
    QVERIFY(!window.Shown());
    QCOMPARE(window.MinimumValue->text(), QStringLiteral("—"));
    QCOMPARE(window.MaximumValue->text(), QStringLiteral("—"));
    // Without a result the detail text is hidden and the PDF cannot be saved.
    QVERIFY(window.MinimumDetails->isHidden());
    QVERIFY(!window.PdfButton->isEnabled());
    // Unreadable input is reported in the window, not through a dialog.
    QVERIFY(dialogs_.events.empty());
}

void BackCalcWindowTest::noValueWhereTheRulesGiveNone_data() {
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("said");
    // Rows: the event after the sample; a known end after the event, meaning drinking after the
    // event; a known end after the sample. An empty end leaves EndUnknown checked.
    QTest::newRow("event after the sample") << "2:30"
                                            << ""
                                            << "liegt nach der Blutentnahme (2:10 Uhr)";
    QTest::newRow("Nachtrunk") << "0:45"
                               << "1:00"
                               << "Nach der Tat wurde getrunken (Nachtrunk)";
    QTest::newRow("end after the sample") << "0:45"
                                          << "3:00"
                                          << "Die Probe kann davon nichts zeigen";
}

void BackCalcWindowTest::noValueWhereTheRulesGiveNone() {
    QFETCH(QString, event);
    QFETCH(QString, end);
    QFETCH(QString, said);
    BackCalcWindow window(dialogs_, format_, kToday);
    window.Open();
    window.MeasuredEdit->setText(QStringLiteral("0,92"));
    window.SampleTime->setText(QStringLiteral("2:10"));
    window.EventTime->setText(event);
    // Unchecking EndUnknown is what makes EndTime editable; the calculation then uses the typed
    // end time.
    if (!end.isEmpty()) {
        window.EndUnknown->setChecked(false);
        QVERIFY(window.EndTime->isEnabled());
        window.EndTime->setText(end);
    }
    QVERIFY2(window.MinimumDetails->text().contains(said), qPrintable(window.MinimumDetails->text()));
    // With no value, both details give the same reason.
    QCOMPARE(window.MaximumDetails->text(), window.MinimumDetails->text());
    // The notes are hidden because there is no value to annotate.
    QVERIFY(window.Notes->isHidden());
    QCOMPARE(window.MinimumValue->text(), QStringLiteral("—"));
    QCOMPARE(window.MaximumValue->text(), QStringLiteral("—"));
    QVERIFY(Description(window.MinimumValue).contains(said));
    // What can be shown is: the measured value on the chart, and the report says why.
    QVERIFY(window.Chart->isVisible());
    QVERIFY(!Description(window.Chart).contains(QStringLiteral("Mindestwert")));
    // PDF saving stays enabled even though both values are a dash.
    QVERIFY(window.PdfButton->isEnabled());
}

// A known end long before the event, the sample the next morning.
void BackCalcWindowTest::knownEndAndDifferentDays() {
    BackCalcWindow window(dialogs_, format_, kToday);
    window.Open();
    // A point is accepted as the decimal separator too, although format_ uses a comma.
    window.MeasuredEdit->setText(QStringLiteral("0.75"));
    // The sample falls on the next day; the event and the end stay on the initial day.
    window.SampleDate->setDate(kToday.addDays(1));
    window.SampleTime->setText(QStringLiteral("3:05"));
    window.EventTime->setText(QStringLiteral("23:30"));
    window.EndUnknown->setChecked(false);
    // The end at 21:00 plus the two uncounted hours reaches 23:00, before the event at 23:30, so
    // none of the minutes is skipped. The minimum's 1,108 is rounded down to 1,10 and the
    // maximum's 1,667 up to 1,67.
    window.EndTime->setText(QStringLiteral("21:00"));
    // 215 minutes, all counted: 0,75 + 0,35 = 1,10; 0,75 + 0,72 + 0,2 = 1,67.
    QCOMPARE(window.MinimumValue->text(), QStringLiteral("1,10 ‰"));
    QCOMPARE(window.MaximumValue->text(), QStringLiteral("1,67 ‰"));
    // Reaching 1,1 exactly is worded "erreicht", and exceeding it "über".
    QVERIFY(Description(window.MinimumValue)
                .startsWith(QStringLiteral("Mindestwert 1,10 ‰ – erreicht 1,1 ‰ (absolute Fahruntüchtigkeit")));
    QVERIFY(Description(window.MaximumValue).startsWith(QStringLiteral("Höchstwert 1,67 ‰ – über 1,6 ‰ (MPU")));
    QVERIFY(window.Notes->isHidden());
    // Back to unknown: the end is the event's time again, 23:30 to 1:30 not
    // counted, 95 minutes counted: 0,75 + 0,15 = 0,90.
    window.EndUnknown->setChecked(true);
    QCOMPARE(window.MinimumValue->text(), QStringLiteral("0,90 ‰"));
}

void BackCalcWindowTest::checksTheMainWindowsCalculation() {
    BackCalcWindow window(dialogs_, format_, kToday);
    window.Open();
    window.MeasuredEdit->setText(QStringLiteral("0,92"));
    window.SampleTime->setText(QStringLiteral("2:10"));
    window.EventTime->setText(QStringLiteral("0:45"));
    // Hands the window a calculation from the main window, which the Check text then compares with
    // the measured value.
    window.ShowResult(pegelwart::test::WorkedExample());
    QCOMPARE(window.Check->text(),
             QStringLiteral("Verglichen mit der Berechnung im Hauptfenster: Watson, männlich – 80 g Alkohol – "
                            "Trinkzeit 20:00 bis 23:00 Uhr.\n"
                            "Die Berechnung hat kein Datum: Ihr Trinkende (23:00 Uhr) gilt als das letzte vor der "
                            "Blutentnahme, am 08.03.2024.\n"
                            "Bereich der Berechnung zur Blutentnahme (2:10 Uhr, 3 Stunden 10 Minuten nach ihrem "
                            "Trinkende): 0,13 bis 0,67 ‰ (schneller Abbau 0,19 ‰/h bis langsamer Abbau 0,11 ‰/h).\n"
                            "Der Messwert 0,92 ‰ liegt über diesem Bereich: mehr getrunken als angegeben, oder "
                            "später."));
    QVERIFY(Description(window.Chart).contains(QStringLiteral("liegt über diesem Bereich")));
    // The computed case keeps the comparison alongside the values.
    QVERIFY(window.Shown()->check.has_value());
    // Inputs that cannot be read: nothing to compare yet.
    window.MeasuredEdit->setText(QStringLiteral("x"));
    // Invalid input replaces the comparison with a waiting note; restoring 0,92 brings the case
    // back before the next step.
    QCOMPARE(window.Check->text(), QStringLiteral("Der Vergleich erscheint, sobald die Eingaben gültig sind."));
    window.MeasuredEdit->setText(QStringLiteral("0,92"));
    // New in the main window: no calculation to compare with, and the window says why.
    window.ShowResult(pegelwart::NoResult(pegelwart::NoResultReason::NewDocument));
    QVERIFY(window.Check->text().startsWith(QStringLiteral("Kein Vergleich mit den angegebenen Getränken: Neue")));
    QVERIFY(!window.Shown()->check.has_value());
}

// Under the German time zone: the night the clock goes back counts its real
// length, and a time the clock skipped is refused.
void BackCalcWindowTest::summerTimeCountsRealTime() {
    // TZ is saved, then set before the window is built, and restored before any QCOMPARE, because
    // a failing QCOMPARE returns at once and would leave the zone set for later tests.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    BackCalcWindow window(dialogs_, format_, QDate(2024, 10, 27));
    window.MeasuredEdit->setText(QStringLiteral("0,60"));
    window.SampleTime->setText(QStringLiteral("3:30"));
    window.EventTime->setText(QStringLiteral("1:30"));
    // 1:30 CEST to 3:30 CET is 180 minutes; the end taken as 1:30, the two
    // hours end at 2:30 CET, 60 minutes counted: 0,60 + 0,10 = 0,70; 0,60 +
    // 0,60 + 0,2 = 1,40 (the clock's 120 minutes would give 1,20).
    const QString minimum = window.MinimumValue->text();
    const QString maximum = window.MaximumValue->text();
    // A time that does not exist: 2:30 on 31.03.2024.
    window.SampleDate->setDate(QDate(2024, 3, 31));
    window.EventDate->setDate(QDate(2024, 3, 31));
    window.SampleTime->setText(QStringLiteral("2:30"));
    const QString gap = window.Messages->text();
    // has_value is false when the skipped time blocks the calculation.
    const bool computed = window.Shown().has_value();
    // isNull tells an unset TZ from one set to empty, so a zone that was unset is unset again.
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    QCOMPARE(minimum, QStringLiteral("0,70 ‰"));
    QCOMPARE(maximum, QStringLiteral("1,40 ‰"));
    QCOMPARE(gap, QStringLiteral("Blutentnahme: 2:30 Uhr gibt es am 31.03.2024 nicht, die Uhr wurde auf Sommerzeit "
                                 "vorgestellt."));
    QVERIFY(!computed);
}

void BackCalcWindowTest::pdfIsOnePageWithEverything() {
    BackCalcWindow window(dialogs_, format_, kToday);
    window.MeasuredEdit->setText(QStringLiteral("0,92"));
    window.SampleTime->setText(QStringLiteral("2:10"));
    window.EventTime->setText(QStringLiteral("0:45"));
    window.ShowResult(pegelwart::test::WorkedExample());
    // Sets the folder for the PDF save to the test folder; the second argument is left empty.
    window.SetPdfFolder(folder_.path().toStdString(), {});
    QString proposed;
    // Runs once the file dialog's own event loop starts: it reads the proposed name, picks "fall"
    // without an extension, and accepts. If no file dialog is active it does nothing, and the test
    // then fails on the name.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->selectFile(Path(QStringLiteral("fall")));
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    window.PdfButton->click();
    // The proposed name carries the real current date, not kToday.
    QCOMPARE(proposed, QStringLiteral("Pegelwart-Rueckrechnung-%1.pdf")
                           .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    // The extension was added to the chosen name.
    const QString file = Path(QStringLiteral("fall.pdf"));
    QVERIFY(QFileInfo(file).isFile());
    // Everything must fit on a single page.
    QCOMPARE(PdfPages(file), 1);
    const QString words = PdfWords(file);
    const pegelwart::BackCalcCase& shown = *window.Shown();
    // Fixed headings and phrases the report must contain, matched against the whitespace-collapsed
    // words so that line wrapping cannot split a phrase.
    QStringList expected{
        "Pegelwart – Rückrechnung einer Blutprobe",
        "Erstellt am",
        "Messwert der Blutprobe: 0,92 ‰",
        "Blutentnahme: 2:10 Uhr am 09.03.2024",
        "Tat: 0:45 Uhr am 09.03.2024",
        "Trinkende: unbekannt",
        "Mindestwert (für die Frage der Fahrtüchtigkeit)",
        "Höchstwert (für die Frage der Schuldfähigkeit)",
        "Regel: Messwert + 0,1 ‰ je Stunde",
        "BGHSt 25, 246",
        "Vergleich mit den angegebenen Getränken",
        "keine Rückrechnung",
        "Tat 0:45 Uhr: mindestens 0,92 ‰, höchstens 1,41 ‰",
        "Quendrik übernimmt keine Garantie für die berechneten Werte !",
        "kein Gutachten",
    };
    // The window's own texts for the limits, the working, both notes and two of the check lines
    // must appear verbatim as well, so the report and the window cannot drift apart.
    for (const std::string& text : {shown.texts.minimum.limits, shown.texts.maximum.limits, shown.texts.minimum.working,
                                    shown.texts.maximum.working, shown.texts.notes[0], shown.texts.notes[1],
                                    shown.checkTexts[0], shown.checkTexts[3]})
        expected << QString::fromStdString(text);
    for (const QString& part : expected)
        QVERIFY2(words.contains(part), qPrintable(part + " missing in:\n" + PdfText(file)));
    QVERIFY(dialogs_.events.empty());
    // QFile::copy does not overwrite an existing file, so an earlier copy is removed first; the
    // copy in the working folder is left for inspection.
    QFile::remove(QStringLiteral("rueckrechnung-report.pdf"));
    QVERIFY(QFile::copy(file, QStringLiteral("rueckrechnung-report.pdf")));
}

void BackCalcWindowTest::printerFileOutputGivesTheSamePage() {
    BackCalcWindow window(dialogs_, format_, kToday);
    window.MeasuredEdit->setText(QStringLiteral("0,92"));
    window.SampleTime->setText(QStringLiteral("2:10"));
    window.EventTime->setText(QStringLiteral("0:45"));
    // Paints the paper report into a PDF file through a printer, then saves the directly generated
    // PDF bytes beside it, so that the two can be compared.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path(QStringLiteral("gedruckt.pdf")));
    // There is no ShowResult here, so both reports carry the case without a comparison with the
    // main window.
    pegelwart::PaintBackCalcReport(printer, *window.Shown(), format_, kPrintedAt, pegelwart::ReportMedium::Paper);
    QFile saved(Path(QStringLiteral("gesichert.pdf")));
    QVERIFY(saved.open(QIODevice::WriteOnly));
    saved.write(pegelwart::BackCalcReportPdf(*window.Shown(), format_, kPrintedAt));
    saved.close();
    QCOMPARE(PdfPages(Path(QStringLiteral("gedruckt.pdf"))), 1);
    const QString printed = PdfText(Path(QStringLiteral("gedruckt.pdf")));
    QVERIFY(printed.contains(QStringLiteral("Gedruckt am 09.03.2024 um 21:05 Uhr")));
    // The two texts must agree except for the header word: the printed one says "Gedruckt am", the
    // saved PDF "Erstellt am".
    QCOMPARE(printed, PdfText(saved.fileName()).replace(QStringLiteral("Erstellt am"), QStringLiteral("Gedruckt am")));
}

// A folder at the name makes the rename fail, even for root.
void BackCalcWindowTest::failingPdfWriteLeavesNothingAndShowsTheError() {
    BackCalcWindow window(dialogs_, format_, kToday);
    window.MeasuredEdit->setText(QStringLiteral("0,92"));
    window.SampleTime->setText(QStringLiteral("2:10"));
    window.EventTime->setText(QStringLiteral("0:45"));
    QTemporaryDir folder;
    const QString name = QDir(folder.path()).filePath(QStringLiteral("bericht.pdf"));
    // An empty folder takes the target name before the save runs.
    QVERIFY(QDir().mkdir(name));
    // RunCommand turns the save's failure into an error dialog, which dialogs_ records.
    pegelwart::RunCommand(
        dialogs_, [&] { pegelwart::SaveBackCalcReportPdf(name.toStdString(), *window.Shown(), format_, kPrintedAt); });
    QCOMPARE(dialogs_.events,
             std::vector<std::string>{"error: nach " + name.toStdString() + " kann nicht geschrieben werden"});
    // The folder is still the only entry, hidden ones included, so no temporary file remains.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"bericht.pdf"});
    // The folder at the target name is also still empty.
    QVERIFY(QDir(name).isEmpty());
}

void BackCalcWindowTest::escapeAndCtrlWClose() {
    // Each key gets a fresh window, because the first key closes the window it is sent to.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        BackCalcWindow window(dialogs_, format_, kToday);
        QVERIFY(pegelwart::test::ShowActive(window));
        QTest::keySequence(&window, keys);
        // Polls, because closing may take effect only after events are processed.
        QTRY_VERIFY(!window.isVisible());
    }
}

// Built at the first Ctrl+R, beside the main window; the next Ctrl+R brings
// the same window back, and it follows the main window's results.
void BackCalcWindowTest::ctrlROpensItOnceBesideTheMainWindow() {
    pegelwart::test::MainWindowUnderTest form;
    QVERIFY(pegelwart::test::ShowActive(form.window));
    // No back-calculation window exists before the first Ctrl+R.
    QVERIFY(form.window.findChild<BackCalcWindow*>() == nullptr);
    QTest::keySequence(&form.window, QKeySequence(Qt::CTRL | Qt::Key_R));
    // It is created as a child of the main window, which is how findChild finds it.
    auto* window = form.window.findChild<BackCalcWindow*>();
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The windows must not overlap on screens at least 1500 pixels wide; on narrower screens they
    // may.
    QVERIFY(!window->frameGeometry().intersects(form.window.frameGeometry()) ||
            window->screen()->availableGeometry().width() < 1500);
    // The whole frame stays within the screen's usable area.
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    // The main window is activated again so that the second Ctrl+R reaches it and not the
    // back-calculation window.
    QVERIFY(pegelwart::test::ShowActive(form.window));
    QTest::keySequence(&form.window, QKeySequence(Qt::CTRL | Qt::Key_R));
    // Still one child: the second Ctrl+R reused the existing window.
    QCOMPARE(form.window.findChildren<BackCalcWindow*>().size(), 1);
    QVERIFY(
        window->Check->text().startsWith(QStringLiteral("Kein Vergleich mit den angegebenen Getränken: Noch keine")));
    window->MeasuredEdit->setText(QStringLiteral("0,92"));
    window->SampleTime->setText(QStringLiteral("2:10"));
    window->EventTime->setText(QStringLiteral("0:45"));
    // A complete case alone gives no comparison while the main window has no result.
    QVERIFY(window->Check->text().startsWith(QStringLiteral("Kein Vergleich")));
    // Emitting the main window's signal directly updates the open window, which shows that it is
    // connected to ResultChanged.
    Q_EMIT form.window.ResultChanged(pegelwart::test::WorkedExample());
    QVERIFY(window->Check->text().contains(QStringLiteral("Watson, männlich – 80 g Alkohol")));
}

QTEST_MAIN(BackCalcWindowTest)
#include "BackCalcWindowTest.moc"
