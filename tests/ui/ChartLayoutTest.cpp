#include <QTest>

#include "tests/support/ExampleResults.h"
#include "ui/ChartLayout.h"

// Wherever the chart is drawn, from the window's smallest size to a
// maximised one and on paper, no label covers another or a line it does not
// label, and nothing is cut off at the edges.
namespace {

using pegelwart::CalculationResult;
using pegelwart::ChartLabel;
using pegelwart::ChartLayout;
using pegelwart::test::ResultFrom;
using pegelwart::test::ResultTimes;

CalculationResult Aged(CalculationResult result, double age) {
    result.alter = age;
    return result;
}

// Whether `line` runs through the inside of `rect` (touching its edge is not covering it).
bool Crosses(const QLineF& line, const QRectF& rect) {
    const QRectF inside = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    if (inside.isEmpty()) return false;
    // Clipped to the rectangle, parameter by parameter (Liang-Barsky).
    double t0 = 0;
    double t1 = 1;
    const double dx = line.dx();
    const double dy = line.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {line.x1() - inside.left(), inside.right() - line.x1(), line.y1() - inside.top(),
                        inside.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 < t1;
}

bool Cover(const QRectF& a, const QRectF& b) {
    const QRectF both = a.intersected(b);
    return both.width() > 0.5 && both.height() > 0.5;
}

QString Describe(const ChartLabel& label) {
    return QStringLiteral("\"%1\" at %2,%3 %4x%5")
        .arg(label.text)
        .arg(label.rect.x())
        .arg(label.rect.y())
        .arg(label.rect.width())
        .arg(label.rect.height());
}

// Every fault of the layout, one line each; empty when there is none.
QStringList Faults(const ChartLayout& layout) {
    QStringList faults;
    for (std::size_t i = 0; i < layout.labels.size(); ++i) {
        const ChartLabel& label = layout.labels[i];
        if (!layout.area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(label.rect))
            faults << "outside the chart: " + Describe(label);
        for (std::size_t j = i + 1; j < layout.labels.size(); ++j)
            if (Cover(label.rect, layout.labels[j].rect))
                faults << Describe(label) + " covers " + Describe(layout.labels[j]);
        // A line ends at the side of its own label, and runs through no label.
        for (std::size_t k = 0; k < layout.lines.size(); ++k)
            if (Crosses(layout.lines[k].line, label.rect))
                faults << QStringLiteral("line %1 runs through ").arg(k) + Describe(label);
    }
    for (const pegelwart::LegendItem& item : layout.legend)
        if (!layout.area.contains(item.swatch)) faults << "legend swatch outside the chart";
    if (layout.plot.height() < 100) faults << QStringLiteral("plot only %1 high").arg(layout.plot.height());
    return faults;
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
