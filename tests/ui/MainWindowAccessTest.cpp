/*
 * Tests the main window's real widgets against the FormState that the commands use. init gives
 * each test function and data row a fresh MainWindowUnderTest, and cleanup drops it, so no widget
 * state carries over. RealWindowProbe plays the user's clicks and typing for the shared
 * window-contract rows. Shown reads every listed edit, radio, combo, list line and label back into
 * a WindowState, so the window can be compared with what ReadState takes from the form. Other
 * tests check that edit text passes both ways between form and field, the list line height, that
 * long list lines are shortened on screen and for accessibility but kept whole in the form, and
 * that Close hides the window.
 */
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "MainWindowFixture.h"
#include "tests/support/WindowContract.h"
#include "ui/ChoiceComboBox.h"
#include "ui/DigitsLineEdit.h"
#include "ui/ListBoxLine.h"
#include "ui/PairRadioButton.h"

using pegelwart::ComboId;
using pegelwart::EditId;
using pegelwart::LabelId;
using pegelwart::TForm1;
using pegelwart::test::MainWindowUnderTest;

namespace {

// The user's side of the real window, for the rows of the window contract.
class RealWindowProbe : public pegelwart::test::WindowProbe {
public:
    // Keeps only a reference, so the window must outlive the probe; in keepsTheWindowContract the
    // window is built first in the same scope and therefore destroyed last.
    explicit RealWindowProbe(TForm1& window) : window_(window) {}

    // Clicks the centre of the row's visual rectangle on the viewport, so the selection comes
    // through Qt's mouse handling as a user's would; index must name an existing row.
    void UserSelectsListLine(int index) override {
        QListWidget* list = pegelwart::test::Find<QListWidget>(window_, "ListBox1");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(index)).center());
    }
    void UserTypesComboText(ComboId combo, const std::string& text) override {
        // The array is indexed by int(combo), so this relies on ComboId's values being 0, 1 and 2
        // for ComboBox1, ComboBox2 and ComboBox3 in that order.
        const pegelwart::ChoiceComboBox* boxes[] = {
            pegelwart::test::Find<pegelwart::ChoiceComboBox>(window_, "ComboBox1"),
            pegelwart::test::Find<pegelwart::ChoiceComboBox>(window_, "ComboBox2"),
            pegelwart::test::Find<pegelwart::ChoiceComboBox>(window_, "ComboBox3")};
        QLineEdit* edit = boxes[int(combo)]->lineEdit();
        // Selecting everything first makes the typed keys replace the box's current text instead
        // of being inserted at the cursor.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromStdString(text));
    }
    // Any LabelId other than Label18 reads Label23.
    bool LabelShown(LabelId label) const override {
        return !(label == LabelId::Label18 ? pegelwart::test::Find<QLabel>(window_, "Label18")
                                           : pegelwart::test::Find<QLabel>(window_, "Label23"))
                    ->isHidden();
    }

private:
    TForm1& window_;
};

// What the widgets show, in the terms of the form.
pegelwart::test::WindowState Shown(TForm1& window) {
    pegelwart::test::WindowState shown;
    // Both field kinds are held through their QLineEdit base so one table serves them; only these
    // twelve edit ids are read into the state.
    const std::pair<EditId, QLineEdit*> edits[] = {
        {EditId::Edit1, pegelwart::test::Find<pegelwart::ResultField>(window, "Edit1")},
        {EditId::Edit2, pegelwart::test::Find<pegelwart::DigitsLineEdit>(window, "Edit2")},
        {EditId::Edit3, pegelwart::test::Find<pegelwart::DigitsLineEdit>(window, "Edit3")},
        {EditId::Edit5, pegelwart::test::Find<pegelwart::DigitsLineEdit>(window, "Edit5")},
        {EditId::Edit6, pegelwart::test::Find<pegelwart::DigitsLineEdit>(window, "Edit6")},
        {EditId::Edit7, pegelwart::test::Find<pegelwart::DigitsLineEdit>(window, "Edit7")},
        {EditId::Edit8, pegelwart::test::Find<pegelwart::DigitsLineEdit>(window, "Edit8")},
        {EditId::Edit9, pegelwart::test::Find<pegelwart::DigitsLineEdit>(window, "Edit9")},
        {EditId::Edit11, pegelwart::test::Find<pegelwart::ResultField>(window, "Edit11")},
        {EditId::Edit12, pegelwart::test::Find<pegelwart::ResultField>(window, "Edit12")},
        {EditId::Edit13, pegelwart::test::Find<pegelwart::ResultField>(window, "Edit13")},
        {EditId::Edit16, pegelwart::test::Find<pegelwart::ResultField>(window, "Edit16")}};
    // toStdString gives UTF-8, matching the std::string texts the form hands out.
    for (const auto& [edit, field] : edits) shown.edits[edit] = field->text().toStdString();
    const std::pair<pegelwart::RadioId, QAbstractButton*> radios[] = {
        {pegelwart::RadioId::RadioButton3, pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton3")},
        {pegelwart::RadioId::RadioButton4, pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton4")},
        {pegelwart::RadioId::RadioButton5, pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton5")},
        {pegelwart::RadioId::RadioButton6, pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton6")}};
    for (const auto& [radio, button] : radios) shown.radios[radio] = button->isChecked();
    const std::pair<ComboId, pegelwart::ChoiceComboBox*> combos[] = {
        {ComboId::ComboBox1, pegelwart::test::Find<pegelwart::ChoiceComboBox>(window, "ComboBox1")},
        {ComboId::ComboBox2, pegelwart::test::Find<pegelwart::ChoiceComboBox>(window, "ComboBox2")},
        {ComboId::ComboBox3, pegelwart::test::Find<pegelwart::ChoiceComboBox>(window, "ComboBox3")}};
    for (const auto& [combo, box] : combos) {
        // A negative ItemIndex means no item is chosen; the text is then left empty instead of
        // asking itemText for a negative row, so a typed "Mittlere Mahlzeit" with no match reads
        // as {-1, ""}.
        const int index = box->ItemIndex();
        shown.combos[combo] = {index, index < 0 ? std::string() : box->itemText(index).toStdString()};
    }
    // Each line is read with WholeListBoxLine rather than the item's text, because the item may
    // show only a shortened form of a long line, as longListBoxLinesShownShortKeptWhole checks.
    for (int i = 0; i < pegelwart::test::Find<QListWidget>(window, "ListBox1")->count(); ++i)
        shown.listBox.push_back(
            pegelwart::WholeListBoxLine(*pegelwart::test::Find<QListWidget>(window, "ListBox1")->item(i))
                .toStdString());
    const QList<QListWidgetItem*> selected = pegelwart::test::Find<QListWidget>(window, "ListBox1")->selectedItems();
    // -1 when nothing is selected, otherwise the row of the first selected item.
    shown.listBoxSelected =
        selected.isEmpty() ? -1 : pegelwart::test::Find<QListWidget>(window, "ListBox1")->row(selected.constFirst());
    shown.labelsShown = {{LabelId::Label18, !pegelwart::test::Find<QLabel>(window, "Label18")->isHidden()},
                         {LabelId::Label23, !pegelwart::test::Find<QLabel>(window, "Label23")->isHidden()}};
    return shown;
}

}  // namespace

// The window as the commands see it (FormState), on the real widgets.
class MainWindowAccessTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt in init and reset in cleanup, so each test function and data row starts from a
    // window fresh from start-up.
    std::unique_ptr<MainWindowUnderTest> form_;
    TForm1& Window() { return form_->window; }
    pegelwart::FormState& Form() { return form_->calculation.form; }

private Q_SLOTS:
    // Runs once before any test, since the application set-up is per program.
    void initTestCase() { pegelwart::test::PrepareApplication(); }
    void init() { form_ = std::make_unique<MainWindowUnderTest>(); }
    void cleanup() { form_.reset(); }

    void editTextReachesItsField_data();
    void editTextReachesItsField();
    void keepsTheWindowContract_data();
    void keepsTheWindowContract();
    void listBoxLinesAre16PixelsHigh();
    void longListBoxLinesShownShortKeptWhole_data();
    void longListBoxLinesShownShortKeptWhole();
    void closeClosesTheWindow();
};

// The edit id is carried as an int column and cast back with EditId(edit) in the test; each row is
// named after its widget.
void MainWindowAccessTest::editTextReachesItsField_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("field");
    const std::pair<EditId, const char*> rows[] = {
        {EditId::Edit1, "Edit1"},   {EditId::Edit2, "Edit2"},   {EditId::Edit3, "Edit3"},   {EditId::Edit5, "Edit5"},
        {EditId::Edit6, "Edit6"},   {EditId::Edit7, "Edit7"},   {EditId::Edit8, "Edit8"},   {EditId::Edit9, "Edit9"},
        {EditId::Edit11, "Edit11"}, {EditId::Edit12, "Edit12"}, {EditId::Edit13, "Edit13"}, {EditId::Edit16, "Edit16"},
    };
    for (const auto& [edit, field] : rows) QTest::newRow(field) << int(edit) << field;
}

void MainWindowAccessTest::editTextReachesItsField() {
    QFETCH(int, edit);
    QFETCH(QString, field);
    // A comma decimal plus a non-ASCII letter checks that program-set text reaches the widget
    // unfiltered and that the UTF-8 round trip keeps the umlaut.
    const std::string text = "0,45 ä";
    Form().SetEditText(EditId(edit), text);
    QCOMPARE(Window().findChild<QLineEdit*>(field)->text(), QString::fromStdString(text));
    // The second half checks the other direction: text put straight into the widget is what the
    // form reads back.
    Window().findChild<QLineEdit*>(field)->setText(QStringLiteral("7"));
    QCOMPARE(Form().EditText(EditId(edit)), std::string("7"));
}

void MainWindowAccessTest::keepsTheWindowContract_data() {
    QTest::addColumn<int>("row");
    const auto& rows = pegelwart::test::WindowContract();
    // One row per contract entry, named by the entry and carrying only its index into
    // WindowContract().
    for (std::size_t i = 0; i < rows.size(); ++i) QTest::newRow(rows[i].name) << int(i);
}

// The same rows as FormState passes, on a window built in an empty
// folder: FormCreate makes the missing mengegesamt.txt, stops at the first
// catalogue and leaves the window as its layout makes it.
void MainWindowAccessTest::keepsTheWindowContract() {
    QFETCH(int, row);
    pegelwart::test::MainWindowWith<pegelwart::test::TempWorkDir> bare;
    // Start-up in the empty folder must report exactly this one error; any other start-up path
    // fails here before the contract row runs.
    QCOMPARE(bare.dialogs.events, std::vector<std::string>{"error: Datei getraenke.txt kann nicht geöffnet werden"});
    RealWindowProbe probe(bare.window);
    QStringList differences;
    // Every difference the row finds is collected through the callback, so one failure message
    // lists them all, joined by "; ".
    pegelwart::test::CheckContractRow(
        pegelwart::test::WindowContract()[std::size_t(row)], bare.calculation.form, probe,
        [&](const std::string& difference) { differences << QString::fromStdString(difference); });
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
    // And the window shows the form as it now stands.
    QVERIFY(Shown(bare.window) == pegelwart::test::ReadState(bare.calculation.form, probe));
}

void MainWindowAccessTest::listBoxLinesAre16PixelsHigh() {
    // Two lines are needed so the distance between rows can be measured.
    Form().AppendDrink({"Bier / 5 % - 0,5 l", "", ""});
    Form().AppendDrink({"Wein / 10 % - 0,2 l", "", ""});
    // The window must be shown so that the list is laid out and visualItemRect returns real
    // geometry.
    QVERIFY(pegelwart::test::ShowActive(Window()));
    const QRect first = pegelwart::test::Find<QListWidget>(Window(), "ListBox1")
                            ->visualItemRect(pegelwart::test::Find<QListWidget>(Window(), "ListBox1")->item(0));
    const QRect second = pegelwart::test::Find<QListWidget>(Window(), "ListBox1")
                             ->visualItemRect(pegelwart::test::Find<QListWidget>(Window(), "ListBox1")->item(1));
    QCOMPARE(first.height(), 16);
    // The second row starting exactly 16 pixels below the first means there is no spacing between
    // rows.
    QCOMPARE(second.top(), first.top() + 16);
}

void MainWindowAccessTest::longListBoxLinesShownShortKeptWhole_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    // The display bound is 2048 characters; anything longer is shown as its first 2048 characters
    // followed by a single ellipsis character.
    const QString bound(2048, QLatin1Char('x'));
    const QString ellipsis(QChar(0x2026));
    QTest::newRow("atTheBound") << bound << bound;
    QTest::newRow("oneAbove") << bound + QLatin1Char('y') << bound + ellipsis;
    // 2049 umlauts give 2048 umlauts plus the ellipsis, so the bound counts characters, not the
    // two UTF-8 bytes each umlaut takes.
    QTest::newRow("umlautsCountAsOne") << QString(2049, QChar(0xE4)) << QString(2048, QChar(0xE4)) + ellipsis;
    // A character of two UTF-16 units across the bound is not split.
    const QString before(2047, QLatin1Char('x'));
    // The line is 2047 x's, then a two-unit pair at units 2048 and 2049, then one x, which is 2050
    // units; the pair crosses the bound, so it is dropped whole and 2047 x's plus the ellipsis
    // remain.
    QTest::newRow("pairAcrossTheBound") << before + QString::fromUtf8("\U0001F37A") + QLatin1Char('x')
                                        << before + ellipsis;
    // A line of 4 Mi characters is still shown as only its first 2048 plus the ellipsis.
    QTest::newRow("fourMebibytes") << QString(4 * 1024 * 1024, QLatin1Char('B'))
                                   << QString(2048, QLatin1Char('B')) + ellipsis;
}

// Laying out a line of megabytes froze the window; Save needs the whole
// line, and a screen reader gets what is shown.
void MainWindowAccessTest::longListBoxLinesShownShortKeptWhole() {
    QFETCH(QString, line);
    QFETCH(QString, shown);
    // The line is appended through the form as UTF-8 with two empty companion strings.
    Form().AppendDrink({line.toStdString(), "", ""});

    // The form gives back the whole line, not the shortened display text.
    QCOMPARE(Form().ListBoxLine(0), line.toStdString());
    QCOMPARE(pegelwart::test::Find<QListWidget>(Window(), "ListBox1")->item(0)->text(), shown);
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(pegelwart::test::Find<QListWidget>(Window(), "ListBox1"));
    // queryAccessibleInterface can return null, so the null check comes first; the list must
    // expose exactly one child, for the one line.
    QVERIFY(list && list->childCount() == 1);
    QCOMPARE(list->child(0)->text(QAccessible::Name), shown);
}

void MainWindowAccessTest::closeClosesTheWindow() {
    // The window is shown first, so the check that it is not visible shows that Close hid it.
    QVERIFY(pegelwart::test::ShowActive(Window()));
    Form().Close();
    QVERIFY(!Window().isVisible());
}

// Defines main for this test program; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(MainWindowAccessTest)
#include "MainWindowAccessTest.moc"
