/*
 * Tests QtUserDialogs by letting each call open its real modal message box and inspecting that box
 * from inside the box's own event loop. AnswerNextBox is armed before the blocking call: its
 * zero-delay timer fires once the box's loop runs, copies what the box shows into a SeenBox, then
 * presses a key or clicks a button so the call returns. The test then checks the call's result and
 * what was recorded. The last test nests this inside another modal dialog to check which widget
 * becomes the box's parent.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/QtUserDialogs.h"

using pegelwart::QtUserDialogs;

namespace {

// Application title passed to the QtUserDialogs constructor in most tests.
const QString kTitle = QStringLiteral("www.quendrik.de Pegelwart");

// What a message box showed, read while it was open.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    // The parent widget the box was created with, used to check which window the box sits over.
    QWidget* parent = nullptr;
    Qt::TextFormat format = Qt::AutoText;
};

// Arms a check of the next modal message box: records it, then answers
// with `answer` (a key sent to the box) or clicks the button with that text.
void AnswerNextBox(SeenBox& seen, const QString& answer) {
    // seen is captured by reference, so the caller's SeenBox must outlive the box. If the active
    // modal widget is not a QMessageBox when the timer fires, nothing is recorded and nothing is
    // answered.
    QTimer::singleShot(0, [&seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.parent = box->parentWidget();
        seen.format = box->textFormat();
        for (const QAbstractButton* button : box->buttons()) seen.buttons << button->text();
        // The word Escape selects a key press instead of a button click, which tests what a
        // dismissed box returns.
        if (answer == QLatin1String("Escape")) {
            QTest::keyClick(box->focusWidget(), Qt::Key_Escape);
            return;
        }
        for (QAbstractButton* button : box->buttons()) {
            // The answer must match the button text exactly, including the & mnemonic marker, for
            // example &Ja.
            if (button->text() == answer) {
                button->click();
                return;
            }
        }
        // No such button: close the box so the test fails on what it saw
        // instead of waiting forever.
        box->done(QDialog::Rejected);
    });
}

}  // namespace

// The message box, the confirmation question and the error display.
class MessageBoxesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void messageBoxHasNoIconAndOneOk();
    void confirm_data();
    void confirm();
    void showErrorUsesTheApplicationTitle_data();
    void showErrorUsesTheApplicationTitle();
    void dialogsSitOverTheOwner();
};

void MessageBoxesTest::messageBoxHasNoIconAndOneOk() {
    QtUserDialogs dialogs(kTitle);
    SeenBox seen;
    AnswerNextBox(seen, QStringLiteral("OK"));
    // The message text comes first and the caption second, as the checks on seen.text and
    // seen.title show.
    dialogs.MessageBox("Bitte geben Sie Ihre Größe ein!", "Fehler");
    QCOMPARE(seen.title, QStringLiteral("Fehler"));
    QCOMPARE(seen.text, QStringLiteral("Bitte geben Sie Ihre Größe ein!"));
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons.size(), 1);
    QCOMPARE(seen.format, Qt::PlainText);
}

void MessageBoxesTest::confirm_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("expected");
    // Dismissing with Escape must count as no, just like the Nein button.
    QTest::newRow("Ja") << "&Ja" << true;
    QTest::newRow("Nein") << "&Nein" << false;
    QTest::newRow("Escape") << "Escape" << false;
}

void MessageBoxesTest::confirm() {
    QFETCH(QString, answer);
    QFETCH(bool, expected);
    QtUserDialogs dialogs(kTitle);
    SeenBox seen;
    AnswerNextBox(seen, answer);
    QCOMPARE(dialogs.Confirm("Wirklich?"), expected);
    QCOMPARE(seen.title, QStringLiteral("Bestätigung"));
    QCOMPARE(seen.text, QStringLiteral("Wirklich?"));
    QCOMPARE(seen.icon, QMessageBox::Question);
    QCOMPARE(seen.buttons, (QStringList{"&Ja", "&Nein"}));
    QCOMPARE(seen.format, Qt::PlainText);
}

void MessageBoxesTest::showErrorUsesTheApplicationTitle_data() {
    QTest::addColumn<QString>("ownTitle");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    // The rows show ShowError adding a full stop to a message that ends in a letter, adding none
    // after a closing bracket, and taking the title given to the constructor.
    QTest::newRow("full stop added") << "www.quendrik.de Pegelwart"
                                     << "Datei getrunken.txt kann nicht geöffnet werden"
                                     << "www.quendrik.de Pegelwart"
                                     << "Datei getrunken.txt kann nicht geöffnet werden.";
    QTest::newRow("none after a bracket") << "www.quendrik.de Pegelwart"
                                          << "Der Index der Liste überschreitet das Maximum (3)"
                                          << "www.quendrik.de Pegelwart"
                                          << "Der Index der Liste überschreitet das Maximum (3)";
    QTest::newRow("title passed in") << "Eigener Titel"
                                     << "x"
                                     << "Eigener Titel"
                                     << "x.";
}

void MessageBoxesTest::showErrorUsesTheApplicationTitle() {
    QFETCH(QString, ownTitle);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QString, shown);
    QtUserDialogs dialogs(ownTitle);
    SeenBox seen;
    AnswerNextBox(seen, QStringLiteral("OK"));
    dialogs.ShowError(message.toStdString());
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.text, shown);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons.size(), 1);
}

// Over the owner window, and over an open modal dialog when there is one.
void MessageBoxesTest::dialogsSitOverTheOwner() {
    // With the owner set, the box must use the owner as its parent rather than appearing without a
    // parent.
    QWidget owner;
    QtUserDialogs dialogs(kTitle);
    dialogs.SetOwner(&owner);
    SeenBox seen;
    AnswerNextBox(seen, QStringLiteral("OK"));
    dialogs.MessageBox("a", "b");
    QCOMPARE(seen.parent, &owner);

    QDialog modal(&owner);
    SeenBox nested;
    // This runs inside modal.exec(), so the modal dialog is active when ShowError opens its box
    // and must become the box's parent. The answer is armed from within the same loop, and
    // reject() then ends exec so the test can continue.
    QTimer::singleShot(0, [&] {
        AnswerNextBox(nested, QStringLiteral("OK"));
        dialogs.ShowError("c");
        modal.reject();
    });
    modal.exec();
    QCOMPARE(nested.parent, &modal);
}

QTEST_MAIN(MessageBoxesTest)
#include "MessageBoxesTest.moc"
