#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "DialogDriver.h"
#include "MainWindowFixture.h"
#include "ui/QtUserDialogs.h"
#include "ui/ApplicationLook.h"
#include "ui/DigitsLineEdit.h"
#include "ui/DocumentFileDialog.h"

using pegelwart::TForm1;
using pegelwart::test::ModalScript;
using pegelwart::test::Press;
using pegelwart::test::TempWorkDir;

namespace {

// The dialogs as the program has them: real message boxes under the
// application title.
struct ApplicationDialogs : pegelwart::QtUserDialogs {
    ApplicationDialogs() : QtUserDialogs(pegelwart::ApplicationTitle()) {}
};

using WiredWindow = pegelwart::test::MainWindowWith<pegelwart::test::PreparedWorkFolder, ApplicationDialogs>;

// Edit11, Edit12, Edit13, Edit16, Edit1, then whether Label18 and Label23 show.
QStringList Results(const TForm1& window) {
    QStringList results;
    for (const QLineEdit* field : {pegelwart::test::Find<pegelwart::ResultField>(window, "Edit11"),
                                   pegelwart::test::Find<pegelwart::ResultField>(window, "Edit12"),
                                   pegelwart::test::Find<pegelwart::ResultField>(window, "Edit13"),
                                   pegelwart::test::Find<pegelwart::ResultField>(window, "Edit16"),
                                   pegelwart::test::Find<pegelwart::ResultField>(window, "Edit1")})
        results << field->text();
    results << (pegelwart::test::Find<QLabel>(window, "Label18")->isHidden() ? "hidden" : "shown")
            << (pegelwart::test::Find<QLabel>(window, "Label23")->isHidden() ? "hidden" : "shown");
    return results;
}

// The top-level widget of that name, if one exists.
const QWidget* NamedTopLevel(const QString& name) {
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name) return widget;
    return nullptr;
}

QStringList ListLines(const TForm1& window) {
    QStringList lines;
    for (int i = 0; i < pegelwart::test::Find<QListWidget>(window, "ListBox1")->count(); ++i)
        lines << pegelwart::test::Find<QListWidget>(window, "ListBox1")->item(i)->text();
    return lines;
}

}  // namespace

// The windows connected as in the program: the main window's commands reach
// the real hour dialogs, the About box and the error display.
class WindowWiringTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WiredWindow> form_;
    TForm1& Window() { return form_->window; }
    pegelwart::FormState& Form() { return form_->calculation.form; }

    // A man of 180 cm, 80 kg and 30 years, drinking from `start`:00 to 23:00.
    void EnterBody(const QString& start) {
        const QString texts[] = {"180", "80", "30", start, "0", "23", "0"};
        QLineEdit* const fields[] = {pegelwart::test::Find<pegelwart::DigitsLineEdit>(Window(), "Edit2"),
                                     pegelwart::test::Find<pegelwart::DigitsLineEdit>(Window(), "Edit3"),
                                     pegelwart::test::Find<pegelwart::DigitsLineEdit>(Window(), "Edit5"),
                                     pegelwart::test::Find<pegelwart::DigitsLineEdit>(Window(), "Edit6"),
                                     pegelwart::test::Find<pegelwart::DigitsLineEdit>(Window(), "Edit7"),
                                     pegelwart::test::Find<pegelwart::DigitsLineEdit>(Window(), "Edit8"),
                                     pegelwart::test::Find<pegelwart::DigitsLineEdit>(Window(), "Edit9")};
        for (std::size_t i = 0; i < std::size(fields); ++i) fields[i]->setText(texts[i]);
    }

private Q_SLOTS:
    void initTestCase() { pegelwart::test::PrepareApplication(); }
    void init() {
        form_ = std::make_unique<WiredWindow>();
        form_->dialogs.SetOwner(&form_->window);
    }
    void cleanup() { form_.reset(); }

    // Nein to "Trinkbeginn 00.00 Uhr ?" opens Form2; a number beyond 24
    // brings its range message, and the hour then typed lands in Edit6.
    void emptyStartHourIsAskedInForm2() {
        EnterBody("");
        ModalScript script({
            Press("&Nein"),
            [this](QWidget*) {
                form_->form2.Get().Edit1->setText("25");
                form_->form2.Get().Button1->click();
            },
            Press("OK"),
            [this](QWidget*) {
                form_->form2.Get().Edit1->setText("7,5");
                form_->form2.Get().Button1->click();
            },
        });
        // Built when first asked for, not with the main window.
        QVERIFY(!NamedTopLevel("Form2"));

        pegelwart::test::Find<QPushButton>(Window(), "Button1")->click();
        pegelwart::test::Find<QPushButton>(Window(), "Button2")->click();

        QCOMPARE(script.seen, (QStringList{"Bestätigung: Trinkbeginn 00.00 Uhr ?", "Form2",
                                           "Trinkbeginn: Bitte geben Sie einen Wert zwischen 0 und 24 ein.", "Form2"}));
        QVERIFY(script.AllStepsTaken());
        QCOMPARE(pegelwart::test::Find<pegelwart::DigitsLineEdit>(Window(), "Edit6")->text(), QString("7,5"));
        QCOMPARE(form_->calculation.values.BeginnStd, 0.0);
        QCOMPARE(Results(Window()), (QStringList{"0", "0", "0", "0", "0", "shown", "shown"}));
    }

    void aboutBoxOpensFromTheHelpMenu() {
        ModalScript script({[this](QWidget*) { form_->form4.Get().Button1->click(); }});
        // Built when first asked for, not with the main window.
        QVERIFY(!NamedTopLevel("Form4"));

        pegelwart::test::Find<QAction>(Window(), "berPegelwart1")->trigger();

        QCOMPARE(script.seen, QStringList{"Form4"});
        QVERIFY(script.AllStepsTaken());
        QVERIFY(!form_->form4.Get().isVisible());
        QCOMPARE(NamedTopLevel("Form4"), &form_->form4.Get());
    }

    // A document the program is started with, or handed later, makes its
    // folder the start of the next file dialog; Qt keeps it for the next.
    void documentFolderBecomesTheDialogsStart() {
        const QDir folder(QString::fromStdString((form_->folder.Path() / "Ablage").string()));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        const QString document = folder.filePath(QStringLiteral("abend.pgw"));
        TempWorkDir::WriteBytes(document.toStdString(), "[ListeItems]\r\nZahl=0\r\n");
        Window().SetDocumentFolder(form_->folder.Path().string());
        QStringList shownFolders;
        const ModalScript::Step look = [&shownFolders](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal))
                shownFolders << QDir(dialog->directory()).canonicalPath();
            modal->close();
        };
        ModalScript script({look, look});

        Window().OpenDocumentFile(document.toStdString());
        pegelwart::test::Find<QAction>(Window(), "Open1")->trigger();
        pegelwart::test::Find<QAction>(Window(), "Save1")->trigger();

        QVERIFY(script.AllStepsTaken());
        QCOMPARE(shownFolders, (QStringList{folder.canonicalPath(), folder.canonicalPath()}));
        // As after a confirmed Open, the dialog holds the document's name.
        QCOMPARE(QString::fromStdString(
                     pegelwart::test::Find<pegelwart::DocumentFileDialog>(Window(), "OpenDialog1")->FileName()),
                 document);
    }

    // A getrunken.txt edited by hand with a line that is no number. Each
    // command that re-sums it ends with the error under the application's
    // title: "entfernen" without a selection writes nothing before it
    // re-sums; "berechnen" resets its results before the error shows and
    // leaves the line in the list in memory; "hinzufügen" then writes that
    // line back, fails on it and puts the drinks list and mengegesamt.txt back.
    void commandErrorsShowWithTheApplicationTitle() {
        EnterBody("20");
        // Half a litre of Wodka: enough for results other than 0.
        Form().SetComboItemIndex(pegelwart::ComboId::ComboBox1, 9);
        Form().SetComboItemIndex(pegelwart::ComboId::ComboBox2, 8);
        {
            ModalScript none({});
            pegelwart::test::Find<QPushButton>(Window(), "Button1")->click();
            pegelwart::test::Find<QPushButton>(Window(), "Button2")->click();
            QCOMPARE(none.seen, QStringList());
        }
        const QStringList lines = ListLines(Window());
        const QStringList results = Results(Window());
        QCOMPARE(lines.size(), 1);
        QVERIFY(results.first() != "0");
        const std::string amounts = TempWorkDir::ReadBytes(pegelwart::kMengeGesamtFile);
        TempWorkDir::WriteBytes(pegelwart::kGetrunkenFile, "viel\r\n");
        QList<QStringList> resultsAtErrors;
        const ModalScript::Step answer = [&](QWidget* box) {
            resultsAtErrors << Results(Window());
            Press("OK")(box);
        };
        ModalScript script({answer, answer, answer});

        for (QPushButton* button : {pegelwart::test::Find<QPushButton>(Window(), "Button3"),
                                    pegelwart::test::Find<QPushButton>(Window(), "Button2"),
                                    pegelwart::test::Find<QPushButton>(Window(), "Button1")}) {
            button->click();
            QCOMPARE(ListLines(Window()), lines);
        }

        const QString error = "www.quendrik.de Pegelwart: 'viel' ist kein gültiger Gleitkommawert.";
        QCOMPARE(script.seen, (QStringList{error, error, error}));
        QVERIFY(script.AllStepsTaken());
        const QStringList reset{"0", "0", "0", "0", "0", "hidden", "hidden"};
        QCOMPARE(resultsAtErrors, (QList<QStringList>{results, reset, reset}));
        QCOMPARE(TempWorkDir::ReadBytes(pegelwart::kMengeGesamtFile), amounts);
    }
};

QTEST_MAIN(WindowWiringTest)
#include "WindowWiringTest.moc"
