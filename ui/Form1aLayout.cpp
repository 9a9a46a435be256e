/*
 * Builds every widget of the main window at fixed pixel places in a 505 x 481 client area, with no
 * layout, and gives each the object name of its form control. CreateLayout runs the steps in
 * order: menu, bevels, the bands from top to bottom, the two file dialogs sharing documentFolder_,
 * and then tab order, screen-reader names and centring. Each later step reads widgets that the
 * earlier steps made. Input and result fields are kept in edits_ under their EditId, and that map
 * is how the binding and the accessibility code find them. Small helpers in the unnamed namespace
 * set name, geometry, font and colour for each kind of widget.
 */
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <utility>

#include "ui/ApplicationLook.h"
#include "ui/ChoiceComboBox.h"
#include "ui/ClickableImage.h"
#include "ui/DigitsLineEdit.h"
#include "ui/DocumentFileDialog.h"
#include "ui/FixedLineHeightDelegate.h"
#include "ui/Form1a.h"
#include "form/FormTexts.h"
#include "platform/Identity.h"
#include "ui/PairRadioButton.h"
#include "ui/ResultField.h"
#include "ui/ResourcePixmap.h"
#include "ui/ScreenPlacement.h"

namespace pegelwart {

namespace {

// This is the design size of the area under the menu bar; the bevels and every place below are
// measured within it.
constexpr QSize kClientSize(505, 481);
// Navy is used for headings and red for the notice box.
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);

// WindowText colours a label's text and Text colours the text of input-type widgets; setting both
// lets one call serve either kind.
void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

template <class Widget>
Widget* Placed(Widget* widget, const char* name, const QRect& geometry) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// Labels take the width of their text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint place, const QFont& font) {
    // The font is set before adjustSize because the label's width is measured from its text in
    // that font. A bold 10-point heading therefore comes out wider than the same text in 8 points.
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->move(place);
    label->adjustSize();
    return label;
}

// Headings are bold 10 point in navy.
QLabel* MakeHeading(QWidget* parent, const char* name, const QString& text, QPoint place) {
    QLabel* heading = MakeLabel(parent, name, text, place, ClassicFont(10, true));
    SetTextColor(heading, kNavy);
    return heading;
}

}  // namespace

// Typing admits digits only; pasted and program-written text stays as it is.
void TForm1::PlaceInputField(QWidget* client, EditId edit, const QRect& geometry, int typedLimit) {
    // typedLimit is 3 for height, weight and age, 2 for the hour fields and 0 for the minute
    // fields.
    auto* field = Placed(new DigitsLineEdit(client), EditName(edit), geometry);
    field->SetTypedLimit(typedLimit);
    field->SetDigitsOnly(true);
    // The field is kept under its id so that Edit(edit) finds it; Edit uses at(), which throws for
    // an id that was never placed.
    edits_[edit] = field;
}

// Result fields read as text: no border, on the window's own colour.
// The per mille fields show their whole number when hovered.
void TForm1::PlaceResultField(QWidget* client, EditId edit, const QRect& geometry, bool bold, bool wholeTextTip) {
    // wholeTextTip is true only for Edit11, Edit12 and Edit13.
    auto* field = Placed(new ResultField(client, wholeTextTip), EditName(edit), geometry);
    field->setFrame(false);
    field->setFont(ClassicFont(10, bold));
    QPalette palette = field->palette();
    // Base, the field's background, takes the Window colour, so the field looks like part of the
    // window.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
    edits_[edit] = field;
}

namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                        bool bold = false) {
    auto* button = Placed(new QPushButton(text, parent), name, geometry);
    button->setFont(ClassicFont(10, bold));
    // Enter presses a focused button, as any push button; outside a dialog
    // this makes no button the window's default.
    button->setAutoDefault(true);
    return button;
}

QFrame* MakeBevel(QWidget* parent, const char* name, const QRect& geometry, QFrame::Shape shape) {
    auto* bevel = Placed(new QFrame(parent), name, geometry);
    bevel->setFrameShape(shape);
    bevel->setFrameShadow(QFrame::Sunken);
    // lower() puts the bevel beneath its siblings, which keeps, for example, the Bevel5 box behind
    // the result labels and fields it surrounds.
    bevel->lower();
    return bevel;
}

// The client area starts at its design size but sets no minimum, so the
// window can be made smaller as well as larger; its controls, placed without
// a layout, keep their places either way.
class ClientArea : public QWidget {
public:
    using QWidget::QWidget;
    // CenterOnScreen reads this through resize(sizeHint()), which gives the window this size plus
    // the menu bar.
    QSize sizeHint() const override { return kClientSize; }
};

QWidget* MakePanel(QWidget* parent, const char* name, const QRect& geometry) {
    // A bare widget that holds one radio pair, so the buttons of each pair share a parent of their
    // own.
    return Placed(new QWidget(parent), name, geometry);
}

PairRadioButton* MakeRadio(QWidget* panel, const char* name, const QString& text, const QRect& geometry, bool checked) {
    auto* radio = Placed(new PairRadioButton(text, panel), name, geometry);
    // Gives each pair its start state: RadioButton5 and RadioButton3 start checked.
    radio->SetChecked(checked);
    return radio;
}

QAction* MakeAction(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {}) {
    // An empty default shortcut leaves the action without one, as for the help entries.
    auto* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

// A label's text as the name of its control: "Promille :" names "Promille".
QString NameFrom(const QString& labelText) {
    // Trailing colons and spaces are removed in any mix: "Getränk / Alkoholgehalt :" gives
    // "Getränk / Alkoholgehalt", and "Menge:" gives "Menge".
    QString name = labelText;
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QLatin1Char(' '))) name.chop(1);
    return name;
}

void SetAccessibleText(QWidget* widget, const QString& name, const QString& description = {}) {
    // An omitted description is set to empty.
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

QAction* MakeSeparator(QMenu* menu, const char* name) {
    QAction* separator = menu->addSeparator();
    // Separators are named too, N1 to N3, to match the menu members that hold them.
    separator->setObjectName(QLatin1String(name));
    return separator;
}

}  // namespace

void TForm1::CreateLayout() {
    // This object name and the ones set below name each widget, so findChild can locate it by
    // name.
    setObjectName(QStringLiteral("Form1"));
    // The title is the maker domain and the product name joined by two spaces, a dash and a space.
    setWindowTitle(QString::fromUtf8(kMakerDomain) + QStringLiteral("  - ") + QString::fromUtf8(kProductName));
    QIcon icon;
    // Three sizes of one picture go into a single icon, so each place that shows it can use the
    // size that fits best.
    for (const char* picture : {":/images/cocktail.png", ":/images/cocktail-32.png", ":/images/cocktail-48.png"})
        icon.addPixmap(ResourcePixmap(QString::fromLatin1(picture)));
    setWindowIcon(icon);
    // The 8-point font set on the window is inherited by every child that sets no font of its own.
    setFont(ClassicFont(8));

    auto* client = new ClientArea(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    // The client area is sized before the bands are placed on it; setCentralWidget then puts it
    // below the menu bar.
    client->resize(kClientSize);
    setCentralWidget(client);

    CreateMenu();
    // Bevels are made before the bands and lowered, so every later control draws above them.
    CreateBevels(client);
    CreateMethodBand(client);
    CreateBodyBand(client);
    CreateTimeBand(client);
    CreateDrinkBand(client);
    CreateResultBand(client);
    // Both dialogs get the address of documentFolder_, the folder that SetDocumentFolder and
    // SetDocumentsFolder set.
    OpenDialog1 = new DocumentFileDialog(DocumentFileDialog::Mode::Open, this, kDocumentFileKind, &documentFolder_);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    SaveDialog1 = new DocumentFileDialog(DocumentFileDialog::Mode::Save, this, kDocumentFileKind, &documentFolder_);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    // These three steps need every widget and every edits_ entry made above, and the centring
    // needs the final size including the menu bar.
    SetTabOrder();
    NameForScreenReaders();
    CenterOnScreen();
}

void TForm1::CreateMenu() {
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));

    File1 = menuBar()->addMenu(QStringLiteral("File"));
    File1->setObjectName(QStringLiteral("File1"));
    // In captions the & marks the underlined mnemonic letter, so "N&eu" is reached with E in the
    // open menu.
    New1 = MakeAction(File1, "New1", QStringLiteral("N&eu"), QKeySequence(Qt::CTRL | Qt::Key_N));
    N1 = MakeSeparator(File1, "N1");
    Open1 = MakeAction(File1, "Open1", QStringLiteral("Öff&nen"), QKeySequence(Qt::CTRL | Qt::Key_O));
    Save1 = MakeAction(File1, "Save1", QStringLiteral("Sich&ern"), QKeySequence(Qt::CTRL | Qt::Key_S));
    N2 = MakeSeparator(File1, "N2");
    Exit1 = MakeAction(File1, "Exit1", QStringLiteral("Exit"), QKeySequence(Qt::CTRL | Qt::Key_X));

    Ansicht1 = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    Ansicht1->setObjectName(QStringLiteral("Ansicht1"));
    // Ctrl+G opens the Verlauf and Ctrl+R opens the Rückrechnung.
    Verlauf1 = MakeAction(Ansicht1, "Verlauf1", QStringLiteral("&Verlauf…"), QKeySequence(Qt::CTRL | Qt::Key_G));
    Rueckrechnung1 =
        MakeAction(Ansicht1, "Rueckrechnung1", QStringLiteral("&Rückrechnung…"), QKeySequence(Qt::CTRL | Qt::Key_R));

    Help1 = menuBar()->addMenu(QStringLiteral("Hilfe"));
    Help1->setObjectName(QStringLiteral("Help1"));
    // The help entries have no shortcuts.
    Bedienung1 = MakeAction(Help1, "Bedienung1", QStringLiteral("Be&dienung (online)"));
    Hintergrund1 = MakeAction(Help1, "Hintergrund1", QStringLiteral("&Infos (online)"));
    N3 = MakeSeparator(Help1, "N3");
    berPegelwart1 = MakeAction(Help1, "berPegelwart1", QStringLiteral("Über P&egelwart"));
}

void TForm1::CreateBevels(QWidget* client) {
    // Bevel3 runs the full width at the top of the client area, just under the menu bar. The rules
    // at y 72, 184 and 340 separate the method, body and time, drink and result bands. Bevel5
    // boxes the results from y 348 to 463.
    Bevel3 = MakeBevel(client, "Bevel3", {0, 0, kClientSize.width(), 2}, QFrame::HLine);
    Bevel1 = MakeBevel(client, "Bevel1", {8, 72, 489, 2}, QFrame::HLine);
    Bevel2 = MakeBevel(client, "Bevel2", {8, 184, 489, 2}, QFrame::HLine);
    Bevel4 = MakeBevel(client, "Bevel4", {8, 340, 489, 2}, QFrame::HLine);
    Bevel5 = MakeBevel(client, "Bevel5", {16, 348, 473, 115}, QFrame::Box);
}

void TForm1::CreateMethodBand(QWidget* client) {
    Label15 = MakeHeading(client, "Label15", QString::fromUtf8(kMethodHeading), {16, 24});
    // Panel1 holds the method pair at x 16, y 40; the buttons' places are relative to the panel.
    Panel1 = MakePanel(client, "Panel1", {16, 40, 185, 25});
    RadioButton5 = MakeRadio(Panel1, "RadioButton5", QStringLiteral("Watson (empfohlen)"), {0, 8, 145, 17}, true);
    RadioButton6 = MakeRadio(Panel1, "RadioButton6", QString::fromUtf8(kWidmark), {120, 8, 65, 17}, false);
    // The logo sits top right at its own size, and a click on it runs Image1Click.
    Image1 = new ClickableImage(QStringLiteral(":/images/logo.png"), client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(328, 7);
}

void TForm1::CreateBodyBand(QWidget* client) {
    const QFont font = ClassicFont(8);
    Label14 = MakeHeading(client, "Label14", QStringLiteral("Körpermaße"), {16, 80});
    Label3 = MakeLabel(client, "Label3", QStringLiteral("Größe in cm"), {16, 108}, font);
    // Each input field sits at x 88 beside its label; the labels sit 4 pixels lower than their
    // fields.
    PlaceInputField(client, EditId::Edit2, {88, 104, 49, 21}, 3);
    Label4 = MakeLabel(client, "Label4", QStringLiteral("Gewicht in kg"), {16, 132}, font);
    PlaceInputField(client, EditId::Edit3, {88, 128, 49, 21}, 3);
    Label5 = MakeLabel(client, "Label5", QString::fromUtf8(kAgeLabel), {16, 156}, font);
    PlaceInputField(client, EditId::Edit5, {88, 152, 49, 21}, 3);

    Label6 = MakeHeading(client, "Label6", QStringLiteral("Geschlecht"), {152, 80});
    // Panel2 keeps the sex pair apart from the method pair in Panel1.
    Panel2 = MakePanel(client, "Panel2", {152, 104, 65, 33});
    RadioButton3 = MakeRadio(Panel2, "RadioButton3", QString::fromUtf8(kMale), {0, 0, 81, 17}, true);
    RadioButton4 = MakeRadio(Panel2, "RadioButton4", QString::fromUtf8(kFemale), {0, 16, 73, 17}, false);

    Label7 = MakeHeading(client, "Label7", QString::fromUtf8(kStomachHeading), {248, 80});
    ComboBox3 = Placed(new ChoiceComboBox(client), "ComboBox3", {248, 104, 137, 21});
    // The stomach choices are added in the order kStomachChoices gives them.
    for (const char* choice : kStomachChoices) ComboBox3->addItem(QString::fromUtf8(choice));
}

void TForm1::CreateTimeBand(QWidget* client) {
    const QFont font = ClassicFont(8);
    Label8 = MakeHeading(client, "Label8", QString::fromUtf8(kDrinkingStart), {397, 80});
    // The hour field, the ":" label, the minute field and the clock label run left to right on one
    // line; the end time repeats the row 48 pixels lower.
    PlaceInputField(client, EditId::Edit6, {400, 104, 25, 21}, 2);
    Label11 = MakeLabel(client, "Label11", QStringLiteral(":"), {431, 108}, font);
    PlaceInputField(client, EditId::Edit7, {440, 104, 25, 21}, 0);
    Label12 = MakeLabel(client, "Label12", QString::fromUtf8(kClockLabel), {469, 108}, font);
    Label9 = MakeHeading(client, "Label9", QString::fromUtf8(kDrinkingEnd), {397, 128});
    PlaceInputField(client, EditId::Edit8, {400, 152, 25, 21}, 2);
    Label10 = MakeLabel(client, "Label10", QStringLiteral(":"), {431, 156}, font);
    PlaceInputField(client, EditId::Edit9, {440, 152, 25, 21}, 0);
    Label13 = MakeLabel(client, "Label13", QString::fromUtf8(kClockLabel), {469, 156}, font);
}

void TForm1::CreateDrinkBand(QWidget* client) {
    const QFont font = ClassicFont(10);
    Label1 = MakeHeading(client, "Label1", QStringLiteral("Getränk / Alkoholgehalt :"), {16, 192});
    ComboBox1 = Placed(new ChoiceComboBox(client), "ComboBox1", {16, 216, 193, 24});
    ComboBox1->setFont(font);
    Label2 = MakeHeading(client, "Label2", QStringLiteral("Menge:"), {216, 192});
    ComboBox2 = Placed(new ChoiceComboBox(client), "ComboBox2", {216, 216, 65, 24});
    ComboBox2->setFont(font);
    Button1 = MakeButton(client, "Button1", QStringLiteral("hinzufügen"), {288, 216, 89, 25});

    // ListBox1 lies below the drink choices, to the left of the buttons.
    ListBox1 = Placed(new QListWidget(client), "ListBox1", {16, 248, 265, 81});
    ListBox1->setFont(font);
    // Single selection lets SelectedRow take the first selected item as the only one.
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Uniform sizes let the view use one line's size for all lines. With the delegate each line is
    // 16 pixels high, so the 81-pixel box shows about five lines.
    ListBox1->setUniformItemSizes(true);
    ListBox1->setItemDelegate(new FixedLineHeightDelegate(16, ListBox1));

    Button3 = MakeButton(client, "Button3", QStringLiteral("entfernen"), {288, 248, 89, 25});
    // Button2 is bold and sits apart at y 304, level with the list's bottom edge.
    Button2 = MakeButton(client, "Button2", QStringLiteral("berechnen"), {288, 304, 89, 25}, true);
}

void TForm1::CreateResultBand(QWidget* client) {
    const QFont font = ClassicFont(10);
    Label16 = MakeHeading(client, "Label16", QStringLiteral("Resultate:"), {24, 357});
    Label17 = MakeLabel(client, "Label17", QStringLiteral("Promille :"), {29, 376}, ClassicFont(10, true));
    // Result fields start at x 184. The per mille field is bold, and, like minimum and maximum, it
    // shows its whole text on hover.
    PlaceResultField(client, EditId::Edit11, {184, 376, 33, 17}, true, true);
    Label19 = MakeLabel(client, "Label19", QStringLiteral("Minimum :"), {29, 392}, font);
    PlaceResultField(client, EditId::Edit12, {184, 392, 25, 17}, false, true);
    Label20 = MakeLabel(client, "Label20", QStringLiteral("Maximum :"), {29, 408}, font);
    PlaceResultField(client, EditId::Edit13, {184, 408, 25, 17}, false, true);
    Label22 = MakeLabel(client, "Label22", QStringLiteral("Fahrtüchtig frühstens ab :"), {29, 424}, font);
    PlaceResultField(client, EditId::Edit1, {184, 424, 17, 17});
    // Label18 and Label23 follow the two hour fields, and Show hides or shows them from
    // form.labelsVisible.
    Label18 = MakeLabel(client, "Label18", QString::fromUtf8(kClockLabel), {200, 424}, font);
    Label21 = MakeLabel(client, "Label21", QStringLiteral("Alkohol "), {29, 440}, font);
    // Label21 and Label28 together read "Alkohol abgebaut um :", and NameForScreenReaders joins
    // them again to name Edit16.
    Label28 = MakeLabel(client, "Label28", QStringLiteral("abgebaut um :"), {77, 440}, font);
    PlaceResultField(client, EditId::Edit16, {184, 440, 17, 17});
    Label23 = MakeLabel(client, "Label23", QString::fromUtf8(kClockLabel), {200, 440}, font);

    // GroupBox1 is bold 8 point in red. Its labels set 8 point to stay regular, and their places
    // are relative to the box.
    GroupBox1 = Placed(new QGroupBox(QStringLiteral("Wichtige Information"), client), "GroupBox1", {288, 400, 193, 55});
    GroupBox1->setFont(ClassicFont(8, true));
    SetTextColor(GroupBox1, kRed);
    // The notice splits at byte kMakersNoticeBreak: Label24 takes the bytes before it and Label25
    // takes the rest from that point on.
    Label24 =
        MakeLabel(GroupBox1, "Label24", QString::fromUtf8(kMakersNotice, kMakersNoticeBreak), {8, 21}, ClassicFont(8));
    Label25 =
        MakeLabel(GroupBox1, "Label25", QString::fromUtf8(kMakersNotice + kMakersNoticeBreak), {8, 36}, ClassicFont(8));
}

// A screen reader names a control by its accessible name; the labels beside
// the fields are separate widgets, and the time fields share one heading.
void TForm1::NameForScreenReaders() {
    // Each input field is named by its label's text, for example "Größe in cm" for Edit2, and is
    // described as digits only.
    const QString digitsOnly = QStringLiteral("Nur Ziffern");
    SetAccessibleText(Edit(EditId::Edit2), NameFrom(Label3->text()), digitsOnly);
    SetAccessibleText(Edit(EditId::Edit3), NameFrom(Label4->text()), digitsOnly);
    SetAccessibleText(Edit(EditId::Edit5), NameFrom(Label5->text()), digitsOnly);
    const QString hourPart = QStringLiteral(" Stunde");
    const QString minutePart = QStringLiteral(" Minute");
    // The time fields share the start and end headings, so " Stunde" and " Minute" tell the hour
    // field from the minute field of each.
    SetAccessibleText(Edit(EditId::Edit6), NameFrom(Label8->text()) + hourPart, digitsOnly);
    SetAccessibleText(Edit(EditId::Edit7), NameFrom(Label8->text()) + minutePart, digitsOnly);
    SetAccessibleText(Edit(EditId::Edit8), NameFrom(Label9->text()) + hourPart, digitsOnly);
    SetAccessibleText(Edit(EditId::Edit9), NameFrom(Label9->text()) + minutePart, digitsOnly);

    // On Linux Qt gives a combo box its text as the name and tells its label
    // through the label's buddy; the accessible name serves other systems.
    // The edit field inside has no name of its own, and a screen reader
    // landing in it would read nothing.
    const std::pair<QLabel*, ChoiceComboBox*> labelledCombos[] = {
        {Label7, ComboBox3}, {Label1, ComboBox1}, {Label2, ComboBox2}};
    for (const auto& [label, combo] : labelledCombos) {
        // The buddy link also lets the label's mnemonic move the focus to the combo, if its text
        // has one.
        label->setBuddy(combo);
        combo->setAccessibleName(NameFrom(label->text()));
        combo->lineEdit()->setAccessibleName(NameFrom(label->text()));
    }
    ComboBox1->setAccessibleDescription(
        QStringLiteral("„hinzufügen“ nimmt das Getränk mit der Menge in die Liste auf"));
    SetAccessibleText(ListBox1, QStringLiteral("Getrunkene Getränke"),
                      QStringLiteral("„entfernen“ nimmt das ausgewählte Getränk aus der Liste"));

    const QString hour = QStringLiteral("Stunde der Uhrzeit");
    // Result fields get names only, except the two hour fields, which are described as the hour of
    // a clock time.
    SetAccessibleText(Edit(EditId::Edit11), NameFrom(Label17->text()));
    SetAccessibleText(Edit(EditId::Edit12), NameFrom(Label19->text()));
    SetAccessibleText(Edit(EditId::Edit13), NameFrom(Label20->text()));
    SetAccessibleText(Edit(EditId::Edit1), NameFrom(Label22->text()), hour);
    // Label21 plus Label28 is "Alkohol abgebaut um :", which becomes the name "Alkohol abgebaut
    // um".
    SetAccessibleText(Edit(EditId::Edit16), NameFrom(Label21->text() + Label28->text()), hour);

    const QString domain = QString::fromUtf8(kMakerDomain);
    // The logo is described by what a click on it does.
    SetAccessibleText(Image1, QStringLiteral("Logo ") + domain,
                      QStringLiteral("Öffnet ") + domain + QStringLiteral(" im Webbrowser"));
}

// Within a radio pair only the checked button is a tab stop (PairRadioButton).
void TForm1::SetTabOrder() {
    // The chain runs through the method pair, the measures, the sex pair, the stomach choice, the
    // start and end times, the drink choices and buttons, the list, and then the result fields.
    QWidget* const chain[] = {RadioButton6,
                              RadioButton5,
                              Edit(EditId::Edit2),
                              Edit(EditId::Edit3),
                              Edit(EditId::Edit5),
                              RadioButton3,
                              RadioButton4,
                              ComboBox3,
                              Edit(EditId::Edit6),
                              Edit(EditId::Edit7),
                              Edit(EditId::Edit8),
                              Edit(EditId::Edit9),
                              ComboBox1,
                              ComboBox2,
                              Button1,
                              Button3,
                              Button2,
                              ListBox1,
                              Edit(EditId::Edit11),
                              Edit(EditId::Edit12),
                              Edit(EditId::Edit13),
                              Edit(EditId::Edit16),
                              Edit(EditId::Edit1)};
    // Each call makes chain[i] follow chain[i-1], so the 23 widgets take 22 calls.
    for (std::size_t i = 1; i < std::size(chain); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// The size must be final before centring, else the default 640 x 480 is
// centred. adjustSize() would cap it at two thirds of a small screen.
void TForm1::CenterOnScreen() {
    // A QMainWindow's sizeHint includes the menu bar above ClientArea's 505 x 481.
    resize(sizeHint());
    // availableGeometry leaves out areas the system reserves, such as a task bar.
    setGeometry(CentredOnScreen(size(), screen()->availableGeometry()));
}

}  // namespace pegelwart
