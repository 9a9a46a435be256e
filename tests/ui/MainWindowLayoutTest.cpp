/*
 * Checks the main window TForm1 against its fixed design: title and client area, each control's
 * parent and exact geometry, label sizing, captions, fonts and colours, the combo box items,
 * resizing, a screenshot, tab order, initial focus and the menu. Each test function, and each data
 * row, gets a freshly built MainWindowUnderTest from init() and loses it in cleanup(), so clicks
 * and focus changes in one row never carry into the next. Data-driven slots use the data tag as
 * the control's object name, and Control() resolves it anywhere in the window. The screenshot test
 * reads pixels at the places the geometry table asserts, so both tables have to change together.
 */
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "MainWindowFixture.h"
#include "ui/ChoiceComboBox.h"
#include "ui/PairRadioButton.h"

using pegelwart::TForm1;
using pegelwart::test::MainWindowUnderTest;

// The main window as it stands: places, texts, fonts, tab order, menu.
class MainWindowLayoutTest : public QObject {
    Q_OBJECT

private:
    // Owned fixture, rebuilt before every test function and data row and destroyed after it, so
    // the window always starts in its initial state.
    std::unique_ptr<MainWindowUnderTest> form_;
    // Recursive search over every descendant of the window; returns nullptr when no widget has
    // that object name, so callers check the result before using it.
    QWidget* Control(const QString& name) const { return form_->window.findChild<QWidget*>(name); }

private Q_SLOTS:
    // Runs once, before the first test function, for application-wide setup that every window in
    // this file shares.
    void initTestCase() { pegelwart::test::PrepareApplication(); }
    // QtTest calls init() before each data row as well, so rows that click or uncheck buttons do
    // not affect later rows.
    void init() { form_ = std::make_unique<MainWindowUnderTest>(); }
    void cleanup() { form_.reset(); }

    void titleAndClientArea();
    void controlPlaces_data();
    void controlPlaces();
    void labelsTakeTheWidthOfTheirText();
    void texts_data();
    void texts();
    void fonts_data();
    void fonts();
    void resultFieldsReadAsText();
    void comboBox3Items();
    void resizingMovesNoControl_data();
    void resizingMovesNoControl();
    void screenshotShowsControlsInPlace();
    void tabOrder_data();
    void tabOrder();
    void focusStartsOnTheCheckedMethodButton();
    void noDefaultButton();
    void menu_data();
    void menu();
    void menuOrder();
};

// The window must be shown before the menu bar has its real height. The client area is 505 x 481
// and starts directly below the bar, so the window height is 481 plus the bar height; a 22-pixel
// bar, for example, gives 503.
void MainWindowLayoutTest::titleAndClientArea() {
    QCOMPARE(form_->window.windowTitle(), QStringLiteral("www.quendrik.de  - Pegelwart"));
    QVERIFY(!form_->window.windowIcon().isNull());
    QVERIFY(pegelwart::test::ShowActive(form_->window));
    QCOMPARE(form_->window.centralWidget()->size(), QSize(505, 481));
    QCOMPARE(form_->window.centralWidget()->y(), form_->window.menuBar()->height());
    QCOMPARE(form_->window.size(), QSize(505, 481 + form_->window.menuBar()->height()));
}

// Places relative to the container: the client area, a panel or the group box.
void MainWindowLayoutTest::controlPlaces_data() {
    // The data tag is the control's object name; the columns hold the expected parent's object
    // name and the rect relative to that parent.
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");
    const QString client = QStringLiteral("ClientArea");
    struct Row {
        const char* name;
        const char* container;
        QRect geometry;
    };
    // Rects are compared in full and in the parent's coordinates. For example, RadioButton6 at x
    // 120 lies inside Panel1, which itself starts at x 16 of the client area, so the button is 136
    // pixels from the client edge.
    const Row rows[] = {
        {"Panel1", "ClientArea", {16, 40, 185, 25}},      {"RadioButton5", "Panel1", {0, 8, 145, 17}},
        {"RadioButton6", "Panel1", {120, 8, 65, 17}},     {"Image1", "ClientArea", {328, 7, 175, 57}},
        {"Edit2", "ClientArea", {88, 104, 49, 21}},       {"Edit3", "ClientArea", {88, 128, 49, 21}},
        {"Edit5", "ClientArea", {88, 152, 49, 21}},       {"Panel2", "ClientArea", {152, 104, 65, 33}},
        {"RadioButton3", "Panel2", {0, 0, 81, 17}},       {"RadioButton4", "Panel2", {0, 16, 73, 17}},
        {"ComboBox3", "ClientArea", {248, 104, 137, 21}}, {"Edit6", "ClientArea", {400, 104, 25, 21}},
        {"Edit7", "ClientArea", {440, 104, 25, 21}},      {"Edit8", "ClientArea", {400, 152, 25, 21}},
        {"Edit9", "ClientArea", {440, 152, 25, 21}},      {"ComboBox1", "ClientArea", {16, 216, 193, 24}},
        {"ComboBox2", "ClientArea", {216, 216, 65, 24}},  {"Button1", "ClientArea", {288, 216, 89, 25}},
        {"ListBox1", "ClientArea", {16, 248, 265, 81}},   {"Button3", "ClientArea", {288, 248, 89, 25}},
        {"Button2", "ClientArea", {288, 304, 89, 25}},    {"Edit11", "ClientArea", {184, 376, 33, 17}},
        {"Edit12", "ClientArea", {184, 392, 25, 17}},     {"Edit13", "ClientArea", {184, 408, 25, 17}},
        {"Edit1", "ClientArea", {184, 424, 17, 17}},      {"Edit16", "ClientArea", {184, 440, 17, 17}},
        {"GroupBox1", "ClientArea", {288, 400, 193, 55}}, {"Bevel3", "ClientArea", {0, 0, 505, 2}},
        {"Bevel1", "ClientArea", {8, 72, 489, 2}},        {"Bevel2", "ClientArea", {8, 184, 489, 2}},
        {"Bevel4", "ClientArea", {8, 340, 489, 2}},       {"Bevel5", "ClientArea", {16, 348, 473, 115}},
    };
    for (const Row& row : rows) QTest::newRow(row.name) << QString::fromLatin1(row.container) << row.geometry;

    // Labels: only the place is given; the size follows the text.
    const std::pair<const char*, QPoint> labels[] = {
        {"Label15", {16, 24}},   {"Label14", {16, 80}},   {"Label3", {16, 108}},  {"Label4", {16, 132}},
        {"Label5", {16, 156}},   {"Label6", {152, 80}},   {"Label7", {248, 80}},  {"Label8", {397, 80}},
        {"Label11", {431, 108}}, {"Label12", {469, 108}}, {"Label9", {397, 128}}, {"Label10", {431, 156}},
        {"Label13", {469, 156}}, {"Label1", {16, 192}},   {"Label2", {216, 192}}, {"Label16", {24, 357}},
        {"Label17", {29, 376}},  {"Label19", {29, 392}},  {"Label20", {29, 408}}, {"Label22", {29, 424}},
        {"Label18", {200, 424}}, {"Label21", {29, 440}},  {"Label28", {77, 440}}, {"Label23", {200, 440}},
    };
    // Labels get a null-size QRect, which isEmpty() reports as empty, so controlPlaces compares
    // only their top-left point. Their width is checked in labelsTakeTheWidthOfTheirText.
    for (const auto& [name, place] : labels) QTest::newRow(name) << client << QRect(place, QSize());
    // These two labels are children of GroupBox1, so their positions are measured from the box's
    // corner, not from the client area.
    QTest::newRow("Label24") << QStringLiteral("GroupBox1") << QRect(8, 21, 0, 0);
    QTest::newRow("Label25") << QStringLiteral("GroupBox1") << QRect(8, 36, 0, 0);
}

void MainWindowLayoutTest::controlPlaces() {
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    // The row name must match the object name exactly; a renamed control fails the null check
    // below.
    QWidget* control = Control(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget()->objectName(), container);
    // An empty expected rect marks a label row, so only the position is compared; any other row
    // has its whole geometry compared.
    if (geometry.isEmpty())
        QCOMPARE(control->pos(), geometry.topLeft());
    else
        QCOMPARE(control->geometry(), geometry);
}

void MainWindowLayoutTest::labelsTakeTheWidthOfTheirText() {
    // The anchored pattern matches every QLabel whose name starts with Label, including the two
    // inside the group box.
    const auto labels = form_->window.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label")));
    // This count ties the check to the place table: 24 client-area labels plus Label24 and Label25
    // make 26.
    QCOMPARE(labels.size(), 26);
    for (const QLabel* label : labels) {
        const QFontMetrics metrics(label->font());
        const int advance = metrics.horizontalAdvance(label->text());
        // The label may be up to two pixels wider than the text's advance. For example, a text 50
        // pixels wide allows a label width of 50 to 52.
        QVERIFY2(label->width() >= advance && label->width() <= advance + 2, qPrintable(label->objectName()));
        // The label's size must equal its own size hint, so any fixed width that differs from the
        // hint fails here.
        QCOMPARE(label->size(), label->sizeHint());
    }
}

void MainWindowLayoutTest::texts_data() {
    QTest::addColumn<QString>("text");
    const std::pair<const char*, const char*> rows[] = {
        {"Label15", "Algorithmus"},
        {"RadioButton5", "Watson (empfohlen)"},
        {"RadioButton6", "Widmark"},
        {"Label14", "Körpermaße"},
        {"Label3", "Größe in cm"},
        {"Label4", "Gewicht in kg"},
        {"Label5", "Alter"},
        {"Label6", "Geschlecht"},
        {"RadioButton3", "männlich"},
        {"RadioButton4", "weiblich"},
        {"Label7", "Mageninhalt"},
        {"Label8", "Trinkanfang"},
        {"Label11", ":"},
        {"Label12", "Uhr"},
        {"Label9", "Trinkende"},
        {"Label10", ":"},
        {"Label13", "Uhr"},
        {"Label1", "Getränk / Alkoholgehalt :"},
        {"Label2", "Menge:"},
        {"Button1", "hinzufügen"},
        {"Button3", "entfernen"},
        {"Button2", "berechnen"},
        {"Label16", "Resultate:"},
        {"Label17", "Promille :"},
        {"Label19", "Minimum :"},
        {"Label20", "Maximum :"},
        {"Label22", "Fahrtüchtig frühstens ab :"},
        {"Label18", "Uhr"},
        {"Label21", "Alkohol "},
        {"Label28", "abgebaut um :"},
        {"Label23", "Uhr"},
        {"GroupBox1", "Wichtige Information"},
        {"Label24", "Quendrik übernimmt keine "},
        {"Label25", "Garantie für die berechneten Werte !"},
        {"Edit2", ""},
        {"Edit7", ""},
    };
    // fromUtf8 is needed because the literals contain umlauts and ß; decoding them as Latin-1
    // would garble the comparison.
    for (const auto& [name, text] : rows) QTest::newRow(name) << QString::fromUtf8(text);
}

void MainWindowLayoutTest::texts() {
    QFETCH(QString, text);
    const QWidget* control = Control(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control != nullptr);
    // Stays empty for a widget of none of the four kinds, so such a row passes only when it
    // expects an empty text. The Edit2 and Edit7 rows check that those fields start blank.
    QString shown;
    if (auto* label = qobject_cast<const QLabel*>(control))
        shown = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(control))
        shown = button->text();
    else if (auto* box = qobject_cast<const QGroupBox*>(control))
        shown = box->title();
    else if (auto* edit = qobject_cast<const QLineEdit*>(control))
        shown = edit->text();
    QCOMPARE(shown, text);
}

void MainWindowLayoutTest::fonts_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("color");
    // The colour for unstyled controls is the default palette's WindowText rather than a fixed
    // value, so it follows the platform palette.
    const QColor navy(0, 0, 128), red(255, 0, 0), text = QPalette().color(QPalette::WindowText);
    // Headings are 10 pt bold navy.
    for (const char* heading :
         {"Label15", "Label14", "Label6", "Label7", "Label8", "Label9", "Label1", "Label2", "Label16"})
        QTest::newRow(heading) << 10 << true << navy;
    // The result rows and the drink-entry controls are 10 pt, regular weight, in the default text
    // colour.
    for (const char* large : {"Label19", "Label20", "Label22", "Label18", "Label21", "Label28", "Label23", "Edit12",
                              "Edit13", "Edit1", "Edit16", "ComboBox1", "ComboBox2", "ListBox1", "Button1", "Button3"})
        QTest::newRow(large) << 10 << false << text;
    // These three are 10 pt bold in the default colour: the Promille label, its value field and
    // the berechnen button.
    QTest::newRow("Label17") << 10 << true << text;
    QTest::newRow("Edit11") << 10 << true << text;
    QTest::newRow("Button2") << 10 << true << text;
    // The warning box is 8 pt red; only its title is bold, and its two text lines are regular.
    QTest::newRow("GroupBox1") << 8 << true << red;
    QTest::newRow("Label24") << 8 << false << red;
    QTest::newRow("Label25") << 8 << false << red;
    // The remaining input labels and fields are 8 pt regular in the default colour. Only one radio
    // button of each pair is listed here.
    for (const char* plain : {"Label3", "Label4", "Label5", "Label11", "Label12", "Label10", "Label13", "Edit2",
                              "Edit6", "Edit7", "ComboBox3", "RadioButton5", "RadioButton3"})
        QTest::newRow(plain) << 8 << false << text;
}

void MainWindowLayoutTest::fonts() {
    QFETCH(int, points);
    QFETCH(bool, bold);
    QFETCH(QColor, color);
    const QWidget* control = Control(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control != nullptr);
    // QFontInfo reports the family that was actually resolved. If Liberation Sans is not installed
    // and a substitute is used, this check fails even though the requested family name matches.
    QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(control->font().pointSize(), points);
    QCOMPARE(control->font().bold(), bold);
    // The colour is read from the WindowText role for every kind of control, including line edits
    // and combo boxes.
    QCOMPARE(control->palette().color(QPalette::WindowText), color);
}

void MainWindowLayoutTest::resultFieldsReadAsText() {
    // The five result fields have no frame, are not read-only, and use a Base colour equal to the
    // window background, so they look like plain text on the form.
    for (const char* name : {"Edit11", "Edit12", "Edit13", "Edit1", "Edit16"}) {
        auto* field = form_->window.findChild<QLineEdit*>(QLatin1String(name));
        QVERIFY2(!field->hasFrame(), name);
        QVERIFY2(!field->isReadOnly(), name);
        QCOMPARE(field->palette().color(QPalette::Base), form_->window.palette().color(QPalette::Window));
    }
}

void MainWindowLayoutTest::comboBox3Items() {
    const QStringList expected{QStringLiteral("leerer Magen"), QStringLiteral("kleine Mahlzeit"),
                               QStringLiteral("mittlere Mahlzeit"), QStringLiteral("normale Mahlzeit"),
                               QStringLiteral("grosse Mahlzeit")};
    QStringList items;
    // Items are collected in index order, so the comparison checks their order as well as their
    // text.
    for (int i = 0; i < pegelwart::test::Find<pegelwart::ChoiceComboBox>(form_->window, "ComboBox3")->count(); ++i)
        items << pegelwart::test::Find<pegelwart::ChoiceComboBox>(form_->window, "ComboBox3")->itemText(i);
    QCOMPARE(items, expected);
    // The combo box must be editable, so the user can type a value that is not one of the five
    // listed items.
    QVERIFY(pegelwart::test::Find<pegelwart::ChoiceComboBox>(form_->window, "ComboBox3")->isEditable());
}

// The window can be made larger and smaller than its design size; either
// way no control moves or changes its size.
void MainWindowLayoutTest::resizingMovesNoControl_data() {
    // The two sizes cover growing the window and shrinking it below its 505-pixel design width.
    QTest::addColumn<QSize>("size");
    QTest::newRow("larger") << QSize(800, 700);
    QTest::newRow("smaller than the design size") << QSize(300, 200);
}

void MainWindowLayoutTest::resizingMovesNoControl() {
    QFETCH(QSize, size);
    QVERIFY(pegelwart::test::ShowActive(form_->window));
    // findChildren is recursive, so controls nested in the panels and the group box are recorded
    // as well, each geometry taken relative to its own parent after the window is shown.
    const auto controls = form_->window.centralWidget()->findChildren<QWidget*>();
    QHash<QWidget*, QRect> before;
    for (QWidget* control : controls) before.insert(control, control->geometry());
    form_->window.resize(size);
    // Resizing a shown window is applied asynchronously by the window system, so QTRY_COMPARE
    // polls until the size takes effect.
    QTRY_COMPARE(form_->window.size(), size);
    // The central widget follows the window width, for example 300 in the smaller row, while the
    // controls inside it keep their design rects. At that width the right-hand controls lie
    // outside the visible area.
    QCOMPARE(form_->window.centralWidget()->width(), size.width());
    for (QWidget* control : controls) QCOMPARE(control->geometry(), before.value(control));
}

// The picture the user sees: client area 505 x 481, the logo at its place, the
// etched lines and the white input fields where the table puts them.
void MainWindowLayoutTest::screenshotShowsControlsInPlace() {
    QVERIFY(pegelwart::test::ShowActive(form_->window));
    // Converting to RGB32 makes pixel reads and the logo comparison independent of the grab's
    // native format.
    const QImage shot = form_->window.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // When PEGELWART_SCREENSHOT names a path, the whole window, including the menu bar, is saved
    // there for inspection. The assertions use only the client-area grab.
    if (const QByteArray path = qgetenv("PEGELWART_SCREENSHOT"); !path.isEmpty())
        form_->window.grab().save(QString::fromLocal8Bit(path));
    QCOMPARE(shot.size(), QSize(505, 481));

    const QImage logo = QImage(QStringLiteral(":/images/logo.png")).convertToFormat(QImage::Format_RGB32);
    // The logo must match the resource image pixel for pixel at Image1's place (328, 7).
    QCOMPARE(shot.copy(QRect(QPoint(328, 7), logo.size())), logo);

    const QRgb window = form_->window.palette().color(QPalette::Window).rgb();
    // Rows 72, 184 and 340 are the y positions of Bevel1, Bevel2 and Bevel4. At x 250 the etched
    // line must differ from the background, while three pixels above it, and at x 4 left of the
    // bevels' x 8, the background shows.
    for (int y : {72, 184, 340}) {
        QVERIFY2(shot.pixel(250, y) != window, qPrintable(QString::number(y)));
        QCOMPARE(shot.pixel(250, y - 3), window);
        QCOMPARE(shot.pixel(4, y), window);
    }
    const QRgb white = form_->window.palette().color(QPalette::Base).rgb();
    // The centre of each input field must show the Base colour, while its top-left corner, the
    // frame, must not. This separates a framed white field from a frameless one.
    for (const char* name : {"Edit2", "Edit3", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9"}) {
        const QRect field = Control(QLatin1String(name))->geometry();
        QCOMPARE(shot.pixel(field.center()), white);
        QVERIFY2(shot.pixel(field.topLeft()) != white, name);
    }
    // Result field Edit11 shows the window colour at its centre, which is the appearance
    // resultFieldsReadAsText sets up through the palette.
    QCOMPARE(shot.pixel(Control(QStringLiteral("Edit11"))->geometry().center()), window);
}

// Within a radio pair only the checked button is a tab stop.
void MainWindowLayoutTest::tabOrder_data() {
    // If widmark is set, RadioButton6 is clicked before the window is shown; if sexChecked is
    // false, RadioButton3 is unchecked through the calculation form, leaving that pair with no
    // checked button.
    QTest::addColumn<bool>("widmark");
    QTest::addColumn<bool>("sexChecked");
    QTest::addColumn<QStringList>("chain");
    const QStringList middle{"Edit2", "Edit3", "Edit5"};
    const QStringList rest{"ComboBox3", "Edit6",   "Edit7",    "Edit8",  "Edit9",  "ComboBox1", "ComboBox2", "Button1",
                           "Button3",   "Button2", "ListBox1", "Edit11", "Edit12", "Edit13",    "Edit16",    "Edit1"};
    // Each chain has one entry per Tab press. Only the checked button of each pair appears, and in
    // the empty-pair row the chain goes straight from Edit5 to ComboBox3.
    QTest::newRow("as started") << false << true
                                << QStringList{"RadioButton5"} + middle + QStringList{"RadioButton3"} + rest;
    QTest::newRow("Widmark chosen") << true << true
                                    << QStringList{"RadioButton6"} + middle + QStringList{"RadioButton3"} + rest;
    QTest::newRow("sex pair left empty") << false << false << QStringList{"RadioButton5"} + middle + rest;
}

void MainWindowLayoutTest::tabOrder() {
    QFETCH(bool, widmark);
    QFETCH(bool, sexChecked);
    QFETCH(QStringList, chain);
    TForm1& window = form_->window;
    if (widmark)
        QTest::mouseClick(pegelwart::test::Find<pegelwart::PairRadioButton>(window, "RadioButton6"), Qt::LeftButton);
    if (!sexChecked) form_->calculation.form.SetRadioChecked(pegelwart::RadioId::RadioButton3, false);
    QVERIFY(pegelwart::test::ShowActive(window));
    // Focus starts on Edit1, the last stop, so the first Tab must wrap round to the method radio
    // button; the order therefore has to close into a cycle.
    pegelwart::test::Find<pegelwart::ResultField>(window, "Edit1")->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (qsizetype i = 0; i < chain.size(); ++i) {
        // The key goes to whichever widget holds focus at that moment, as a real Tab press would,
        // and the name of the new focus widget is recorded after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << pegelwart::test::FocusName();
    }
    QCOMPARE(visited, chain);
}

void MainWindowLayoutTest::focusStartsOnTheCheckedMethodButton() {
    QVERIFY(pegelwart::test::ShowActive(form_->window));
    // QTRY polls because focus only settles once the shown window has become active.
    QTRY_COMPARE(pegelwart::test::FocusName(), QStringLiteral("RadioButton5"));
}

void MainWindowLayoutTest::noDefaultButton() {
    // Checks every QPushButton in the window, including those inside panels and the group box.
    for (const QPushButton* button : form_->window.findChildren<QPushButton*>()) QVERIFY(!button->isDefault());
}

void MainWindowLayoutTest::menu_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shownShortcut");
    // Shortcuts are compared as NativeText, which gives the locale's translated modifier name,
    // here Strg. An empty string means the action has no shortcut.
    QTest::newRow("New1") << "File1" << QStringLiteral("N&eu") << "Strg+N";
    QTest::newRow("Open1") << "File1" << QStringLiteral("Öff&nen") << "Strg+O";
    QTest::newRow("Save1") << "File1" << QStringLiteral("Sich&ern") << "Strg+S";
    QTest::newRow("Exit1") << "File1" << QStringLiteral("Exit") << "Strg+X";
    QTest::newRow("Verlauf1") << "Ansicht1" << QStringLiteral("&Verlauf…") << "Strg+G";
    QTest::newRow("Rueckrechnung1") << "Ansicht1" << QStringLiteral("&Rückrechnung…") << "Strg+R";
    QTest::newRow("Bedienung1") << "Help1" << QStringLiteral("Be&dienung (online)") << "";
    QTest::newRow("Hintergrund1") << "Help1" << QStringLiteral("&Infos (online)") << "";
    QTest::newRow("berPegelwart1") << "Help1" << QStringLiteral("Über P&egelwart") << "";
}

void MainWindowLayoutTest::menu() {
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QString, shownShortcut);
    auto* action = form_->window.findChild<QAction*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(action != nullptr);
    // associatedObjects lists the widgets the action was added to, so this proves the action sits
    // in the named menu.
    QVERIFY(action->associatedObjects().contains(form_->window.findChild<QMenu*>(menu)));
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut().toString(QKeySequence::NativeText), shownShortcut);
    QVERIFY(action->isEnabled());
    QVERIFY(!action->isCheckable());
}

void MainWindowLayoutTest::menuOrder() {
    // Maps actions to their object names, so separators, named N1 to N3, show up in their
    // positions within each menu.
    const auto names = [](const QList<QAction*>& actions) {
        QStringList result;
        for (const QAction* action : actions) result << action->objectName();
        return result;
    };
    QMenuBar* bar = form_->window.menuBar();
    QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));
    // Exactly three top-level menus; their captions, mnemonic markers included, are checked by
    // position.
    QCOMPARE(bar->actions().size(), 3);
    QCOMPARE(bar->actions().at(0)->text(), QStringLiteral("File"));
    QCOMPARE(bar->actions().at(1)->text(), QStringLiteral("&Ansicht"));
    QCOMPARE(bar->actions().at(2)->text(), QStringLiteral("Hilfe"));
    QCOMPARE(names(pegelwart::test::Find<QMenu>(form_->window, "Ansicht1")->actions()),
             (QStringList{"Verlauf1", "Rueckrechnung1"}));
    QCOMPARE(names(pegelwart::test::Find<QMenu>(form_->window, "File1")->actions()),
             (QStringList{"New1", "N1", "Open1", "Save1", "N2", "Exit1"}));
    QCOMPARE(names(pegelwart::test::Find<QMenu>(form_->window, "Help1")->actions()),
             (QStringList{"Bedienung1", "Hintergrund1", "N3", "berPegelwart1"}));
    // Each separator is looked up by name and must be a real separator action, not an empty entry.
    for (const QAction* separator :
         {pegelwart::test::Find<QAction>(form_->window, "N1"), pegelwart::test::Find<QAction>(form_->window, "N2"),
          pegelwart::test::Find<QAction>(form_->window, "N3")})
        QVERIFY(separator->isSeparator());
}

QTEST_MAIN(MainWindowLayoutTest)
#include "MainWindowLayoutTest.moc"
