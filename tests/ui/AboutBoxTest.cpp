/*
 * Checks the About box TForm4: its fixed layout and texts, that the OK button is the only widget
 * taking focus, which keys close it, that it centres on the desktop and not over its owner, and
 * that clicking the logo opens the maker's home page. Links go to UrlCatcher instead of a browser.
 * init clears its record and installs it for http and https before each test, and cleanup removes
 * it, so each test starts with nothing opened.
 */
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QUrl>

#include "DialogDriver.h"
#include "platform/Identity.h"
#include "tests/support/FakeUserDialogs.h"
#include "ui/ApplicationLook.h"
#include "ui/ClickableImage.h"
#include "ui/Unit4.h"

using pegelwart::TForm4;
using pegelwart::test::ExecWith;

// Stands in for the web browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // setUrlHandler calls the slot named "open" with each URL.
    void open(const QUrl& url) { opened << url; }
};

class AboutBoxTest : public QObject {
    Q_OBJECT

    UrlCatcher browser;
    pegelwart::test::FakeUserDialogs dialogs;

private Q_SLOTS:
    // Runs once, before any test builds a box.
    void initTestCase() { pegelwart::PrepareApplication(*qApp); }

    void init() {
        browser.opened.clear();
        QDesktopServices::setUrlHandler("https", &browser, "open");
        QDesktopServices::setUrlHandler("http", &browser, "open");
    }
    void cleanup() {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }

    void layout() {
        TForm4 Form4(dialogs, nullptr);

        QCOMPARE(Form4.windowTitle(), QString("About Pegelwart"));
        QCOMPARE(Form4.size(), QSize(320, 122));
        // Equal minimum and maximum sizes make the box impossible to resize.
        QCOMPARE(Form4.minimumSize(), Form4.maximumSize());
        QVERIFY(Form4.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!Form4.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!Form4.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(Form4.font().family(), QString("Liberation Sans"));
        QCOMPARE(Form4.font().pointSize(), 8);

        // Each image's geometry equals the size of its pixmap, so neither picture is scaled.
        QCOMPARE(Form4.Image1->geometry(), QRect(144, 0, 175, 57));
        QCOMPARE(Form4.Image1->pixmap().size(), QSize(175, 57));
        QCOMPARE(Form4.Image2->geometry(), QRect(8, 16, 82, 32));
        QCOMPARE(Form4.Image2->pixmap().size(), QSize(82, 32));
        // The project's version, as the build states it.
        QCOMPARE(Form4.Label1->text(), QString("Version ") + QString::fromUtf8(pegelwart::kVersion));
        QCOMPARE(Form4.Label1->pos(), QPoint(8, 53));
        QCOMPARE(Form4.Label2->pos(), QPoint(8, 69));
        QVERIFY(Form4.Label2->text().contains("2000"));
        QVERIFY(Form4.Label2->text().contains(pegelwart::kMakerDomain));
        // Label2's text holds no line break, so it stays a single line at its position.
        QVERIFY(!Form4.Label2->text().contains('\n'));
        QCOMPARE(Form4.Button1->text(), QString("OK"));
        QCOMPARE(Form4.Button1->geometry(), QRect(240, 88, 73, 25));

        QList<QWidget*> focusable;
        for (QWidget* child : Form4.findChildren<QWidget*>())
            if (child->focusPolicy() != Qt::NoFocus) focusable << child;
        // Button1 must be the only widget that takes focus; if a label or image took focus, Tab
        // could move away from OK.
        QCOMPARE(focusable, QList<QWidget*>{Form4.Button1});
    }

    // OK has the focus and is neither default nor cancel button.
    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("closes");
        // Escape is the one key expected to leave the box open.
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
        QTest::newRow("space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << false;
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, closes);
        TForm4 Form4(dialogs, nullptr);

        const auto opening = ExecWith(Form4, [&] { QTest::keyClick(Form4.focusWidget(), Qt::Key(key), modifiers); });

        QVERIFY(opening.wasModal);
        QVERIFY(opening.wasActive);
        QCOMPARE(opening.firstFocus, Form4.Button1);
        QCOMPARE(opening.openAfter, !closes);
        // The result is Rejected in all four rows, including the three where OK closes the box.
        QCOMPARE(opening.result, int(QDialog::Rejected));
    }

    // QDialog would centre over its owner; the box centres on the desktop.
    void centredOnDesktop() {
        // The owner sits in the screen's top-left corner, so centring over it would land far from
        // the centre of the screen.
        QWidget owner;
        owner.setGeometry(0, 0, 200, 100);
        owner.show();
        TForm4 Form4(dialogs, &owner);
        QRect shownAt;

        ExecWith(Form4, [&] { shownAt = Form4.geometry(); });

        // Allows one pixel in total, for rounding when the box's width or height is odd.
        const QPoint offCentre = shownAt.center() - Form4.screen()->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 1,
                 qPrintable(QString("shown at %1,%2").arg(shownAt.x()).arg(shownAt.y())));
    }

    void logoOpensWebSiteAndBoxStaysOpen() {
        TForm4 Form4(dialogs, nullptr);

        // The click happens while the box runs modally; openAfter shows that it was still open
        // afterwards.
        const auto opening = ExecWith(Form4, [&] { QTest::mouseClick(Form4.Image1, Qt::LeftButton); });

        // Exactly one URL, the home page, reached the catcher.
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(pegelwart::kMakerHomePage)});
        QVERIFY(opening.openAfter);
    }
};

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
