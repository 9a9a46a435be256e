// The second windows at their first opening, and the reports: the time from
// the shortcut (Ctrl+G, Ctrl+R) in a fresh main window to the window painted,
// and the time to write a report PDF. The first opening in the process pays
// for what Qt loads once (fonts, the date field's style); every later round
// builds a new main window, so each opening is a first one for its window.
// Runs the real windows on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise (xcb under xvfb-run for a real display).

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchTiming.h"
#include "MainWindowFixture.h"
#include "tests/support/ExampleResults.h"
#include "ui/BackCalcReport.h"
#include "ui/BackCalcWindow.h"
#include "ui/VerlaufReport.h"
#include "ui/VerlaufWindow.h"

namespace pegelwart {
namespace {

// Notes the first paint of any widget inside a top-level window of type T.
template <class T>
class PaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            if (auto* widget = qobject_cast<QWidget*>(object); widget != nullptr && qobject_cast<T*>(widget->window()))
                seen = true;
        return false;
    }
};

// Milliseconds from the shortcut to the first paint of the window it opens.
template <class T>
double OpenAndPaint(const QKeySequence& keys, bool withResult) {
    test::MainWindowUnderTest form;
    // As after "berechnen" of the worked example: the Verlauf draws its chart.
    if (withResult) form.calculation.result = test::WorkedExample();
    // A shortcut reaches only the active window; xcb without a window manager
    // activates none by itself.
    if (!test::ShowActive(form.window)) std::printf("  (the main window did not become active)\n");
    form.window.grab();
    PaintSeen<T> paint;
    qApp->installEventFilter(&paint);
    QElapsedTimer timer;
    timer.start();
    QTest::keySequence(&form.window, keys);
    while (!paint.seen && timer.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    const double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    qApp->removeEventFilter(&paint);
    if (!paint.seen) std::printf("  (no paint seen within 10 s)\n");
    return milliseconds;
}

template <class T>
void ReportOpening(const char* name, const QKeySequence& keys) {
    for (const bool withResult : {false, true}) {
        std::vector<double> times;
        for (int run = 0; run < bench::kRuns; ++run) times.push_back(OpenAndPaint<T>(keys, withResult));
        std::vector<double> later(times.begin() + 1, times.end());
        std::sort(later.begin(), later.end());
        std::printf("%s, %s\n", name, withResult ? "a result standing" : "no result yet");
        bench::Report("  first in the process", times.front(), 100);
        bench::Report("  median of the next, each a new window", later[later.size() / 2], 100);
    }
}

void ReportPdfs() {
    QTemporaryDir folder;
    const FormatSettings format{','};
    test::FakeUserDialogs dialogs;
    BackCalcWindow window(dialogs, format, QDate(2024, 3, 9));
    window.ShowResult(test::WorkedExample());
    window.MeasuredEdit->setText(QStringLiteral("0,92"));
    window.SampleTime->setText(QStringLiteral("2:10"));
    window.EventTime->setText(QStringLiteral("0:45"));
    const std::string backCalcFile = QDir(folder.path()).filePath(QStringLiteral("rueckrechnung.pdf")).toStdString();
    const std::string verlaufFile = QDir(folder.path()).filePath(QStringLiteral("verlauf.pdf")).toStdString();
    const QDateTime now = QDateTime::currentDateTime();
    bench::Report("Rückrechnung report PDF written",
                  bench::MedianMilliseconds([&] { SaveBackCalcReportPdf(backCalcFile, *window.Shown(), format, now); }),
                  200);
    bench::Report("Verlauf report PDF written",
                  bench::MedianMilliseconds([&] { SaveReportPdf(verlaufFile, test::WorkedExample(), format, now); }),
                  200);
}

}  // namespace
}  // namespace pegelwart

// With an argument ("rueckrechnung", "verlauf", "pdf") one part alone, so
// that its first opening is the first in the process.
int main(int argc, char** argv) {
    using namespace pegelwart;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    test::PrepareApplication();
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    std::printf("platform %s\n", qPrintable(QApplication::platformName()));
    if (only.isEmpty() || only == QStringLiteral("rueckrechnung"))
        ReportOpening<BackCalcWindow>("Rückrechnung (Ctrl+R) to painted", QKeySequence(Qt::CTRL | Qt::Key_R));
    if (only.isEmpty() || only == QStringLiteral("verlauf"))
        ReportOpening<VerlaufWindow>("Verlauf (Ctrl+G) to painted", QKeySequence(Qt::CTRL | Qt::Key_G));
    if (only.isEmpty() || only == QStringLiteral("pdf")) ReportPdfs();
    return 0;
}
