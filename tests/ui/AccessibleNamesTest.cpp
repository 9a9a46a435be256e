/*
 * Checks the accessible name and description of the main window's controls, of the combo boxes'
 * edit fields, and of the hour field in both hour dialogs, as Qt's accessibility layer reports
 * them. Each data row names a control and gives its expected texts. For rows marked viaLabel, the
 * expected name is compared with that of the single related label instead. Each row builds its own
 * main window, so no row depends on another row's state.
 */
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "MainWindowFixture.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

using pegelwart::test::MainWindowUnderTest;

// What a screen reader is told about each control that a label only stands
// beside: read through Qt's accessibility interface, as AT-SPI reads it.
class AccessibleNamesTest : public QObject {
    Q_OBJECT

    static QString Accessible(QWidget* widget, QAccessible::Text text) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        // A widget without an accessible interface yields a marker text, so the comparison fails
        // with a readable value instead of dereferencing null.
        return face ? face->text(text) : QStringLiteral("<no interface>");
    }
    // The name of the label that a screen reader reads with the control.
    static QString LabelledBy(QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        if (!face) return QStringLiteral("<no interface>");
        const auto labels = face->relations(QAccessible::Label);
        // Anything other than exactly one label relation fails with its count, e.g. <0 labels>.
        if (labels.size() != 1) return QStringLiteral("<%1 labels>").arg(labels.size());
        return labels.front().first->text(QAccessible::Name);
    }

private Q_SLOTS:
    void initTestCase() { pegelwart::test::PrepareApplication(); }

    void mainWindow_data() {
        QTest::addColumn<bool>("viaLabel");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // Shared descriptions: every digits-only field carries the same text, and so do both hour
        // fields.
        const QString digitsOnly = QStringLiteral("Nur Ziffern");
        const QString hour = QStringLiteral("Stunde der Uhrzeit");
        // Qt names a combo box by its text on Linux; its label comes through
        // the label relation.
        struct Row {
            const char* control;
            QString name;
            QString description;
            // When true, the name is compared with the related label's name, not with the
            // control's own name.
            bool viaLabel = false;
        };
        const Row rows[] = {
            {"Edit2", QStringLiteral("Größe in cm"), digitsOnly},
            {"Edit3", QStringLiteral("Gewicht in kg"), digitsOnly},
            {"Edit5", QStringLiteral("Alter"), digitsOnly},
            {"ComboBox3", QStringLiteral("Mageninhalt"), {}, true},
            {"Edit6", QStringLiteral("Trinkanfang Stunde"), digitsOnly},
            {"Edit7", QStringLiteral("Trinkanfang Minute"), digitsOnly},
            {"Edit8", QStringLiteral("Trinkende Stunde"), digitsOnly},
            {"Edit9", QStringLiteral("Trinkende Minute"), digitsOnly},
            {"ComboBox1", QStringLiteral("Getränk / Alkoholgehalt :"),
             QStringLiteral("„hinzufügen“ nimmt das Getränk mit der Menge in die Liste auf"), true},
            {"ComboBox2", QStringLiteral("Menge:"), {}, true},
            {"ListBox1", QStringLiteral("Getrunkene Getränke"),
             QStringLiteral("„entfernen“ nimmt das ausgewählte Getränk aus der Liste")},
            {"Edit11", QStringLiteral("Promille"), {}},
            {"Edit12", QStringLiteral("Minimum"), {}},
            {"Edit13", QStringLiteral("Maximum"), {}},
            {"Edit1", QStringLiteral("Fahrtüchtig frühstens ab"), hour},
            {"Edit16", QStringLiteral("Alkohol abgebaut um"), hour},
            {"Image1", QStringLiteral("Logo www.quendrik.de"), QStringLiteral("Öffnet www.quendrik.de im Webbrowser")},
        };
        // The data tag is the control's object name, which mainWindow uses to find the control.
        for (const Row& row : rows) QTest::newRow(row.control) << row.viaLabel << row.name << row.description;
    }

    void mainWindow() {
        QFETCH(bool, viaLabel);
        QFETCH(QString, name);
        QFETCH(QString, description);
        // A fresh window for each data row; it is released when the row ends, including an early
        // return from a failed QCOMPARE.
        const auto form = std::make_unique<MainWindowUnderTest>();
        auto* control = form->window.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        // A renamed or missing control fails here instead of being dereferenced as null.
        QVERIFY(control);
        QCOMPARE(viaLabel ? LabelledBy(control) : Accessible(control, QAccessible::Name), name);
        // An empty expected description means the control must have none.
        QCOMPARE(Accessible(control, QAccessible::Description), description);
    }

    // A screen reader landing in a box's edit field reads the field, not the box.
    void comboEditFields_data() {
        QTest::addColumn<QString>("name");
        // The expected names lack the trailing colon that the labels of ComboBox1 and ComboBox2
        // carry.
        QTest::newRow("ComboBox1") << QStringLiteral("Getränk / Alkoholgehalt");
        QTest::newRow("ComboBox2") << QStringLiteral("Menge");
        QTest::newRow("ComboBox3") << QStringLiteral("Mageninhalt");
    }

    void comboEditFields() {
        QFETCH(QString, name);
        const auto form = std::make_unique<MainWindowUnderTest>();
        auto* combo = form->window.findChild<QComboBox*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(combo);
        // The combo boxes must be editable, otherwise there is no line edit to name.
        QVERIFY(combo->lineEdit());
        QCOMPARE(Accessible(combo->lineEdit(), QAccessible::Name), name);
    }

    // The name comes from the prompt beside the field.
    void hourDialogs_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Form2") << QStringLiteral("Uhrzeit Trinkbeginn Std.");
        QTest::newRow("Form3") << QStringLiteral("Uhrzeit Trinkende Std.");
    }

    void hourDialogs() {
        QFETCH(QString, name);
        pegelwart::test::FakeUserDialogs dialogs;
        const pegelwart::FormatSettings format;
        // Both dialogs are held through their HourDialog base so that one check covers either; the
        // data tag picks which one is built.
        std::unique_ptr<pegelwart::HourDialog> dialog;
        if (QTest::currentDataTag() == QLatin1String("Form2"))
            dialog = std::make_unique<pegelwart::TForm2>(dialogs, format);
        else
            dialog = std::make_unique<pegelwart::TForm3>(dialogs, format);
        QCOMPARE(Accessible(dialog->Edit1, QAccessible::Name), name);
        // Both dialogs give their field the same description.
        QCOMPARE(Accessible(dialog->Edit1, QAccessible::Description), QStringLiteral("Stunde von 0 bis 24"));
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
