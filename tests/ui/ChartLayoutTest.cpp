#include <QTest>

#include "ChartLayoutFaults.h"
#include "tests/support/ExampleResults.h"
#include "ui/ChartLayout.h"

// Wherever the chart is drawn, from the window's smallest size to a
// maximised one and on paper, no label covers another or a line it does not
// label, and nothing is cut off at the edges.
namespace {

using pegelwart::CalculationResult;
using pegelwart::ChartLabel;
using pegelwart::ChartLayout;
using pegelwart::test::Faults;
using pegelwart::test::ResultFrom;
using pegelwart::test::ResultTimes;

CalculationResult Aged(CalculationResult result, double age) {
    result.alter = age;
    return result;
}

}  // namespace

class ChartLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nothingCoversAnythingElse_data() {
        QTest::addColumn<CalculationResult>("result");
        QTest::newRow("worked example") << pegelwart::test::WorkedExample();
        QTest::newRow("end at 23:50") << ResultFrom(1.3967638727024325, 4, 1, ResultTimes{20, 0, 23, 50, 23.0 / 6.0});
        QTest::newRow("23,5 hours") << ResultFrom(6.05, 12, 9, ResultTimes{20, 0, 19, 30, 23.5});
        QTest::newRow("0,02 per mille") << ResultFrom(0.545, 0, 0);
        QTest::newRow("0,41 per mille") << ResultFrom(0.935, 2, 0);
        QTest::newRow("nothing left") << ResultFrom(0.8 / 45.8202 * 25, 0, 0);
        QTest::newRow("age 19") << Aged(pegelwart::test::WorkedExample(), 19);
        QTest::newRow("a quarter of an hour") << ResultFrom(0.1155, 21, 0, ResultTimes{20, 0, 20, 15, 0.25});
        QTest::newRow("just above 0,5") << ResultFrom(1.035, 3, 0);
        QTest::newRow("2,98 per mille") << ResultFrom(4.1, 21, 18, ResultTimes{18, 0, 1, 0, 7});
    }

    void nothingCoversAnythingElse() {
        QFETCH(CalculationResult, result);
        // The chart in the window at its smallest, as opened, maximised on
        // 1920 x 1080 and on 1920 x 1080 at scale 2, and on the A4 page.
        const QSizeF sizes[] = {{560, 420}, {736, 560}, {1896, 960}, {936, 420}, {493, 430}};
        for (const QSizeF& size : sizes) {
            const ChartLayout layout =
                pegelwart::LayoutChart(QRectF(QPointF(3, 5), size), result, pegelwart::FormatSettings{','}, nullptr);
            const QStringList faults = Faults(layout);
            QVERIFY2(faults.isEmpty(),
                     qPrintable(QStringLiteral("%1x%2:\n").arg(size.width()).arg(size.height()) + faults.join('\n')));
        }
    }

    // The check itself: a label set on a limit line, or on another label, is found.
    void faultsAreFound() {
        ChartLayout layout = pegelwart::LayoutChart(QRectF(0, 0, 736, 560), pegelwart::test::WorkedExample(),
                                                    pegelwart::FormatSettings{','}, nullptr);
        QVERIFY(Faults(layout).isEmpty());
        ChartLabel moved = layout.labels.front();
        for (const pegelwart::ChartLine& line : layout.lines)
            if (line.style == pegelwart::LineStyle::Limit) moved.rect.moveCenter(line.line.center());
        layout.labels.push_back(moved);
        QVERIFY(Faults(layout).size() >= 1);
    }
};

QTEST_MAIN(ChartLayoutTest)
#include "ChartLayoutTest.moc"
