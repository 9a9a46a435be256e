/*
 * Tests what the user can type, paste, click and press in the main window and how it reaches the
 * widgets and the FormState behind them. Each test function and data row gets a fresh
 * MainWindowUnderTest through init and cleanup. DigitsLineEdit fields are checked for filtering
 * and length limits on typed, pasted, middle-clicked and input-method text, while program-set text
 * is left alone. Further tests cover menu shortcuts over editing keys, Ctrl+X closing the window,
 * the shared menu mnemonic, the two radio pairs, exact-match selection in the editable combo box,
 * the links, and Enter pressing only a focused button. Tests that open a file dialog keep a
 * ModalScript with no steps alive across the key press so that the dialog is cancelled.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <memory>

#include "DialogDriver.h"
#include "MainWindowFixture.h"
#include "ui/ChoiceComboBox.h"
#include "ui/ClickableImage.h"
#include "ui/DigitsLineEdit.h"
#include "platform/Identity.h"
#include "ui/PairRadioButton.h"

using pegelwart::ComboId;
using pegelwart::DigitsLineEdit;
using pegelwart::EditId;
using pegelwart::PairRadioButton;
using pegelwart::RadioId;
using pegelwart::TForm1;
using pegelwart::test::MainWindowUnderTest;

namespace {

// Types each character as a key of its own; QTest::keyClicks knows ASCII only.
void Type(QWidget* widget, const QString& text) {
    // The upper-case code is used as the key and the character itself as the event text, so a
    // letter such as "ä" arrives with its own text even though it has no Qt::Key of its own.
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), {});
}

}  // namespace

// What the user can type, paste and press in the main window.
class MainWindowInputTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowUnderTest> form_;
    // Filled by the openUrl slot while linksOpenTheMakersHomePage routes https links to this
    // object.
    QList<QUrl> openedUrls;
    TForm1& Window() { return form_->window; }
    pegelwart::FormState& Form() { return form_->calculation.form; }
    // Uses findChild directly, so an unknown name or a widget of another type gives nullptr
    // instead of stopping the program as Find does.
    DigitsLineEdit* Field(const QString& name) { return Window().findChild<DigitsLineEdit*>(name); }

private Q_SLOTS:
    void initTestCase() { pegelwart::test::PrepareApplication(); }
    void init() { form_ = std::make_unique<MainWindowUnderTest>(); }
    void cleanup() { form_.reset(); }

    void typing_data();
    void typing();
    void pasting_data();
    void pasting();
    void contextMenuPasteIsNotFiltered();
    void middleClickPasteIsCutToTheRoomLeft();
    void inputMethodTextIsFiltered();
    void programTextStands_data();
    void programTextStands();
    void linksOpenTheMakersHomePage();
    // Must be a slot, because QDesktopServices::setUrlHandler calls it by its name "openUrl".
    void openUrl(const QUrl& url) { openedUrls << url; }
    void enterPressesOnlyAFocusedButton_data();
    void enterPressesOnlyAFocusedButton();
    void menuShortcutsWinOverEditingKeys_data();
    void menuShortcutsWinOverEditingKeys();
    void ctrlXClosesWithoutCutting_data();
    void ctrlXClosesWithoutCutting();
    void ctrlXStillCutsOutsideTheMainWindow();
    void duplicateMnemonicCyclesAndEnterRuns();
    void radioPairsAreExclusiveAndIndependent();
    void radioTakesClicksOnItsWholeRectangle();
    void commandLeavesARadioPairEmpty();
    void typedComboTextSelectsMatchingItem_data();
    void typedComboTextSelectsMatchingItem();
};

// Typing: digits only, limited to 3 (body) or 2 (hours) characters; minutes unlimited.
void MainWindowInputTest::typing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // In each of the seven digit fields, the mixed input "a-1 ,.xE+" keeps only its one digit, so
    // the text is "1".
    for (const char* field : {"Edit2", "Edit3", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9"})
        QTest::addRow("%s refuses letter, minus, blank, comma, point", field)
            << field << QStringLiteral("a-1 ,.xE+") << QStringLiteral("1");
    // Edit2, Edit3 and Edit5 stop at three digits, so "12345" becomes "123".
    QTest::newRow("Edit2 refuses a 4th digit") << "Edit2"
                                               << "12345"
                                               << "123";
    QTest::newRow("Edit3 refuses a 4th digit") << "Edit3"
                                               << "9999"
                                               << "999";
    QTest::newRow("Edit5 refuses a 4th digit") << "Edit5"
                                               << "1000"
                                               << "100";
    // Edit6 and Edit8 stop at two digits, so "123" becomes "12".
    QTest::newRow("Edit6 refuses a 3rd digit") << "Edit6"
                                               << "123"
                                               << "12";
    QTest::newRow("Edit8 refuses a 3rd digit") << "Edit8"
                                               << "245"
                                               << "24";
    // Edit7 and Edit9 have no typed limit; leading zeros are kept as typed.
    QTest::newRow("Edit7 takes any number") << "Edit7"
                                            << "0123456789"
                                            << "0123456789";
    QTest::newRow("Edit9 takes any number") << "Edit9"
                                            << "00000000000000000030"
                                            << "00000000000000000030";
    // An umlaut and ß are refused like any letter, leaving only "1".
    QTest::newRow("umlaut refused") << "Edit2" << QStringLiteral("ä1ß") << "1";
}

void MainWindowInputTest::typing() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    DigitsLineEdit* edit = Field(field);
    // Typed through Type instead of QTest::keyClicks so that the umlaut row sends real non-ASCII
    // key text.
    Type(edit, typed);
    QCOMPARE(edit->text(), expected);
}

// Pasting is not filtered; only the typed limit cuts it to the room left.
void MainWindowInputTest::pasting_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    const QKeySequence ctrlV(Qt::CTRL | Qt::Key_V), shiftIns(Qt::SHIFT | Qt::Key_Insert);
    QTest::newRow("decimal hour into Edit2") << "Edit2"
                                             << "" << false << ctrlV << "7,5"
                                             << "7,5";
    QTest::newRow("minus and blank into Edit7") << "Edit7"
                                                << "" << false << ctrlV << "-1 a"
                                                << "-1 a";
    // "7,5" pasted into the empty two-place Edit6 keeps its first two characters, "7,", and the
    // comma stays because pasting is not filtered.
    QTest::newRow("Edit6 cut to 2") << "Edit6"
                                    << "" << false << ctrlV << "7,5"
                                    << "7,";
    // "12" leaves one of Edit2's three places, so only "7" of "7,5" goes in, giving "127".
    QTest::newRow("Edit2 cut to the room left") << "Edit2"
                                                << "12" << false << ctrlV << "7,5"
                                                << "127";
    // With no room left the paste does nothing.
    QTest::newRow("Edit2 full") << "Edit2"
                                << "123" << false << ctrlV << "4"
                                << "123";
    // The selected "123" is replaced, so both characters of "x9" fit into Edit5's three places.
    QTest::newRow("selection makes room") << "Edit5"
                                          << "123" << true << ctrlV << "x9"
                                          << "x9";
    // Shift+Ins pastes just as Ctrl+V does, letter included.
    QTest::newRow("Shift+Ins") << "Edit8"
                               << "" << false << shiftIns << "a"
                               << "a";
}

void MainWindowInputTest::pasting() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(bool, selectAll);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    DigitsLineEdit* edit = Field(field);
    edit->setText(before);
    if (selectAll) edit->selectAll();
    // The clipboard is set just before the keys, since every row overwrites it.
    QApplication::clipboard()->setText(clipboard);
    QTest::keySequence(edit, keys);
    QCOMPARE(edit->text(), expected);
}

void MainWindowInputTest::contextMenuPasteIsNotFiltered() {
    DigitsLineEdit* edit = pegelwart::test::Find<pegelwart::DigitsLineEdit>(Window(), "Edit6");
    QVERIFY(pegelwart::test::ShowActive(Window()));
    QApplication::clipboard()->setText(QStringLiteral("7,5"));
    // A mouse context-menu event opens the line edit's own menu, so the paste runs through
    // QLineEdit's menu action rather than a key.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(edit, &event);
    QMenu* menu = nullptr;
    // The menu is waited for until it is the active popup, because it is shown after the event
    // returns.
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste"))) paste = action;
    QVERIFY(paste != nullptr);
    paste->trigger();
    menu->close();
    // The menu paste keeps the comma and is cut to Edit6's two places, like Ctrl+V.
    QCOMPARE(edit->text(), QStringLiteral("7,"));
}

void MainWindowInputTest::middleClickPasteIsCutToTheRoomLeft() {
    // Middle-click pasting uses the selection clipboard, which only some platforms have.
    if (!QApplication::clipboard()->supportsSelection()) QSKIP("no selection clipboard on this platform");
    DigitsLineEdit* edit = pegelwart::test::Find<pegelwart::DigitsLineEdit>(Window(), "Edit2");
    QVERIFY(pegelwart::test::ShowActive(Window()));
    edit->setText(QStringLiteral("1"));
    QApplication::clipboard()->setText(QStringLiteral("a,5x"), QClipboard::Selection);
    // The click lands near the right edge, so the insertion point is after the existing "1".
    QTest::mouseClick(edit, Qt::MiddleButton, {}, QPoint(edit->width() - 3, edit->height() / 2));
    // Only two of Edit2's three places are left, so "a,5x" becomes "a,", giving "1a,".
    QCOMPARE(edit->text(), QStringLiteral("1a,"));
}

void MainWindowInputTest::inputMethodTextIsFiltered() {
    DigitsLineEdit* edit = pegelwart::test::Find<pegelwart::DigitsLineEdit>(Window(), "Edit2");
    QInputMethodEvent event;
    event.setCommitString(QStringLiteral("ê12-34"));
    QApplication::sendEvent(edit, &event);
    // The commit string "ê12-34" keeps its digits "1234", and the three-place limit then cuts it
    // to "123".
    QCOMPARE(edit->text(), QStringLiteral("123"));
}

void MainWindowInputTest::programTextStands_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("text");
    // Each text breaks a typing rule: a comma, a letter and minus, or more places than the field
    // allows.
    QTest::newRow("decimal hour in Edit6") << int(EditId::Edit6) << "7,5";
    QTest::newRow("exponent in Edit2") << int(EditId::Edit2) << "1E-5";
    QTest::newRow("long text in Edit8") << int(EditId::Edit8) << "12345,678";
}

void MainWindowInputTest::programTextStands() {
    QFETCH(int, edit);
    QFETCH(QString, text);
    Form().SetEditText(EditId(edit), text.toStdString());
    // Text set by the program is neither filtered nor cut; "12345,678" stays whole in the
    // two-place Edit8.
    QCOMPARE(QString::fromStdString(Form().EditText(EditId(edit))), text);
}

// From a line edit, an editable combo box or a button, each menu shortcut runs its command.
void MainWindowInputTest::menuShortcutsWinOverEditingKeys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("action");
    // The focus is put on a line edit, an editable combo box and a button, each with every one of
    // the four menu shortcuts.
    for (const char* focus : {"Edit2", "ComboBox3", "Button2"}) {
        QTest::addRow("Ctrl+N in %s", focus) << focus << int(Qt::Key_N) << "New1";
        QTest::addRow("Ctrl+O in %s", focus) << focus << int(Qt::Key_O) << "Open1";
        QTest::addRow("Ctrl+S in %s", focus) << focus << int(Qt::Key_S) << "Save1";
        QTest::addRow("Ctrl+X in %s", focus) << focus << int(Qt::Key_X) << "Exit1";
    }
}

void MainWindowInputTest::menuShortcutsWinOverEditingKeys() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, action);
    QVERIFY(pegelwart::test::ShowActive(Window()));
    // Focus is set and then waited for, because it only moves once the window is active.
    Window().findChild<QWidget*>(focus)->setFocus();
    QTRY_COMPARE(pegelwart::test::FocusName(), focus);
    QStringList triggered;
    for (QAction* each :
         {pegelwart::test::Find<QAction>(Window(), "New1"), pegelwart::test::Find<QAction>(Window(), "Open1"),
          pegelwart::test::Find<QAction>(Window(), "Save1"), pegelwart::test::Find<QAction>(Window(), "Exit1")})
        connect(each, &QAction::triggered, this, [&triggered, each] { triggered << each->objectName(); });
    // Open and Save show their file dialog; a script without steps cancels it.
    pegelwart::test::ModalScript cancel({});
    // The key goes to the widget that really has the focus; for ComboBox3 that is its inner line
    // edit, so the shortcut has to win over the edit's own key handling.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(triggered, QStringList{action});
}

void MainWindowInputTest::ctrlXClosesWithoutCutting_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("line edit") << "Edit2";
    QTest::newRow("editable combo box") << "ComboBox3";
}

void MainWindowInputTest::ctrlXClosesWithoutCutting() {
    QFETCH(QString, focus);
    // Both widgets are given text first, so there is something that a Ctrl+X cut would remove.
    Form().SetEditText(EditId::Edit2, "180");
    Form().SetComboItemIndex(ComboId::ComboBox3, 1);
    // A known clipboard text shows whether anything was cut into it.
    QApplication::clipboard()->setText(QStringLiteral("unchanged"));
    QVERIFY(pegelwart::test::ShowActive(Window()));
    auto* field = Window().findChild<QWidget*>(focus);
    field->setFocus();
    QTRY_COMPARE(pegelwart::test::FocusName(), focus);
    auto* combo = qobject_cast<QComboBox*>(field);
    // For the combo box, the selection and the text are checked on its inner line edit.
    QLineEdit* edit = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
    const QString text = edit->text();
    edit->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
    // Ctrl+X hides the window, yet the selected text stays and the clipboard keeps "unchanged", so
    // nothing was cut.
    QVERIFY(!Window().isVisible());
    QCOMPARE(edit->text(), text);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("unchanged"));
}

// Another window keeps Ctrl+X as its editing key.
void MainWindowInputTest::ctrlXStillCutsOutsideTheMainWindow() {
    QVERIFY(pegelwart::test::ShowActive(Window()));
    // A separate top-level line edit that is not part of the main window.
    QLineEdit other;
    other.setText(QStringLiteral("abc"));
    QVERIFY(pegelwart::test::ShowActive(other));
    other.selectAll();
    QTest::keyClick(&other, Qt::Key_X, Qt::ControlModifier);
    // Here Ctrl+X cuts: the edit is empty, the clipboard holds "abc", and the main window stays
    // visible.
    QCOMPARE(other.text(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abc"));
    QVERIFY(Window().isVisible());
}

// "N&eu" and "Sich&ern" share E: E moves between them, Enter runs the highlighted one.
void MainWindowInputTest::duplicateMnemonicCyclesAndEnterRuns() {
    QVERIFY(pegelwart::test::ShowActive(Window()));
    QSignalSpy newSpy(pegelwart::test::Find<QAction>(Window(), "New1"), &QAction::triggered);
    QSignalSpy saveSpy(pegelwart::test::Find<QAction>(Window(), "Save1"), &QAction::triggered);
    // Making the File menu's action active opens the menu, which is waited for because it appears
    // asynchronously.
    Window().menuBar()->setActiveAction(pegelwart::test::Find<QMenu>(Window(), "File1")->menuAction());
    QTRY_VERIFY(pegelwart::test::Find<QMenu>(Window(), "File1")->isVisible());
    // The first E highlights New1 and the second moves on to Save1; neither press triggers an
    // action.
    QTest::keyClick(pegelwart::test::Find<QMenu>(Window(), "File1"), Qt::Key_E);
    QCOMPARE(pegelwart::test::Find<QMenu>(Window(), "File1")->activeAction(),
             pegelwart::test::Find<QAction>(Window(), "New1"));
    QTest::keyClick(pegelwart::test::Find<QMenu>(Window(), "File1"), Qt::Key_E);
    QCOMPARE(pegelwart::test::Find<QMenu>(Window(), "File1")->activeAction(),
             pegelwart::test::Find<QAction>(Window(), "Save1"));
    QCOMPARE(newSpy.count() + saveSpy.count(), 0);
    // Kept alive across Return, so the file dialog that Save opens is cancelled.
    pegelwart::test::ModalScript cancelSaveDialog({});
    QTest::keyClick(pegelwart::test::Find<QMenu>(Window(), "File1"), Qt::Key_Return);
    QCOMPARE(saveSpy.count(), 1);
    QCOMPARE(newSpy.count(), 0);
}

void MainWindowInputTest::radioPairsAreExclusiveAndIndependent() {
    TForm1& window = Window();
    // The window starts with RadioButton5 and RadioButton3 checked, one in each pair.
    QVERIFY(pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton5")->isChecked() &&
            pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton3")->isChecked());
    // Checking RadioButton6 unchecks RadioButton5 but leaves the RadioButton3/RadioButton4 pair as
    // it was.
    QTest::mouseClick(pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton6"), Qt::LeftButton);
    QVERIFY(pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton6")->isChecked());
    QVERIFY(!pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton5")->isChecked());
    QVERIFY(pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton3")->isChecked());
    QVERIFY(!pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton4")->isChecked());
    // Checking RadioButton4 unchecks only RadioButton3; RadioButton6 stays checked.
    QTest::mouseClick(pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton4"), Qt::LeftButton);
    QVERIFY(pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton4")->isChecked() &&
            !pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton3")->isChecked());
    QVERIFY(pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton6")->isChecked());
}

void MainWindowInputTest::radioTakesClicksOnItsWholeRectangle() {
    PairRadioButton* female = pegelwart::test::Find<pegelwart::PairRadioButton>(Window(), "RadioButton4");
    // The click lands two pixels inside the far corner instead of QTest's default centre, so the
    // whole rectangle has to take clicks.
    QTest::mouseClick(female, Qt::LeftButton, {}, QPoint(female->width() - 2, female->height() - 2));
    QVERIFY(female->isChecked());
}

// Only a command unchecks; the user's next click makes the pair exclusive again.
void MainWindowInputTest::commandLeavesARadioPairEmpty() {
    TForm1& window = Window();
    // Unchecking RadioButton5 by command leaves both RadioButton5 and RadioButton6 unchecked and
    // does not touch the other pair.
    Form().SetRadioChecked(RadioId::RadioButton5, false);
    QVERIFY(!Form().RadioChecked(RadioId::RadioButton5) && !Form().RadioChecked(RadioId::RadioButton6));
    QVERIFY(Form().RadioChecked(RadioId::RadioButton3));
    // Clicking RadioButton5 and then RadioButton6 ends with only RadioButton6 checked.
    QTest::mouseClick(pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton5"), Qt::LeftButton);
    QTest::mouseClick(pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton6"), Qt::LeftButton);
    QVERIFY(pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton6")->isChecked() &&
            !pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton5")->isChecked());
}

// A typed text selects the item with exactly that text, or none.
void MainWindowInputTest::typedComboTextSelectsMatchingItem_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("index");
    // Exact item texts select their rows, 2 and 4.
    QTest::newRow("item text") << "mittlere Mahlzeit" << 2;
    QTest::newRow("last item") << "grosse Mahlzeit" << 4;
    // Other case, only the start of an item, a trailing blank or an empty text each match no item,
    // giving -1.
    QTest::newRow("other case") << "Mittlere Mahlzeit" << -1;
    QTest::newRow("beginning of an item") << "mittlere" << -1;
    QTest::newRow("trailing blank") << "leerer Magen " << -1;
    QTest::newRow("empty") << "" << -1;
}

void MainWindowInputTest::typedComboTextSelectsMatchingItem() {
    QFETCH(QString, typed);
    QFETCH(int, index);
    TForm1& window = Window();
    // The box starts at item 0, so a wrong text must clear a selection that was there.
    Form().SetComboItemIndex(ComboId::ComboBox3, 0);
    QVERIFY(pegelwart::test::ShowActive(window));
    pegelwart::test::Find<pegelwart::ChoiceComboBox>(window, "ComboBox3")->setFocus();
    QLineEdit* edit = pegelwart::test::Find<pegelwart::ChoiceComboBox>(window, "ComboBox3")->lineEdit();
    // Selecting all and pressing Delete empties the box before typing.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    // The form is read only after the focus has left the box, waiting until it has moved.
    pegelwart::test::Find<pegelwart::DigitsLineEdit>(window, "Edit2")->setFocus();
    QTRY_COMPARE(pegelwart::test::FocusName(), QStringLiteral("Edit2"));
    // The box keeps the typed text even when no item matches.
    QCOMPARE(pegelwart::test::Find<pegelwart::ChoiceComboBox>(window, "ComboBox3")->currentText(), typed);
    QCOMPARE(Form().ComboItemIndex(ComboId::ComboBox3), index);
    QCOMPARE(
        QString::fromStdString(Form().ComboItemText(ComboId::ComboBox3)),
        index < 0 ? QString() : pegelwart::test::Find<pegelwart::ChoiceComboBox>(window, "ComboBox3")->itemText(index));
    // Still five items, so Return did not add the typed text as a new item.
    QCOMPARE(pegelwart::test::Find<pegelwart::ChoiceComboBox>(window, "ComboBox3")->count(), 5);
}

void MainWindowInputTest::linksOpenTheMakersHomePage() {
    // Routes https links to openUrl instead of a browser.
    QDesktopServices::setUrlHandler("https", this, "openUrl");
    openedUrls.clear();
    QVERIFY(pegelwart::test::ShowActive(Window()));
    pegelwart::test::Find<QAction>(Window(), "Bedienung1")->trigger();
    pegelwart::test::Find<QAction>(Window(), "Hintergrund1")->trigger();
    QTest::mouseClick(pegelwart::test::Find<pegelwart::ClickableImage>(Window(), "Image1"), Qt::LeftButton);
    // The handler is removed before the comparison, so a failing QCOMPARE, which returns at once,
    // does not leave it in place.
    QDesktopServices::unsetUrlHandler("https");
    const QUrl home(QString::fromUtf8(pegelwart::kMakerHomePage));
    // The two help menu actions and the image click each open the same page.
    QCOMPARE(openedUrls, (QList<QUrl>{home, home, home}));
}

void MainWindowInputTest::enterPressesOnlyAFocusedButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed");
    QTest::newRow("Return on hinzufügen") << "Button1" << int(Qt::Key_Return) << "Button1";
    // Keypad Enter on a focused button presses it like Return.
    QTest::newRow("Enter on entfernen") << "Button3" << int(Qt::Key_Enter) << "Button3";
    QTest::newRow("Return on berechnen") << "Button2" << int(Qt::Key_Return) << "Button2";
    // Return in a line edit presses no button.
    QTest::newRow("Return in a field") << "Edit2" << int(Qt::Key_Return) << "";
}

// No button is the window's default: Enter runs a command only when it is
// typed on that command's focused button.
void MainWindowInputTest::enterPressesOnlyAFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, pressed);
    // "berechnen" on the empty fields asks about both hours; Ja keeps the
    // hour dialogs from opening.
    form_->dialogs.answers = {true, true};
    QVERIFY(pegelwart::test::ShowActive(Window()));
    QStringList clicked;
    for (QPushButton* button : {pegelwart::test::Find<QPushButton>(Window(), "Button1"),
                                pegelwart::test::Find<QPushButton>(Window(), "Button2"),
                                pegelwart::test::Find<QPushButton>(Window(), "Button3")}) {
        // No button may be the default, otherwise Return in a field would press it.
        QVERIFY(!button->isDefault());
        // Records each button that is clicked, so an extra or a wrong click fails the comparison.
        connect(button, &QPushButton::clicked, this, [&clicked, button] { clicked << button->objectName(); });
    }
    QWidget* target = Window().findChild<QWidget*>(focus);
    target->setFocus();
    QTRY_COMPARE(pegelwart::test::FocusName(), focus);
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(clicked, pressed.isEmpty() ? QStringList() : QStringList{pressed});
}

QTEST_MAIN(MainWindowInputTest)
#include "MainWindowInputTest.moc"
