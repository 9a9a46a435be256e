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
        // The man of the examples: four times 0,5 l of beer at 5 %, 80 g.
        const std::pair<QLineEdit*, const char*> fields[] = {
            {window.Edit2, "180"}, {window.Edit3, "80"}, {window.Edit5, "30"}, {window.Edit6, "20"},
            {window.Edit7, "0"},   {window.Edit8, "23"}, {window.Edit9, "0"}};
        for (const auto& [field, text] : fields) field->setText(text);
        window.ComboBox1->SetItemIndex(0);
        window.ComboBox2->SetItemIndex(8);
        for (int i = 0; i < 4; ++i) window.Button1->click();
        QVERIFY(announced.empty());

        window.Button2->click();
        QCOMPARE(announced.size(), size_t{1});
        QVERIFY(announced.back().stands);
        QCOMPARE(announced.back().promille, 0.8717638727024325);
        QCOMPARE(announced.back().getraenke.size(), size_t{4});
        QCOMPARE(announced.back(), form.calculation.result);

        // The same inputs give the same result: nothing new to announce.
        window.Button2->click();
        QCOMPARE(announced.size(), size_t{1});

        window.Edit9->setText("30");
        window.Button2->click();
        QCOMPARE(announced.size(), size_t{2});
        QCOMPARE(announced.back().endeMin, 30.0);

        // The announcement comes from the calculation, whichever command
        // changes the result, not from the slots of this window.
        window.Edit9->setText("0");
        pegelwart::RunCommand(form.dialogs,
                              [&] { pegelwart::Calculate(form.dialogs, form.form2, form.form3, form.calculation); });
        QCOMPARE(announced.size(), size_t{3});
        QVERIFY(announced.back().stands);
        QCOMPARE(announced.back().endeMin, 0.0);

        window.New1->trigger();
        QCOMPARE(announced.size(), size_t{4});
        QVERIFY(!announced.back().stands);
        window.New1->trigger();
        QCOMPARE(announced.size(), size_t{4});
    }
};

QTEST_MAIN(ResultAnnouncementTest)
#include "ResultAnnouncementTest.moc"
