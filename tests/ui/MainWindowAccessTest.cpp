#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "MainWindowFixture.h"
#include "ui/ChoiceComboBox.h"
#include "ui/PairRadioButton.h"

using pegelwart::ComboId;
using pegelwart::EditId;
using pegelwart::LabelId;
using pegelwart::RadioId;
using pegelwart::TForm1;
using pegelwart::test::MainWindowUnderTest;

// The window as the commands see it (MainWindowAccess), on the real widgets.
class MainWindowAccessTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowUnderTest> form_;
    TForm1& Window() { return form_->window; }

private Q_SLOTS:
    void initTestCase() { pegelwart::test::PrepareApplication(); }
    void init() { form_ = std::make_unique<MainWindowUnderTest>(); }
    void cleanup() { form_.reset(); }

    void editTextReachesItsField_data();
    void editTextReachesItsField();
    void setRadioChecked_data();
    void setRadioChecked();
    void comboItemIndex_data();
    void comboItemIndex();
    void comboItemsReplaceWithoutSelection();
    void listBox();
    void listBoxLinesAre16PixelsHigh();
    void labelVisibility();
    void closeClosesTheWindow();
};

void MainWindowAccessTest::editTextReachesItsField_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("field");
    const std::pair<EditId, const char*> rows[] = {
        {EditId::Edit1, "Edit1"},   {EditId::Edit2, "Edit2"},   {EditId::Edit3, "Edit3"},
        {EditId::Edit5, "Edit5"},   {EditId::Edit6, "Edit6"},   {EditId::Edit7, "Edit7"},
        {EditId::Edit8, "Edit8"},   {EditId::Edit9, "Edit9"},   {EditId::Edit11, "Edit11"},
        {EditId::Edit12, "Edit12"}, {EditId::Edit13, "Edit13"}, {EditId::Edit16, "Edit16"},
    };
    for (const auto& [edit, field] : rows) QTest::newRow(field) << int(edit) << field;
}

void MainWindowAccessTest::editTextReachesItsField() {
    QFETCH(int, edit);
    QFETCH(QString, field);
    const std::string text = "0,45 ä";
    Window().SetEditText(EditId(edit), text);
    QCOMPARE(Window().findChild<QLineEdit*>(field)->text(), QString::fromStdString(text));
    Window().findChild<QLineEdit*>(field)->setText(QStringLiteral("7"));
    QCOMPARE(Window().EditText(EditId(edit)), std::string("7"));
}

// Checking a button unchecks its partner; unchecking leaves the partner alone.
void MainWindowAccessTest::setRadioChecked_data() {
    QTest::addColumn<int>("radio");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QList<bool>>("expected");  // RadioButton3, 4, 5, 6
    QTest::newRow("check Widmark") << int(RadioId::RadioButton6) << true << QList<bool>{true, false, false, true};
    QTest::newRow("check weiblich") << int(RadioId::RadioButton4) << true << QList<bool>{false, true, true, false};
    QTest::newRow("uncheck Watson") << int(RadioId::RadioButton5) << false << QList<bool>{true, false, false, false};
    QTest::newRow("uncheck männlich") << int(RadioId::RadioButton3) << false << QList<bool>{false, false, true, false};
    QTest::newRow("uncheck unchecked Widmark") << int(RadioId::RadioButton6) << false
                                               << QList<bool>{true, false, true, false};
    QTest::newRow("check checked Watson") << int(RadioId::RadioButton5) << true
                                          << QList<bool>{true, false, true, false};
}

void MainWindowAccessTest::setRadioChecked() {
    QFETCH(int, radio);
    QFETCH(bool, checked);
    QFETCH(QList<bool>, expected);
    Window().SetRadioChecked(RadioId(radio), checked);
    const QList<bool> states{Window().RadioButton3->isChecked(), Window().RadioButton4->isChecked(),
                             Window().RadioButton5->isChecked(), Window().RadioButton6->isChecked()};
    QCOMPARE(states, expected);
    for (int id = int(RadioId::RadioButton3); id <= int(RadioId::RadioButton6); ++id)
        QCOMPARE(Window().RadioChecked(RadioId(id)), expected.at(id));
}

void MainWindowAccessTest::comboItemIndex_data() {
    QTest::addColumn<int>("combo");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<QString>("expectedText");
    QTest::newRow("ComboBox3 first") << int(ComboId::ComboBox3) << 0 << 0 << "leerer Magen";
    QTest::newRow("ComboBox3 last") << int(ComboId::ComboBox3) << 4 << 4 << "grosse Mahlzeit";
    QTest::newRow("ComboBox3 none") << int(ComboId::ComboBox3) << -1 << -1 << "";
    QTest::newRow("ComboBox3 past the end") << int(ComboId::ComboBox3) << 5 << -1 << "";
    QTest::newRow("ComboBox1 second") << int(ComboId::ComboBox1) << 1 << 1 << "Wein";
    QTest::newRow("ComboBox1 repeated text") << int(ComboId::ComboBox1) << 2 << 2 << "Bier";
    QTest::newRow("ComboBox2 far out") << int(ComboId::ComboBox2) << 99 << -1 << "";
}

void MainWindowAccessTest::comboItemIndex() {
    QFETCH(int, combo);
    QFETCH(int, index);
    QFETCH(int, expectedIndex);
    QFETCH(QString, expectedText);
    Window().SetComboItems(ComboId::ComboBox1, {"Bier", "Wein", "Bier"});
    Window().SetComboItems(ComboId::ComboBox2, {"0,2 l", "0,5 l"});
    Window().SetComboItemIndex(ComboId(combo), 1);
    Window().SetComboItemIndex(ComboId(combo), index);
    QCOMPARE(Window().ComboItemIndex(ComboId(combo)), expectedIndex);
    QCOMPARE(QString::fromStdString(Window().ComboItemText(ComboId(combo))), expectedText);
    const pegelwart::ChoiceComboBox* boxes[] = {Window().ComboBox1, Window().ComboBox2, Window().ComboBox3};
    QCOMPARE(boxes[combo]->currentText(), expectedText);
}

void MainWindowAccessTest::comboItemsReplaceWithoutSelection() {
    Window().SetComboItems(ComboId::ComboBox1, {"Bier / 5 %", "Wein / 10 %"});
    QCOMPARE(Window().ComboItemIndex(ComboId::ComboBox1), -1);
    QCOMPARE(Window().ComboBox1->currentText(), QString());
    Window().SetComboItemIndex(ComboId::ComboBox1, 1);
    Window().SetComboItems(ComboId::ComboBox1, {"Korn / 32 %"});
    QCOMPARE(Window().ComboBox1->count(), 1);
    QCOMPARE(Window().ComboItemIndex(ComboId::ComboBox1), -1);
    Window().SetComboItems(ComboId::ComboBox1, {});
    Window().SetComboItemIndex(ComboId::ComboBox1, 0);
    QCOMPARE(Window().ComboItemIndex(ComboId::ComboBox1), -1);
    QCOMPARE(Window().ComboItemText(ComboId::ComboBox1), std::string());
}

void MainWindowAccessTest::listBox() {
    TForm1& window = Window();
    QCOMPARE(window.ListBoxSelected(), -1);
    for (const char* line : {"Bier / 5 % - 0,5 l", "Wein / 10 % - 0,2 l", "Korn / 32 % - 2 cl"})
        window.ListBoxAdd(line);
    QCOMPARE(window.ListBoxCount(), 3);
    QCOMPARE(window.ListBoxSelected(), -1);
    QTest::mouseClick(window.ListBox1->viewport(), Qt::LeftButton, {},
                      window.ListBox1->visualItemRect(window.ListBox1->item(1)).center());
    QCOMPARE(window.ListBoxSelected(), 1);
    window.ListBoxDelete(1);
    QCOMPARE(window.ListBoxCount(), 2);
    QCOMPARE(window.ListBoxLine(0), std::string("Bier / 5 % - 0,5 l"));
    QCOMPARE(window.ListBoxLine(1), std::string("Korn / 32 % - 2 cl"));
    QCOMPARE(window.ListBoxSelected(), -1);
    window.ListBox1->setCurrentRow(1);
    window.ListBoxRepaint();
    QCOMPARE(window.ListBoxSelected(), 1);
    window.ListBoxClear();
    QCOMPARE(window.ListBoxCount(), 0);
    QCOMPARE(window.ListBoxSelected(), -1);
}

void MainWindowAccessTest::listBoxLinesAre16PixelsHigh() {
    Window().ListBoxAdd("Bier / 5 % - 0,5 l");
    Window().ListBoxAdd("Wein / 10 % - 0,2 l");
    QVERIFY(pegelwart::test::ShowActive(Window()));
    const QRect first = Window().ListBox1->visualItemRect(Window().ListBox1->item(0));
    const QRect second = Window().ListBox1->visualItemRect(Window().ListBox1->item(1));
    QCOMPARE(first.height(), 16);
    QCOMPARE(second.top(), first.top() + 16);
}

void MainWindowAccessTest::labelVisibility() {
    QVERIFY(pegelwart::test::ShowActive(Window()));
    Window().SetLabelVisible(LabelId::Label23, true);
    QVERIFY(Window().Label23->isVisible());
    QVERIFY(!Window().Label18->isVisible());
    Window().SetLabelVisible(LabelId::Label18, true);
    Window().SetLabelVisible(LabelId::Label23, false);
    QVERIFY(Window().Label18->isVisible());
    QVERIFY(!Window().Label23->isVisible());
}

void MainWindowAccessTest::closeClosesTheWindow() {
    QVERIFY(pegelwart::test::ShowActive(Window()));
    Window().Close();
    QVERIFY(!Window().isVisible());
}

QTEST_MAIN(MainWindowAccessTest)
#include "MainWindowAccessTest.moc"
