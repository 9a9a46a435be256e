/*
 * A window for one back-calculation: the user enters the measured value, the times of sample and
 * event and, if known, the end of drinking, and every edit recalculates the case and shows both
 * values, their notes, the comparison with the stated drinks and the chart, and enables printing
 * and the PDF. The constructor first creates the fields and boxes, whose member pointers the
 * layout, the tab order and the connections then use. Each input signal calls Recalculate, which
 * reads all inputs, gathers a message for each one that fails and builds case_ only when there is
 * none; ShowCase then fills every label from case_, or from calculation_ when there is no case.
 * calculation_, set from outside through ShowResult, is the other input to CaseFor besides the
 * fields.
 */
#include "ui/BackCalcWindow.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "backcalc/BackCalcTexts.h"
#include "form/FormTexts.h"
#include "platform/RunCommand.h"
#include "ui/BackCalcChartView.h"
#include "ui/BackCalcReport.h"
#include "ui/DocumentFileDialog.h"
#include "ui/ScreenPlacement.h"
#include "ui/VerlaufReport.h"
#include "verlauf/VerlaufTexts.h"

namespace pegelwart {

namespace {

// Large enough for any screen, small enough that the chart is painted at once.
constexpr QSize kLargest(3840, 2400);
// One width for the input box, the notes and the check box, so the left column keeps a single
// width.
constexpr int kInputWidth = 330;
const QColor kNoticeRed(0xa0, 0x00, 0x00);
const QColor kRuleGrey(0x40, 0x40, 0x40);

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Sets the accessible name only when one is given, and returns the same pointer so that a widget
// can be created and named in one expression.
template <class Widget>
Widget* Named(Widget* widget, const char* name, const QString& accessibleName = {}) {
    widget->setObjectName(QString::fromLatin1(name));
    if (!accessibleName.isEmpty()) widget->setAccessibleName(accessibleName);
    return widget;
}

// Plain text, so the case's texts are never read as markup; the default invalid colour leaves the
// palette as it is.
QLabel* WrappedLabel(QWidget* parent, const char* name, const QColor& colour = QColor()) {
    auto* label = Named(new QLabel(parent), name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    return label;
}

// Reached by Tab and read by screen readers.
void Readable(QLabel* label) {
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::StrongFocus);
}

// Tab leaves the field, as it leaves every other; the arrow keys and the
// typed separators move between day, month and year.
class DateEdit : public QDateEdit {
public:
    DateEdit(const QDate& date, QWidget* parent) : QDateEdit(date, parent) {}

protected:
    // Calls QWidget's version directly, passing over QDateEdit's own, which would use Tab to move
    // between the sections.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

QDateEdit* DateField(QWidget* parent, const char* name, const QString& accessibleName, const QDate& today) {
    auto* field = Named(new DateEdit(today, parent), name, accessibleName);
    field->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    field->setCalendarPopup(true);
    // The earliest date is the same day from which LocalTime counts, so the day count it makes is
    // never negative.
    field->setMinimumDate(QDate(1970, 1, 1));
    return field;
}

// Free text, read into a minute of the day by ReadClock in ReadMoment.
QLineEdit* TimeField(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* field = Named(new QLineEdit(parent), name, accessibleName);
    field->setPlaceholderText(QStringLiteral("hh:mm"));
    field->setMaximumWidth(70);
    return field;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
    return Named(new QPushButton(text, parent), name);
}

// Both texts are escaped before they go into the rich text, so characters such as "<" in them are
// shown and not taken as markup; the first is set bold, with the second on a new line.
QLabel* MakeNotice(QWidget* parent) {
    auto* notice = new QLabel(
        QStringLiteral("<b>%1</b><br>%2")
            .arg(QString::fromUtf8(kMakersNotice).toHtmlEscaped(), QString::fromUtf8(kNoExpertOpinion).toHtmlEscaped()),
        parent);
    notice->setObjectName(QStringLiteral("Notice"));
    notice->setWordWrap(true);
    QPalette palette = notice->palette();
    palette.setColor(QPalette::WindowText, kNoticeRed);
    notice->setPalette(palette);
    return notice;
}

// The local clock's offset from UTC, as the system's time zone gives it.
int LocalOffset(std::int64_t utcMinute) { return QDateTime::fromSecsSinceEpoch(utcMinute * 60).offsetFromUtc() / 60; }

// A date and a time of the local clock; a time that the clock skipped (put
// forward to summer time) does not exist.
std::optional<WallTime> LocalTime(const QDate& date, int minuteOfDay, const QString& what, QStringList& messages) {
    // 150 minutes gives 2:30.
    const QTime time(minuteOfDay / 60, minuteOfDay % 60);
    const QDateTime local(date, time);
    // A time in the gap either makes an invalid QDateTime or comes back moved to another time, so
    // comparing the time and the date with what was asked for catches both.
    if (!local.isValid() || local.time() != time || local.date() != date) {
        messages << QStringLiteral("%1: %2 Uhr gibt es am %3 nicht, die Uhr wurde auf Sommerzeit vorgestellt.")
                        .arg(what, time.toString(QStringLiteral("H:mm")), date.toString(QStringLiteral("dd.MM.yyyy")));
        return std::nullopt;
    }
    // Minutes since 1970-01-01 on the local clock, with the offset in force at that moment: 2
    // January 1970 at 1:00 gives 1 × 1440 + 60 = 1500.
    return WallTime{QDate(1970, 1, 1).daysTo(date) * 24 * 60 + minuteOfDay, local.offsetFromUtc() / 60};
}

std::optional<WallTime> ReadMoment(const QDateEdit* date, const QLineEdit* time, const char* what, const QString& name,
                                   QStringList& messages) {
    // Either a minute of the day or a message naming `what`; a message is passed on and no moment
    // is made.
    const ClockReading clock = ReadClock(time->text().toStdString(), what);
    if (!clock.minuteOfDay) {
        messages << Text(clock.message);
        return std::nullopt;
    }
    return LocalTime(date->date(), *clock.minuteOfDay, name, messages);
}

}  // namespace

BackCalcWindow::BackCalcWindow(UserDialogs& dialogs, const FormatSettings& format, const QDate& today, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs), format_(format) {
    setObjectName(QStringLiteral("Rueckrechnung"));
    setWindowTitle(QString::fromUtf8(kBackCalcTitle));
    // Closing only hides the window, so its inputs and its position remain for the next Open.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMaximumSize(kLargest);

    // The fields come first because CreateInputs lays them out; CreateResult fills MinimumValue,
    // MaximumValue and their labels through its reference parameters, and Columns needs Notes and
    // chartPages_, which the two calls after it create.
    CreateInputFields(today);
    QWidget* inputs = CreateInputs();
    QWidget* minimum = CreateResult(kMinimumHeading, MinimumValue, MinimumDetails, MinimumRule);
    QWidget* maximum = CreateResult(kMaximumHeading, MaximumValue, MaximumDetails, MaximumRule);
    QWidget* checkBox = CreateNotesAndCheck();
    CreateChartAndButtons();
    LayOut(Columns(inputs, minimum, maximum, checkBox));

    SetTabOrder();
    ConnectInputs();
    connect(PrintButton, &QPushButton::clicked, this, &BackCalcWindow::PrintClick);
    connect(PdfButton, &QPushButton::clicked, this, &BackCalcWindow::SavePdfClick);
    // The first Recalculate finds a calculation saying there is none yet, and fills every label
    // for the empty inputs.
    calculation_ = NoResult(NoResultReason::NotYetCalculated);
    Recalculate();
}

void BackCalcWindow::CreateInputFields(const QDate& today) {
    MeasuredEdit = Named(new QLineEdit(this), "MeasuredEdit", QStringLiteral("Messwert der Blutprobe in Promille"));
    SampleDate = DateField(this, "SampleDate", QStringLiteral("Datum der Blutentnahme"), today);
    SampleTime = TimeField(this, "SampleTime", QStringLiteral("Uhrzeit der Blutentnahme"));
    EventDate = DateField(this, "EventDate", QStringLiteral("Datum der Tat"), today);
    EventTime = TimeField(this, "EventTime", QStringLiteral("Uhrzeit der Tat"));
    EndUnknown = Named(new QCheckBox(QStringLiteral("Trinkende &unbekannt"), this), "EndUnknown");
    // Checked at the start, so the first Recalculate disables the fields of the end of drinking.
    EndUnknown->setChecked(true);
    EndDate = DateField(this, "EndDate", QStringLiteral("Datum des Trinkendes"), today);
    EndTime = TimeField(this, "EndTime", QStringLiteral("Uhrzeit des Trinkendes"));
    Messages = WrappedLabel(this, "Messages", kNoticeRed);
    Messages->setAccessibleName(QStringLiteral("Hinweise zur Eingabe"));
    Readable(Messages);
}

QWidget* BackCalcWindow::CreateNotesAndCheck() {
    Notes = WrappedLabel(this, "Notes");
    Notes->setAccessibleName(QStringLiteral("Hinweise zur Rückrechnung"));
    Readable(Notes);
    Notes->setFixedWidth(kInputWidth);
    auto* checkBox = Named(new QGroupBox(QStringLiteral("Vergleich mit den angegebenen Getränken"), this), "CheckBox");
    checkBox->setFixedWidth(kInputWidth);
    Check = WrappedLabel(checkBox, "Check");
    Check->setAccessibleName(QString::fromUtf8(kDrinksCheckHeading));
    Readable(Check);
    (new QVBoxLayout(checkBox))->addWidget(Check);
    return checkBox;
}

void BackCalcWindow::CreateChartAndButtons() {
    Chart = new BackCalcChartView(this);
    // Shown in place of the chart whenever there is no case.
    EmptyHint = WrappedLabel(this, "EmptyHint");
    EmptyHint->setAlignment(Qt::AlignCenter);
    EmptyHint->setText(
        QStringLiteral("Die Grafik erscheint, sobald der Messwert und die Uhrzeiten gültig eingegeben sind."));
    Readable(EmptyHint);
    // ShowCase switches between the hint and the chart; only one of them is shown at a time.
    chartPages_ = new QStackedWidget(this);
    chartPages_->addWidget(EmptyHint);
    chartPages_->addWidget(Chart);
    Notice = MakeNotice(this);
    PrintButton = MakeButton(this, "PrintButton", QString::fromUtf8(kPrintButtonText));
    PdfButton = MakeButton(this, "PdfButton", QString::fromUtf8(kPdfButtonText));
    // The shortcuts act through the buttons, so they are without effect while ShowCase keeps the
    // buttons disabled.
    PrintButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    PdfButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // Both close the window, which, not being deleted on close, is only hidden.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
}

// The inputs, notes and check on the left, the two values over the chart on
// the right.
QWidget* BackCalcWindow::Columns(QWidget* inputs, QWidget* minimum, QWidget* maximum, QWidget* checkBox) {
    auto* left = new QVBoxLayout;
    left->addWidget(inputs);
    left->addWidget(Notes);
    left->addWidget(checkBox);
    // The stretch keeps the boxes at the top of the left column.
    left->addStretch();
    auto* results = new QHBoxLayout;
    results->addWidget(minimum, 1);
    results->addWidget(maximum, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(results);
    // The chart takes all the height the values leave, and the right column all the width the left
    // one leaves.
    right->addWidget(chartPages_, 1);
    // Made without a parent; the scroll area takes it in LayOut.
    auto* content = new QWidget;
    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addLayout(left);
    columns->addLayout(right, 1);
    return content;
}

// On a screen too small for all of it, the window scrolls rather than
// squeezing the chart or the texts; the notice and the buttons stay.
void BackCalcWindow::LayOut(QWidget* content) {
    auto* scroll = Named(new QScrollArea(this), "Scroll");
    scroll->setFrameShape(QFrame::NoFrame);
    // The content grows with the visible area, and scroll bars appear only when the window is
    // smaller than the content's minimum size.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Notice, 1);
    buttons->addWidget(PrintButton, 0, Qt::AlignBottom);
    buttons->addWidget(PdfButton, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    // The window may be made smaller than the content, which then scrolls inside it.
    setMinimumSize(640, 480);
    resize(1000, 720);
}

void BackCalcWindow::SetTabOrder() {
    // Both Chart and EmptyHint are listed because either may be the one shown; the labels are in
    // the order because Readable makes them take focus.
    QWidget* const order[] = {MeasuredEdit, SampleDate, SampleTime, EventDate,    EventTime,    EndUnknown,
                              EndDate,      EndTime,    Messages,   MinimumValue, MaximumValue, Notes,
                              Check,        Chart,      EmptyHint,  PrintButton,  PdfButton};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

BackCalcWindow::~BackCalcWindow() = default;

QWidget* BackCalcWindow::CreateInputs() {
    auto* box = Named(new QGroupBox(QStringLiteral("Blutprobe und Tat"), this), "InputBox");
    box->setFixedWidth(kInputWidth);
    // Date, "um", time and the clock label on one row, pushed to the left by the stretch.
    const auto row = [box](QWidget* date, QWidget* time) {
        auto* pair = new QHBoxLayout;
        pair->addWidget(date);
        pair->addWidget(new QLabel(QStringLiteral("um"), box));
        pair->addWidget(time);
        pair->addWidget(new QLabel(QString::fromUtf8(kClockLabel), box));
        pair->addStretch();
        return pair;
    };
    auto* form = new QFormLayout(box);
    // The caption's buddy takes the focus when the caption's marked letter is typed with Alt, as
    // Alt+M for "&Messwert:".
    const auto label = [box](const QString& text, QWidget* buddy) {
        auto* caption = new QLabel(text, box);
        caption->setBuddy(buddy);
        return caption;
    };
    auto* measured = new QHBoxLayout;
    MeasuredEdit->setMaximumWidth(70);
    measured->addWidget(MeasuredEdit);
    measured->addWidget(new QLabel(QStringLiteral("‰"), box));
    measured->addStretch();
    form->addRow(label(QStringLiteral("&Messwert:"), MeasuredEdit), measured);
    form->addRow(label(QStringLiteral("&Blutentnahme:"), SampleDate), row(SampleDate, SampleTime));
    form->addRow(label(QStringLiteral("&Tat:"), EventDate), row(EventDate, EventTime));
    form->addRow(label(QStringLiteral("Trink&ende:"), EndDate), row(EndDate, EndTime));
    form->addRow(QString(), EndUnknown);
    // Spans the whole width of the form.
    form->addRow(Messages);
    return box;
}

QWidget* BackCalcWindow::CreateResult(const char* question, QLabel*& value, QLabel*& details, QLabel*& rule) {
    // The text is compared, not the pointer: only the minimum's heading builds the minimum's box,
    // and any other question builds the maximum's.
    const bool minimum = question == std::string_view(kMinimumHeading);
    auto* box = Named(new QGroupBox(QString::fromUtf8(question), this), minimum ? "MinimumBox" : "MaximumBox");
    value = WrappedLabel(box, minimum ? "MinimumValue" : "MaximumValue");
    // Inside the box named with the question.
    value->setAccessibleName(QString::fromUtf8(minimum ? kMinimumName : kMaximumName));
    QFont big = value->font();
    // 1.6 times the label's font size, in bold.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    value->setFont(big);
    Readable(value);
    details = WrappedLabel(box, minimum ? "MinimumDetails" : "MaximumDetails");
    rule = WrappedLabel(box, minimum ? "MinimumRule" : "MaximumRule", kRuleGrey);
    // Set once here from format_, not by ShowCase.
    rule->setText(QString::fromUtf8(kRulePrefix) + Text(minimum ? MinimumRuleText(format_) : MaximumRuleText(format_)));
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(value);
    layout->addWidget(details);
    layout->addWidget(rule);
    layout->addStretch();
    return box;
}

void BackCalcWindow::ConnectInputs() {
    // Each change of text, even while a time is still being typed, recalculates, so the messages
    // follow the typing.
    for (QLineEdit* field : {MeasuredEdit, SampleTime, EventTime, EndTime})
        connect(field, &QLineEdit::textChanged, this, &BackCalcWindow::Recalculate);
    for (QDateEdit* field : {SampleDate, EventDate, EndDate})
        connect(field, &QDateEdit::dateChanged, this, &BackCalcWindow::Recalculate);
    connect(EndUnknown, &QCheckBox::toggled, this, &BackCalcWindow::Recalculate);
}

void BackCalcWindow::Open() {
    // Only the first Open places the window and puts the focus into the measured value; later ones
    // show it where and as large as it was left.
    if (!placed_) {
        // The size it opens at shows a case whole; it is made smaller only
        // where the screen itself is smaller, and then scrolls.
        PlaceBesideParent(*this, size().expandedTo(minimumSize()));
        MeasuredEdit->setFocus();
    }
    placed_ = true;
    show();
    raise();
    activateWindow();
}

// The dialog created in SavePdfClick keeps a pointer to pdfFolder_, so a folder set later is still
// the one it uses.
void BackCalcWindow::SetPdfFolder(const std::string& folder, const std::string& standIn) {
    pdfFolder_.Set(folder, standIn);
}

void BackCalcWindow::ShowResult(const CalculationResult& result) {
    // A new calculation of the drinks changes the comparison and the case, so the fields are read
    // again with it.
    calculation_ = result;
    Recalculate();
}

void BackCalcWindow::Recalculate() {
    // The fields of the end of drinking take input only while the end is known.
    EndDate->setEnabled(!EndUnknown->isChecked());
    EndTime->setEnabled(!EndUnknown->isChecked());
    QStringList messages;
    const MeasuredReading measured = ReadMeasured(MeasuredEdit->text().toStdString(), format_);
    if (!measured.hundredths) messages << Text(measured.message);
    // Every field is read even after one has failed, so all messages are shown together.
    const std::optional<WallTime> sample =
        ReadMoment(SampleDate, SampleTime, "die Uhrzeit der Blutentnahme", QString::fromUtf8(kSampleName), messages);
    const std::optional<WallTime> event =
        ReadMoment(EventDate, EventTime, "die Uhrzeit der Tat", QString::fromUtf8(kEventName), messages);
    std::optional<WallTime> end;
    const bool endKnown = !EndUnknown->isChecked();
    if (endKnown)
        end = ReadMoment(EndDate, EndTime, "die Uhrzeit des Trinkendes", QString::fromUtf8(kDrinkingEnd), messages);
    Messages->setText(messages.join(QLatin1Char('\n')));
    Messages->setVisible(!messages.isEmpty());
    // An empty list means each read succeeded, so the measured value, the sample and the event all
    // hold values here; the end holds one only when it is known.
    if (messages.isEmpty())
        case_ = CaseFor(BackCalcInput{*measured.hundredths, *sample, *event, endKnown ? end : std::nullopt},
                        calculation_, format_, LocalOffset);
    else
        case_.reset();
    ShowCase();
}

void BackCalcWindow::ShowCase() {
    // Each box says its value and how it came about, or why there is none.
    const auto show = [this](QLabel* value, QLabel* details, const ValueTexts* texts) {
        // Without a case, both boxes show the text for not calculated.
        value->setText(Text(texts != nullptr ? texts->value : kNotCalculated));
        const bool given = texts != nullptr && !texts->limits.empty();
        const QString why = case_ ? Text(case_->texts.stop) : QString();
        // The limits, the working and what was counted when there are limits, or else the reason
        // why there are no values, which may be empty and then hides the details.
        details->setText(given ? Text(texts->limits + "\nRechnung: " + texts->working + "\n" + texts->counted) : why);
        details->setVisible(!details->text().isEmpty());
        // The same texts, joined with full stops, for screen readers; without a case the
        // description says the inputs are incomplete.
        value->setAccessibleDescription(
            given   ? Text(texts->limits + ". Rechnung: " + texts->working + ". " + texts->counted)
            : case_ ? why
                    : QStringLiteral("Kein Wert: Die Eingaben sind nicht vollständig."));
    };
    show(MinimumValue, MinimumDetails, case_ ? &case_->texts.minimum : nullptr);
    show(MaximumValue, MaximumDetails, case_ ? &case_->texts.maximum : nullptr);
    QStringList notes;
    if (case_)
        for (const std::string& note : case_->texts.notes) notes << Text(note);
    Notes->setText(notes.join(QLatin1Char('\n')));
    Notes->setVisible(!notes.isEmpty());
    QStringList check;
    if (case_)
        for (const std::string& line : case_->checkTexts) check << Text(line);
    else
        check << Text(calculation_.stands ? "Der Vergleich erscheint, sobald die Eingaben gültig sind."
                                          : NoDrinksCheckText(calculation_.whyNone));
    Check->setText(check.join(QLatin1Char('\n')));
    // Without a case the chart keeps its old data, but the hint is the page shown.
    if (case_) Chart->SetChart(case_->chart, Text(case_->description));
    chartPages_->setCurrentWidget(case_ ? static_cast<QWidget*>(Chart) : EmptyHint);
    // Enabled only with a case, as PrintClick and SavePdfClick also check.
    PrintButton->setEnabled(case_.has_value());
    PdfButton->setEnabled(case_.has_value());
}

void BackCalcWindow::PrintClick() {
    if (!case_) return;
    RunCommand(dialogs_, [this] { PrintBackCalcReport(this, *case_, format_); });
}

void BackCalcWindow::SavePdfClick() {
    if (!case_) return;
    RunCommand(dialogs_, [this] {
        // Made at the first save and kept for later ones.
        if (!pdfDialog_)
            pdfDialog_ =
                std::make_unique<DocumentFileDialog>(DocumentFileDialog::Mode::Save, this, kPdfFileKind, &pdfFolder_);
        // The same moment names the proposed file and is printed on the report.
        const QDateTime now = QDateTime::currentDateTime();
        pdfDialog_->Propose(ProposedPdfName("Pegelwart-Rueckrechnung", now));
        // The report is written only when the dialog is accepted, to the name chosen in it.
        if (pdfDialog_->Execute()) SaveBackCalcReportPdf(pdfDialog_->FileName(), *case_, format_, now);
    });
}

}  // namespace pegelwart
