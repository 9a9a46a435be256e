/*
 * Checks, one row per locale, that FormatSettingsOf gives the decimal separator as a single char:
 * a comma for German in Germany and for Arabic in Egypt, and a point for Swiss German, US English
 * and the C locale.
 */
#include <QLocale>
#include <QTest>

#include "platform/gui/SystemFormatSettings.h"

// The Qt side of the platform: the number settings of the user's locale.
class PlatformGuiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formatSettingsOfALocale_data();
    void formatSettingsOfALocale();
};

void PlatformGuiTest::formatSettingsOfALocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<char>("separator");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ',';
    QTest::newRow("Swiss German") << QLocale(QLocale::German, QLocale::Switzerland) << '.';
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
    QTest::newRow("C") << QLocale::c() << '.';
    // The row's name says this locale's own decimal point is not ASCII; the expected separator for
    // it is a comma.
    QTest::newRow("Arabic point not ASCII") << QLocale(QLocale::Arabic, QLocale::Egypt) << ',';
}

void PlatformGuiTest::formatSettingsOfALocale() {
    QFETCH(QLocale, locale);
    QFETCH(char, separator);
    QCOMPARE(pegelwart::FormatSettingsOf(locale).DecimalSeparator, separator);
}

QTEST_MAIN(PlatformGuiTest)
#include "PlatformGuiTest.moc"
