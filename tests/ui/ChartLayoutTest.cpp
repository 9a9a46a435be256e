#include <QTest>

#include "ChartLayoutFaults.h"
#include "tests/support/ExampleResults.h"
#include "backcalc/BackCalcCase.h"
#include "ui/BackCalcChartLayout.h"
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

pegelwart::WallTime At(int day, int hour, int minute) { return pegelwart::WallTimeOf(2024, 3, day, hour, minute, 60); }

int Winter(std::int64_t) { return 60; }

// The Rückrechnung's chart of a case, compared with `calculation` when it stands.
pegelwart::BackCalcChart BackCalcChartOf(const pegelwart::BackCalcInput& input,
                                         const CalculationResult& calculation = {}) {
    return pegelwart::CaseFor(input, calculation, pegelwart::FormatSettings{','}, Winter).chart;
}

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

    void backCalculationChartToo_data() {
        QTest::addColumn<pegelwart::BackCalcChart>("chart");
        const CalculationResult example = pegelwart::test::WorkedExample();
        const pegelwart::BackCalcInput issue{92, At(9, 2, 10), At(9, 0, 45), std::nullopt};
        QTest::newRow("issue case") << BackCalcChartOf(issue);
        QTest::newRow("issue case with the calculation") << BackCalcChartOf(issue, example);
        QTest::newRow("known end, the minimum bends")
            << BackCalcChartOf({50, At(10, 3, 30), At(9, 23, 45), At(9, 23, 30)}, example);
        QTest::newRow("Nachtrunk") << BackCalcChartOf({92, At(9, 2, 10), At(9, 0, 45), At(9, 1, 0)});
        QTest::newRow("event after the sample") << BackCalcChartOf({92, At(9, 2, 10), At(9, 2, 30), std::nullopt});
        QTest::newRow("a day between") << BackCalcChartOf({10, At(10, 2, 10), At(9, 2, 10), std::nullopt}, example);
        QTest::newRow("event at the sample") << BackCalcChartOf({250, At(9, 2, 10), At(9, 2, 10), std::nullopt});
        QTest::newRow("end long before") << BackCalcChartOf({75, At(10, 3, 5), At(9, 23, 30), At(9, 12, 0)}, example);
        QTest::newRow("5 per mille") << BackCalcChartOf({500, At(9, 6, 0), At(9, 1, 0), At(8, 22, 0)});
    }

    // The same check for the Rückrechnung's chart, at the window's sizes and
    // on the report's page; where the two hours are shaded, they are named.
    void backCalculationChartToo() {
        QFETCH(pegelwart::BackCalcChart, chart);
        const QSizeF sizes[] = {{560, 400}, {620, 420}, {1896, 960}, {493, 330}, {700, 600}};
        for (const QSizeF& size : sizes) {
            const ChartLayout layout = pegelwart::LayoutBackCalcChart(QRectF(QPointF(3, 5), size), chart, nullptr);
            const QStringList faults = Faults(layout);
            QVERIFY2(faults.isEmpty(),
                     qPrintable(QStringLiteral("%1x%2:\n").arg(size.width()).arg(size.height()) + faults.join('\n')));
            // Where the two hours are shaded wide enough, they are named, inside the shading.
            const auto named = std::find_if(layout.labels.begin(), layout.labels.end(), [](const ChartLabel& label) {
                return label.text == QStringLiteral("keine Rückrechnung");
            });
            const auto shaded = std::find_if(
                layout.fills.begin(), layout.fills.end(),
                [](const pegelwart::ChartFill& fill) { return fill.style == pegelwart::FillStyle::NoBackCalculation; });
            QCOMPARE(shaded != layout.fills.end(), chart.noBackCalculation.has_value());
            if (named != layout.labels.end()) {
                QVERIFY(shaded != layout.fills.end());
                QVERIFY(shaded->area.boundingRect().contains(named->rect));
            } else if (shaded != layout.fills.end()) {
                QVERIFY2(shaded->area.boundingRect().width() < 100,
                         qPrintable(QStringLiteral("%1x%2: not named").arg(size.width()).arg(size.height())));
            }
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
