/*
 * A top-level window that shows, in a stacked widget, either a hint or the chart of a result, with
 * the maker's notice and the print and PDF buttons below. ShowResult switches the page and enables
 * both buttons according to whether the result stands. The click handlers check it again and run
 * printing or PDF saving through RunCommand. Open places the window beside its parent on the first
 * call only, and the PDF dialog starts in pdfFolder_, which SetPdfFolder sets.
 */
#include "ui/VerlaufWindow.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "platform/RunCommand.h"
#include "ui/DocumentFileDialog.h"
#include "ui/ScreenPlacement.h"
#include "ui/VerlaufChart.h"
#include "ui/VerlaufPrint.h"
#include "ui/VerlaufReport.h"
#include "verlauf/VerlaufTexts.h"

namespace pegelwart {

namespace {

// Large enough for any screen, small enough that a chart of this size is
// painted at once (the largest window a system allows takes gigabytes).
constexpr QSize kLargest(3840, 2400);
const QColor kNoticeRed(0xa0, 0x00, 0x00);

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QLabel* MakeNotice(QWidget* parent) {
    // Both texts are HTML-escaped because the label renders the surrounding bold markup as rich
    // text.
    auto* notice = new QLabel(
        QStringLiteral("<b>%1</b><br>%2")
            .arg(QString::fromUtf8(kMakersNotice).toHtmlEscaped(), QString::fromUtf8(kOnlyEstimates).toHtmlEscaped()),
        parent);
    notice->setObjectName(QStringLiteral("Notice"));
    notice->setWordWrap(true);
    QPalette palette = notice->palette();
    palette.setColor(QPalette::WindowText, kNoticeRed);
    notice->setPalette(palette);
    return notice;
}

}  // namespace

VerlaufWindow::VerlaufWindow(UserDialogs& dialogs, const FormatSettings& format, QWidget* parent)
    : QWidget(parent, Qt::Window),
      Chart(new VerlaufChart(format, this)),
      EmptyHint(new QLabel(this)),
      Notice(MakeNotice(this)),
      PrintButton(MakeButton(this, "PrintButton", QString::fromUtf8(kPrintButtonText))),
      PdfButton(MakeButton(this, "PdfButton", QString::fromUtf8(kPdfButtonText))),
      dialogs_(dialogs),
      format_(format),
      pdfDialog_(std::make_unique<DocumentFileDialog>(DocumentFileDialog::Mode::Save, this, kPdfFileKind, &pdfFolder_)),
      pages_(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("Verlauf"));
    setWindowTitle(QString::fromUtf8(kVerlaufTitle));
    // Closing only hides the window, so the next Open shows the same object with its current
    // result.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMaximumSize(kLargest);

    SetUpPages();
    AddShortcuts();
    LayOut();
    connect(PrintButton, &QPushButton::clicked, this, &VerlaufWindow::PrintClick);
    connect(PdfButton, &QPushButton::clicked, this, &VerlaufWindow::SavePdfClick);
    // Page and buttons are set from a default result before any real result arrives.
    ShowResult(CalculationResult{});
}

// The hint while no result stands, else the chart.
void VerlaufWindow::SetUpPages() {
    EmptyHint->setObjectName(QStringLiteral("EmptyHint"));
    EmptyHint->setWordWrap(true);
    EmptyHint->setAlignment(Qt::AlignCenter);
    // Keyboard users and screen readers reach the hint by Tab.
    EmptyHint->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    EmptyHint->setFocusPolicy(Qt::StrongFocus);
    // Hint first, chart second; ShowResult chooses the page by widget, not by index.
    pages_->addWidget(EmptyHint);
    pages_->addWidget(Chart);
}

void VerlaufWindow::AddShortcuts() {
    PrintButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // The shortcuts are children of the window, so they act while the window is active and are
    // deleted with it.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
}

void VerlaufWindow::LayOut() {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PrintButton);
    buttons->addWidget(PdfButton);
    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives the page all spare height; the notice and the buttons keep only what they
    // need.
    layout->addWidget(pages_, 1);
    layout->addWidget(Notice);
    layout->addLayout(buttons);
    resize(760, 640);
}

VerlaufWindow::~VerlaufWindow() = default;

void VerlaufWindow::Open() {
    // Placed only once, so a window the user has moved stays put on later calls. The least size is
    // the layout's minimum hint, raised to any explicit minimum.
    if (!placed_) PlaceBesideParent(*this, minimumSizeHint().expandedTo(minimumSize()));
    placed_ = true;
    show();
    // raise and activateWindow bring an already open window to the front.
    raise();
    activateWindow();
}

void VerlaufWindow::SetPdfFolder(const std::string& folder, const std::string& standIn) {
    pdfFolder_.Set(folder, standIn);
}

void VerlaufWindow::ShowResult(const CalculationResult& result) {
    result_ = result;
    if (result_.stands)
        Chart->SetResult(result_);
    else
        EmptyHint->setText(QString::fromStdString(NoResultHint(result_.whyNone)));
    // The cast gives both branches of ?: the common type QWidget*.
    pages_->setCurrentWidget(result_.stands ? static_cast<QWidget*>(Chart) : EmptyHint);
    PrintButton->setEnabled(result_.stands);
    PdfButton->setEnabled(result_.stands);
}

void VerlaufWindow::PrintClick() {
    // The buttons are disabled without a result, but these handlers are public and check it
    // themselves.
    if (!result_.stands) return;
    RunCommand(dialogs_, [this] { PrintReport(this, result_, format_); });
}

void VerlaufWindow::SavePdfClick() {
    if (!result_.stands) return;
    RunCommand(dialogs_, [this] {
        // One timestamp serves both the proposed file name and the report's time line, so the two
        // agree.
        const QDateTime now = QDateTime::currentDateTime();
        pdfDialog_->Propose(ProposedPdfName("Pegelwart-Bericht", now));
        // Nothing is written when the dialog is cancelled.
        if (pdfDialog_->Execute()) SaveReportPdf(pdfDialog_->FileName(), result_, format_, now);
    });
}

}  // namespace pegelwart
