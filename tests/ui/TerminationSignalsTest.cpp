/*
 * Checks that EndOnTerminationSignals turns SIGTERM, SIGHUP and SIGINT into exactly one close
 * event on the given window. Modal dialogs open over the window are rejected first, and a signal
 * that was already ignored stays ignored. CountingWindow counts close events, so each test can
 * tell a close through closeEvent apart from the process simply ending.
 */
#include <QCloseEvent>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <csignal>

#include "ui/CloseOnTerminationSignals.h"

namespace {

class CountingWindow : public QWidget {
public:
    // Raised once per closeEvent; the event is still passed on, so the window really hides.
    int closeEvents = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closeEvents;
        QWidget::closeEvent(event);
    }
};

}  // namespace

// SIGTERM, SIGHUP and SIGINT end the program through the window's close
// event, as closing it by its frame does, instead of killing it on the spot.
class TerminationSignalsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aSignalClosesTheWindow_data();
    void aSignalClosesTheWindow();
    void openModalDialogsCloseFirst();
    void anIgnoredSignalStaysIgnored();
};

void TerminationSignalsTest::aSignalClosesTheWindow_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

void TerminationSignalsTest::aSignalClosesTheWindow() {
    QFETCH(int, signal);
    CountingWindow window;
    window.show();
    pegelwart::EndOnTerminationSignals(window);
    // raise delivers the signal at once, but the window closes later through the event loop, hence
    // QTRY_VERIFY.
    QCOMPARE(std::raise(signal), 0);
    QTRY_VERIFY(!window.isVisible());
    QCOMPARE(window.closeEvents, 1);
}

void TerminationSignalsTest::openModalDialogsCloseFirst() {
    CountingWindow window;
    window.show();
    pegelwart::EndOnTerminationSignals(window);
    QDialog outer(&window);
    QDialog inner(&outer);
    int innerResult = -1;
    // The outer timer runs inside outer.exec(). It queues the signal and then opens inner, so the
    // signal arrives with two nested modal dialogs open.
    QTimer::singleShot(0, this, [&] {
        QTimer::singleShot(0, this, [] { std::raise(SIGTERM); });
        innerResult = inner.exec();
    });
    // Both exec() calls return Rejected before the window gets its single close event.
    QCOMPARE(outer.exec(), int(QDialog::Rejected));
    QCOMPARE(innerResult, int(QDialog::Rejected));
    QVERIFY(!window.isVisible());
    QCOMPARE(window.closeEvents, 1);
}

// Started under nohup, the program keeps running when the terminal goes.
void TerminationSignalsTest::anIgnoredSignalStaysIgnored() {
    // The signal is ignored before EndOnTerminationSignals is called, so the raise must change
    // nothing.
    std::signal(SIGHUP, SIG_IGN);
    CountingWindow window;
    window.show();
    pegelwart::EndOnTerminationSignals(window);
    QCOMPARE(std::raise(SIGHUP), 0);
    QTest::qWait(300);
    QVERIFY(window.isVisible());
    QCOMPARE(window.closeEvents, 0);
    // Restores the default disposition for the tests that run after this one in the same process.
    std::signal(SIGHUP, SIG_DFL);
}

QTEST_MAIN(TerminationSignalsTest)
#include "TerminationSignalsTest.moc"
