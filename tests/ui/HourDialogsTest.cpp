/*
 * Drives the two hour dialogs, TForm2 and TForm3, through their shared HourDialog interface and
 * checks their fixed layout, the answer AskHour gives for typed text, focus across openings and
 * which keys press OK. Each test builds a fresh dialog with Make over the fakes that init empties,
 * so the messages recorded in the fake's events belong to that test alone. Ask opens a dialog
 * modally through OpenWith, runs the test's action inside the modal loop and keeps AskHour's
 * result as text. OpenWith closes, through the close box, any dialog the action left open. Rows
 * name the form as "Form2" or "Form3"; any other text makes a Form3 dialog.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

#include "DialogDriver.h"
#include "tests/support/FakeUserDialogs.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

using pegelwart::FormatSettings;
using pegelwart::HourDialog;
using pegelwart::test::ExecWith;
using pegelwart::test::FakeUserDialogs;
using pegelwart::test::Opening;
using pegelwart::test::OpenWith;

namespace {

// Both forms show this range text; the recorded event puts the form's own title in front, e.g.
// "message Trinkbeginn: " followed by this text.
const char* const kRangeMessage = "Bitte geben Sie einen Wert zwischen 0 und 24 ein.";

}  // namespace

class HourDialogsTest : public QObject {
    Q_OBJECT

    FakeUserDialogs dialogs;
    // okButton sets DecimalSeparator here before Make builds the dialog, so the row's separator is
    // in place for that dialog.
    FormatSettings format;

    // "Form2" or "Form3", freshly made for each test with empty fakes.
    std::unique_ptr<HourDialog> Make(const QString& form) {
        if (form == "Form2") return std::make_unique<pegelwart::TForm2>(dialogs, format);
        return std::make_unique<pegelwart::TForm3>(dialogs, format);
    }
    // Opens the dialog as the calculation does; `answer` is what AskHour
    // returned: the hour, or "none".
    static Opening Ask(HourDialog& dialog, const std::function<void()>& action, QString& answer) {
        // The hour comes back only through AskHour's optional; result() is passed on so
        // Opening.result can be checked, and okButton shows it is Rejected even when an hour was
        // accepted.
        return OpenWith(dialog, action, [&] {
            const std::optional<double> hour = dialog.AskHour();
            answer = hour ? QString::number(*hour) : QStringLiteral("none");
            return dialog.result();
        });
    }
    // Turns the fake's std::string events into a QStringList so they compare directly with the
    // rows' expected strings.
    QStringList Events() const {
        QStringList events;
        for (const std::string& event : dialogs.events) events << QString::fromStdString(event);
        return events;
    }
    // A null widget becomes "no widget", so a missing focus fails the name comparison with a
    // readable value instead of dereferencing null.
    static QString NameOf(const QWidget* widget) { return widget ? widget->objectName() : "no widget"; }

private Q_SLOTS:
    // Assigning empty values before every test clears the recorded events, the onMessage hook
    // okButton installs and the decimal separator, so no row sees what the one before left behind.
    void init() {
        dialogs = {};
        format = {};
    }

    void layout_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<QString>("label1Text");
        QTest::addColumn<QPoint>("label1Place");
        QTest::addColumn<QRect>("edit1Geometry");
        QTest::addColumn<QPoint>("label2Place");
        QTest::addColumn<QRect>("button1Geometry");

        QTest::newRow("Form2") << "Form2"
                               << "Trinkbeginn" << QSize(286, 38) << "Uhrzeit Trinkbeginn Std." << QPoint(16, 11)
                               << QRect(136, 8, 33, 21) << QPoint(176, 11) << QRect(216, 8, 57, 21);
        QTest::newRow("Form3") << "Form3"
                               << "Trinkende" << QSize(279, 38) << "Uhrzeit Trinkende Std." << QPoint(16, 11)
                               << QRect(128, 8, 33, 21) << QPoint(168, 11) << QRect(200, 8, 65, 21);
    }
    void layout() {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(QSize, clientSize);
        QFETCH(QString, label1Text);
        QFETCH(QPoint, label1Place);
        QFETCH(QRect, edit1Geometry);
        QFETCH(QPoint, label2Place);
        QFETCH(QRect, button1Geometry);
        auto dialog = Make(form);

        QCOMPARE(dialog->windowTitle(), title);
        // Size, minimum and maximum all equal means the dialog cannot be resized.
        QCOMPARE(dialog->size(), clientSize);
        QCOMPARE(dialog->minimumSize(), clientSize);
        QCOMPARE(dialog->maximumSize(), clientSize);
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(dialog->font().family(), QString("Liberation Sans"));
        QCOMPARE(dialog->font().pointSize(), 8);

        QCOMPARE(dialog->Label1->objectName(), QString("Label1"));
        QCOMPARE(dialog->Label1->text(), label1Text);
        QCOMPARE(dialog->Label1->pos(), label1Place);
        QCOMPARE(dialog->Edit1->objectName(), QString("Edit1"));
        QCOMPARE(dialog->Edit1->geometry(), edit1Geometry);
        QCOMPARE(dialog->Edit1->text(), QString());
        // Compared with a fresh QLineEdit's limit, so Edit1 has no length limit of its own.
        QCOMPARE(dialog->Edit1->maxLength(), QLineEdit().maxLength());
        QVERIFY(!dialog->Edit1->validator());
        QCOMPARE(dialog->Label2->objectName(), QString("Label2"));
        QCOMPARE(dialog->Label2->text(), QString("Uhr"));
        QCOMPARE(dialog->Label2->pos(), label2Place);
        QCOMPARE(dialog->Button1->objectName(), QString("Button1"));
        QCOMPARE(dialog->Button1->text(), QString("OK"));
        QCOMPARE(dialog->Button1->geometry(), button1Geometry);
    }

    // Which hour a number means is the core's rule (HourRule); here: what
    // the dialog does with each kind of answer.
    void okButton_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("answer");  // "none": the dialog stays open
        QTest::addColumn<QString>("event");   // what the user was shown, if anything
        QTest::addColumn<QString>("edit1After");

        // With ',' the text "7,5" reads as 7.5 and stays in Edit1; "25" and "-1" lie outside 0 to
        // 24, so a range message under the form's title is recorded and Edit1 ends empty; with ','
        // the text "7.5" is no number, so an error quoting it is recorded and the text stays.
        const QString range = kRangeMessage;
        QTest::newRow("Form2 7,5 comma") << "Form2" << ',' << "7,5"
                                         << "7.5"
                                         << ""
                                         << "7,5";
        QTest::newRow("Form3 7.5 point") << "Form3" << '.' << "7.5"
                                         << "7.5"
                                         << ""
                                         << "7.5";
        QTest::newRow("Form3 24") << "Form3" << ',' << "24"
                                  << "24"
                                  << ""
                                  << "24";
        QTest::newRow("Form2 25") << "Form2" << ',' << "25"
                                  << "none"
                                  << "message Trinkbeginn: " + range << "";
        QTest::newRow("Form3 -1") << "Form3" << ',' << "-1"
                                  << "none"
                                  << "message Trinkende: " + range << "";
        QTest::newRow("Form2 7.5 comma") << "Form2" << ',' << "7.5"
                                         << "none"
                                         << "error: '7.5' ist kein gültiger Gleitkommawert"
                                         << "7.5";
        QTest::newRow("Form3 empty") << "Form3" << ',' << ""
                                     << "none"
                                     << "error: '' ist kein gültiger Gleitkommawert"
                                     << "";
    }
    void okButton() {
        QFETCH(QString, form);
        QFETCH(char, separator);
        QFETCH(QString, input);
        QFETCH(QString, answer);
        QFETCH(QString, event);
        QFETCH(QString, edit1After);
        format.DecimalSeparator = separator;
        auto dialog = Make(form);
        // Stays "not shown" if the message hook never runs, so the final check tells a missing
        // message apart from one shown while Edit1 was still filled.
        QString edit1AtMessage = "not shown";
        dialogs.onMessage = [&](const std::string&, const std::string&) { edit1AtMessage = dialog->Edit1->text(); };

        QString answered;
        const auto opening = Ask(
            *dialog,
            [&] {
                dialog->Edit1->setText(input);
                dialog->Button1->click();
            },
            answered);

        QVERIFY(opening.wasModal);
        // Every row ends Rejected: an accepted hour shows only in AskHour's answer, and a refused
        // one leaves the dialog open until OpenWith closes it through its close box.
        QCOMPARE(opening.result, int(QDialog::Rejected));
        QCOMPARE(opening.openAfter, answer == "none");
        QCOMPARE(answered, answer);
        QCOMPARE(Events(), event.isEmpty() ? QStringList() : QStringList{event});
        QCOMPARE(dialog->Edit1->text(), edit1After);
        // Edit1 must already be empty while the range message is on screen, not only once it is
        // gone.
        if (event.startsWith("message")) QCOMPARE(edit1AtMessage, QString());
    }

    // Each opening answers afresh: an hour accepted before is not the answer
    // of an opening closed by its close box.
    void closeBoxAnswersNothing_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("Form2") << "Form2";
        QTest::newRow("Form3") << "Form3";
    }
    void closeBoxAnswersNothing() {
        QFETCH(QString, form);
        auto dialog = Make(form);
        QString first;
        QString second;

        // The first opening accepts 7 through OK, leaving a hour the dialog has already answered
        // once.
        Ask(
            *dialog,
            [&] {
                dialog->Edit1->setText("7");
                dialog->Button1->click();
            },
            first);
        const auto opening = Ask(
            *dialog,
            [&] {
                dialog->Edit1->setText("8");
                // Closing by the close box after typing 8 must answer "none": neither the 7
                // accepted before nor the 8 now in Edit1.
                dialog->close();
            },
            second);

        QCOMPARE(first, QString("7"));
        QCOMPARE(opening.result, int(QDialog::Rejected));
        QCOMPARE(second, QString("none"));
        QCOMPARE(Events(), QStringList());
    }

    // The first opening starts on the first control of the tab order, Tab
    // moves to the other one, and the next opening starts where the last
    // one ended, with Edit1 as it was left.
    void focusAcrossOpenings_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("Form2") << "Form2"
                               << "Edit1"
                               << "Button1";
        QTest::newRow("Form3") << "Form3"
                               << "Button1"
                               << "Edit1";
    }
    void focusAcrossOpenings() {
        QFETCH(QString, form);
        QFETCH(QString, first);
        QFETCH(QString, second);
        auto dialog = Make(form);
        QWidget* afterTab = nullptr;

        const auto opening1 = ExecWith(*dialog, [&] {
            dialog->Edit1->setText("5");
            // Tab is sent to whichever control had the focus on opening, so the row's second name
            // is where Tab leads from its first.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            afterTab = dialog->focusWidget();
        });
        // The empty action only records where the focus starts; OpenWith then closes the dialog
        // through its close box.
        const auto opening2 = ExecWith(*dialog, [] {});

        QVERIFY(opening1.wasActive);
        QCOMPARE(NameOf(opening1.firstFocus), first);
        QCOMPARE(NameOf(afterTab), second);
        QVERIFY(opening2.wasActive);
        // For Form3: it opens on Button1, Tab moves to Edit1, and the second opening starts on
        // Edit1 rather than back on Button1.
        QCOMPARE(NameOf(opening2.firstFocus), second);
        QCOMPARE(dialog->Edit1->text(), QString("5"));
    }

    // No default and no cancel button: only a focused OK takes Enter.
    void keys_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("presses");

        // Return and keypad Enter in Edit1 and Escape anywhere must leave the dialog open; Return,
        // keypad Enter and space on a focused Button1 press it.
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("Form2 Return in Edit1") << "Form2"
                                               << "Edit1" << int(Qt::Key_Return) << none << false;
        QTest::newRow("Form3 Return in Edit1") << "Form3"
                                               << "Edit1" << int(Qt::Key_Return) << none << false;
        QTest::newRow("Form2 keypad Enter in Edit1")
            << "Form2"
            << "Edit1" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false;
        QTest::newRow("Form2 Escape in Edit1") << "Form2"
                                               << "Edit1" << int(Qt::Key_Escape) << none << false;
        QTest::newRow("Form3 Escape on Button1") << "Form3"
                                                 << "Button1" << int(Qt::Key_Escape) << none << false;
        QTest::newRow("Form2 Return on Button1") << "Form2"
                                                 << "Button1" << int(Qt::Key_Return) << none << true;
        QTest::newRow("Form3 keypad Enter on Button1")
            << "Form3"
            << "Button1" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
        QTest::newRow("Form3 space on Button1") << "Form3"
                                                << "Button1" << int(Qt::Key_Space) << none << true;
    }
    void keys() {
        QFETCH(QString, form);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, presses);
        auto dialog = Make(form);
        dialog->Edit1->setText("5");
        QWidget* focused = nullptr;
        QString answered;

        const auto opening = Ask(
            *dialog,
            [&] {
                // The row's name is looked up by object name, so it must match a child;
                // TabFocusReason gives the focus as keyboard navigation would.
                dialog->findChild<QWidget*>(focus)->setFocus(Qt::TabFocusReason);
                focused = dialog->focusWidget();
                QTest::keyClick(focused, Qt::Key(key), modifiers);
            },
            answered);

        QVERIFY(opening.wasActive);
        QCOMPARE(NameOf(focused), focus);
        // A key that does not press OK leaves the dialog open, so OpenWith closes it and AskHour
        // answers "none"; a press answers the 5 set before opening.
        QCOMPARE(opening.openAfter, !presses);
        QCOMPARE(answered, presses ? QString("5") : QString("none"));
        QCOMPARE(Events(), QStringList());
        // Edit1 keeps the "5" set before opening in every row, pressed or not, and no message is
        // recorded.
        QCOMPARE(dialog->Edit1->text(), QString("5"));
    }
};

// QTEST_MAIN creates the QApplication the modal dialogs need and runs each private slot once per
// data row.
QTEST_MAIN(HourDialogsTest)
#include "HourDialogsTest.moc"
