/*
 * Checks where windows are placed on a screen smaller than the main window. placement feeds sizes
 * and available areas to CentredOnScreen and compares the result with expected corners.
 * mainWindowKeepsItsMenuBarOnTheScreen shows the real main window and checks that its frame starts
 * at the top of the available area while staying centred across. initTestCase runs first and fails
 * unless the primary screen is 640 x 480.
 */
#include <QScreen>
#include <QTest>
#include <memory>

#include "MainWindowFixture.h"
#include "ui/ScreenPlacement.h"

using pegelwart::CentredOnScreen;
using pegelwart::test::MainWindowUnderTest;

namespace {

constexpr QSize kSmallScreen(640, 480);

}  // namespace

// Where the windows go, on a screen smaller than the main window: the test
// runs on a 640 x 480 screen only (see CMakeLists.txt).
class WindowPlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        pegelwart::test::PrepareApplication();
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), kSmallScreen);
    }

    void placement_data();
    void placement();
    void mainWindowKeepsItsMenuBarOnTheScreen();
};

void WindowPlacementTest::placement_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    const QRect screen(QPoint(0, 0), kSmallScreen);
    const QRect belowPanel(0, 32, 640, 448);
    // Centred: x = (640 - 400) / 2 = 120, y = (480 - 300) / 2 = 90; below the panel, y = 32 + (448
    // - 300) / 2 = 106.
    QTest::newRow("fits") << QSize(400, 300) << screen << QPoint(120, 90);
    QTest::newRow("fits below a panel") << QSize(400, 300) << belowPanel << QPoint(120, 106);
    // The main window with its menu bar used to go to y = -10.
    QTest::newRow("taller") << QSize(505, 500) << screen << QPoint(68, 0);
    QTest::newRow("taller below a panel") << QSize(505, 500) << belowPanel << QPoint(68, 32);
    QTest::newRow("wider") << QSize(700, 300) << screen << QPoint(0, 90);
    QTest::newRow("larger on a second screen") << QSize(700, 500) << QRect(1024, 100, 640, 480) << QPoint(1024, 100);
}

void WindowPlacementTest::placement() {
    QFETCH(QSize, size);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(CentredOnScreen(size, available), QRect(expected, size));
}

void WindowPlacementTest::mainWindowKeepsItsMenuBarOnTheScreen() {
    auto form = std::make_unique<MainWindowUnderTest>();
    form->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form->window));
    const QRect available = form->window.screen()->availableGeometry();
    // A window that fits would pass the top check without testing the clamp.
    QVERIFY2(form->window.height() > available.height(), "the window must not fit for this test");
    QCOMPARE(form->window.frameGeometry().top(), available.top());
    const int offCentre = form->window.geometry().center().x() - available.center().x();
    // One pixel allows for halving an odd difference.
    QVERIFY2(qAbs(offCentre) <= 1, qPrintable(QStringLiteral("%1 px off centre").arg(offCentre)));
}

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
