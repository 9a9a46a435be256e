#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QHelpEvent>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "MainWindowFixture.h"
#include "PdfReading.h"
#include "tests/support/ExampleResults.h"
#include "ui/BackCalcReport.h"
#include "ui/BackCalcWindow.h"
#include "ui/ChoiceComboBox.h"
#include "ui/DigitsLineEdit.h"
#include "ui/VerlaufReport.h"
#include "ui/VerlaufWindow.h"

// What a person sees, compared with reviewed pictures: the real windows on
// the offscreen platform with the fonts the set-up installs, and the
// report's page as poppler draws it. With PEGELWART_UPDATE_REFERENCES set the
// pictures are written instead (scripts/update-references.sh), to be looked
// at before they are committed.
namespace {

using pegelwart::CalculationResult;
using pegelwart::test::ResultFrom;
using pegelwart::test::ResultTimes;

const QDateTime kMadeAt(QDate(2024, 3, 9), QTime(21, 5));
// A pixel differs when a colour channel is this far off; a picture may
// differ in this share of its pixels (anti-aliasing at the edges of text).
constexpr int kChannelTolerance = 48;
constexpr double kShareTolerance = 0.002;

bool Updating() { return qEnvironmentVariableIsSet("PEGELWART_UPDATE_REFERENCES"); }

QString ReferencePath(const QString& name) { return QStringLiteral(PEGELWART_REFERENCE_DIR "/") + name + ".png"; }

int ChannelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Compares `actual` with the reference `name`; on a difference the picture
// and the differing pixels stay in the test's folder to be looked at.
bool MatchesReference(const QImage& picture, const QString& name, QString& why) {
    const QImage actual = picture.convertToFormat(QImage::Format_RGB32);
    if (Updating()) return actual.save(ReferencePath(name)) || (why = "cannot write " + ReferencePath(name), false);
    const QImage expected = QImage(ReferencePath(name)).convertToFormat(QImage::Format_RGB32);
    actual.save(name + "-actual.png");
    if (expected.isNull()) return why = "no reference " + ReferencePath(name), false;
    if (expected.size() != actual.size())
        return why = QStringLiteral("size %1x%2, reference %3x%4")
                         .arg(actual.width())
                         .arg(actual.height())
                         .arg(expected.width())
                         .arg(expected.height()),
               false;
    QImage diff(actual.size(), QImage::Format_RGB32);
    diff.fill(Qt::white);
    qint64 differing = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (ChannelDistance(actual.pixel(x, y), expected.pixel(x, y)) > kChannelTolerance) {
                ++differing;
                diff.setPixel(x, y, qRgb(255, 0, 0));
            }
    const double share = double(differing) / (double(actual.width()) * actual.height());
    if (share <= kShareTolerance) return true;
    diff.save(name + "-diff.png");
    why = QStringLiteral("%1 of %2 pixels differ; see %3-actual.png and %3-diff.png")
              .arg(differing)
              .arg(qint64(actual.width()) * actual.height())
              .arg(name);
    return false;
}

#define QVERIFY_REFERENCE(picture, name)                                 \
    do {                                                                 \
        QString why;                                                     \
        QVERIFY2(MatchesReference(picture, name, why), qPrintable(why)); \
    } while (false)

// The worked example in the real main window, calculated.
void EnterWorkedExample(pegelwart::TForm1& window) {
    pegelwart::test::EnterPersonTimesAndDrinks(window);
    pegelwart::test::Find<QPushButton>(window, "Button2")->click();
}

// A field as the result field, holding no more than the first characters of
// its text: what a person must see in it.
QImage FieldWithTheBeginningOf(const QLineEdit& field) {
    QLineEdit beginning;
    beginning.setFrame(field.hasFrame());
    beginning.setFont(field.font());
    beginning.setPalette(field.palette());
    beginning.setText(field.text().left(6));
    beginning.setCursorPosition(0);
    beginning.resize(field.size());
    return beginning.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

CalculationResult Aged(CalculationResult result, double age) {
    result.alter = age;
    return result;
}

// The Rückrechnung's inputs as typed.
struct BackCalcTyped {
    const char* measured;
    QDate sampleDate;
    const char* sample;
    QDate eventDate;
    const char* event;
    const char* end;  // nullptr: unknown
};

void Enter(pegelwart::BackCalcWindow& window, const BackCalcTyped& typed) {
    window.MeasuredEdit->setText(QString::fromUtf8(typed.measured));
    window.SampleDate->setDate(typed.sampleDate);
    window.SampleTime->setText(QString::fromUtf8(typed.sample));
    window.EventDate->setDate(typed.eventDate);
    window.EventTime->setText(QString::fromUtf8(typed.event));
    window.EndUnknown->setChecked(typed.end == nullptr);
    if (typed.end != nullptr) window.EndTime->setText(QString::fromUtf8(typed.end));
}

const QDate kCaseDay(2024, 3, 9);
// The issue's case: 0,92 ‰ at 2:10, the event at 0:45, the end unknown.
const BackCalcTyped kIssueCase{"0,92", kCaseDay, "2:10", kCaseDay, "0:45", nullptr};

}  // namespace

class VisualTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The Rückrechnung reads the local clock's offset: one zone for every machine.
        qputenv("TZ", "UTC");
        pegelwart::test::PrepareApplication();
    }

    void resultFieldsShowTheirBeginning() {
        pegelwart::test::MainWindowUnderTest form;
        form.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        EnterWorkedExample(form.window);
        const std::pair<QLineEdit*, const char*> fields[] = {
            {pegelwart::test::Find<pegelwart::ResultField>(form.window, "Edit11"), "0,871763872702432"},
            {pegelwart::test::Find<pegelwart::ResultField>(form.window, "Edit12"), "0,731763872702432"},
            {pegelwart::test::Find<pegelwart::ResultField>(form.window, "Edit13"), "1,01176387270243"}};
        for (const auto& [field, text] : fields) {
            QCOMPARE(field->text(), QString::fromLatin1(text));
            QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(field, &hover);
            QTRY_COMPARE(QToolTip::text(), QString::fromLatin1(text));
            QToolTip::hideText();
            QCOMPARE(field->grab().toImage().convertToFormat(QImage::Format_RGB32), FieldWithTheBeginningOf(*field));
        }
        QVERIFY_REFERENCE(form.window.grab().toImage(), QStringLiteral("hauptfenster"));
    }

    void verlaufWindow_data() {
        QTest::addColumn<CalculationResult>("result");
        QTest::newRow("verlauf") << pegelwart::test::WorkedExample();
        // 20:00 to 19:30 the next day.
        QTest::newRow("verlauf-23-5-stunden") << ResultFrom(6.05, 12, 9, ResultTimes{20, 0, 19, 30, 23.5});
        // 17 g: 0,02 ‰ at the drinking end.
        QTest::newRow("verlauf-0-02-promille") << ResultFrom(0.545, 0, 0);
        QTest::newRow("verlauf-19-jahre") << Aged(pegelwart::test::WorkedExample(), 19);
    }

    void verlaufWindow() {
        QFETCH(CalculationResult, result);
        pegelwart::test::FakeUserDialogs dialogs;
        const pegelwart::FormatSettings format{','};
        pegelwart::VerlaufWindow window(dialogs, format);
        window.ShowResult(result);
        window.resize(760, 640);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY_REFERENCE(window.grab().toImage(), QString::fromLatin1(QTest::currentDataTag()));
    }

    void backCalcWindow_data() {
        QTest::addColumn<BackCalcTyped>("typed");
        QTest::addColumn<CalculationResult>("calculation");
        QTest::newRow("rueckrechnung") << kIssueCase << pegelwart::test::WorkedExample();
        // A known end at 21:00, the sample the next morning: the minimum line bends where the two hours end.
        QTest::newRow("rueckrechnung-naechster-tag")
            << BackCalcTyped{"0,75", kCaseDay.addDays(1), "3:05", kCaseDay, "23:30", "21:00"}
            << pegelwart::NoResult(pegelwart::NoResultReason::NotYetCalculated);
        // Drinking after the event: no values, said why.
        QTest::newRow("rueckrechnung-nachtrunk") << BackCalcTyped{"0,92", kCaseDay, "2:10", kCaseDay, "0:45", "1:00"}
                                                 << pegelwart::NoResult(pegelwart::NoResultReason::NotYetCalculated);
        QTest::newRow("rueckrechnung-leer") << BackCalcTyped{"", kCaseDay, "", kCaseDay, "", nullptr}
                                            << pegelwart::NoResult(pegelwart::NoResultReason::NotYetCalculated);
    }

    void backCalcWindow() {
        QFETCH(BackCalcTyped, typed);
        QFETCH(CalculationResult, calculation);
        pegelwart::test::FakeUserDialogs dialogs;
        const pegelwart::FormatSettings format{','};
        pegelwart::BackCalcWindow window(dialogs, format, kCaseDay);
        window.ShowResult(calculation);
        Enter(window, typed);
        window.resize(1000, 720);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY_REFERENCE(window.grab().toImage(), QString::fromLatin1(QTest::currentDataTag()));
    }

    void backCalcReportPage() {
        pegelwart::test::FakeUserDialogs dialogs;
        const pegelwart::FormatSettings format{','};
        pegelwart::BackCalcWindow window(dialogs, format, kCaseDay);
        window.ShowResult(pegelwart::test::WorkedExample());
        Enter(window, kIssueCase);
        QVERIFY(window.Shown());
        const QImage page =
            pegelwart::test::PdfPagePicture(pegelwart::BackCalcReportPdf(*window.Shown(), format, kMadeAt));
        QVERIFY(!page.isNull());
        QVERIFY_REFERENCE(page, QStringLiteral("rueckrechnung-bericht"));
    }

    void reportPage() {
        const QImage page = pegelwart::test::PdfPagePicture(
            pegelwart::ReportPdf(pegelwart::test::WorkedExample(), pegelwart::FormatSettings{','}, kMadeAt));
        QVERIFY(!page.isNull());
        QVERIFY_REFERENCE(page, QStringLiteral("bericht"));
    }
};

QTEST_MAIN(VisualTest)
#include "VisualTest.moc"
