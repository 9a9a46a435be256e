#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "MainWindowFixture.h"
#include "calc/Berechnen.h"
#include "ui/ChoiceComboBox.h"
#include "ui/DigitsLineEdit.h"

using pegelwart::CalculationResult;

// The main window announces each change of the result, so that another
// window can follow the calculation without reading the fields.
class ResultAnnouncementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { pegelwart::test::PrepareApplication(); }

    void AnnouncesEachChangeOnce() {
        pegelwart::test::MainWindowUnderTest form;
        pegelwart::TForm1& window = form.window;
        std::vector<CalculationResult> announced;
        QObject::connect(&window, &pegelwart::TForm1::ResultChanged,
                         [&announced](const CalculationResult& result) { announced.push_back(result); });
        pegelwart::test::EnterPersonTimesAndDrinks(window);
        QVERIFY(announced.empty());

        pegelwart::test::Find<QPushButton>(window, "Button2")->click();
        QCOMPARE(announced.size(), size_t{1});
        QVERIFY(announced.back().stands);
        QCOMPARE(announced.back().promille, 0.8717638727024325);
        QCOMPARE(announced.back().getraenke.size(), size_t{4});
        QCOMPARE(announced.back(), form.calculation.result);

        // The same inputs give the same result: nothing new to announce.
        pegelwart::test::Find<QPushButton>(window, "Button2")->click();
        QCOMPARE(announced.size(), size_t{1});

        pegelwart::test::Find<pegelwart::DigitsLineEdit>(window, "Edit9")->setText("30");
        pegelwart::test::Find<QPushButton>(window, "Button2")->click();
        QCOMPARE(announced.size(), size_t{2});
        QCOMPARE(announced.back().endeMin, 30.0);

        // The announcement comes from the calculation, whichever command
        // changes the result, not from the slots of this window.
        pegelwart::test::Find<pegelwart::DigitsLineEdit>(window, "Edit9")->setText("0");
        pegelwart::RunCommand(form.dialogs,
                              [&] { pegelwart::Calculate(form.dialogs, form.form2, form.form3, form.calculation); });
        QCOMPARE(announced.size(), size_t{3});
        QVERIFY(announced.back().stands);
        QCOMPARE(announced.back().endeMin, 0.0);

        pegelwart::test::Find<QAction>(window, "New1")->trigger();
        QCOMPARE(announced.size(), size_t{4});
        QVERIFY(!announced.back().stands);
        pegelwart::test::Find<QAction>(window, "New1")->trigger();
        QCOMPARE(announced.size(), size_t{4});
    }
};

QTEST_MAIN(ResultAnnouncementTest)
#include "ResultAnnouncementTest.moc"
