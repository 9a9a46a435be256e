#include "ui/VerlaufWindow.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "calc/VerlaufTexts.h"
#include "platform/RunCommand.h"
#include "ui/DocumentFileDialog.h"
#include "ui/VerlaufChart.h"
#include "ui/VerlaufPrint.h"
#include "ui/VerlaufReport.h"

namespace pegelwart {

namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

VerlaufWindow::VerlaufWindow(UserDialogs& dialogs, const FormatSettings& format, QWidget* parent)
    : QWidget(parent, Qt::Window),
      Chart(new VerlaufChart(format, this)),
      EmptyHint(new QLabel(QString::fromUtf8(kKeineBerechnung), this)),
      PrintButton(MakeButton(this, "PrintButton", QStringLiteral("Drucken…"))),
      PdfButton(MakeButton(this, "PdfButton", QStringLiteral("Als PDF sichern…"))),
      dialogs_(dialogs),
      format_(format),
      pdfDialog_(std::make_unique<DocumentFileDialog>(DocumentFileDialog::Mode::Save, this, kPdfFileKind)),
      pages_(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("Verlauf"));
    setWindowTitle(QString::fromUtf8(kVerlaufTitel));
    setAttribute(Qt::WA_DeleteOnClose, false);

    EmptyHint->setObjectName(QStringLiteral("EmptyHint"));
    EmptyHint->setWordWrap(true);
    EmptyHint->setAlignment(Qt::AlignCenter);
    // Keyboard users and screen readers reach the hint by Tab.
    EmptyHint->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    EmptyHint->setFocusPolicy(Qt::StrongFocus);
    pages_->addWidget(EmptyHint);
    pages_->addWidget(Chart);

    PrintButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PrintButton);
    buttons->addWidget(PdfButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);
    resize(720, 480);

    connect(PrintButton, &QPushButton::clicked, this, &VerlaufWindow::PrintClick);
    connect(PdfButton, &QPushButton::clicked, this, &VerlaufWindow::SavePdfClick);
    ShowResult(CalculationResult{});
}

VerlaufWindow::~VerlaufWindow() = default;

void VerlaufWindow::Open() {
    show();
    raise();
    activateWindow();
}

void VerlaufWindow::ShowResult(const CalculationResult& result) {
    result_ = result;
    if (result_.stands) Chart->SetResult(result_);
    pages_->setCurrentWidget(result_.stands ? static_cast<QWidget*>(Chart) : EmptyHint);
    PrintButton->setEnabled(result_.stands);
    PdfButton->setEnabled(result_.stands);
}

void VerlaufWindow::PrintClick() {
    if (!result_.stands) return;
    RunCommand(dialogs_, [this] { PrintReport(this, result_, format_); });
}

void VerlaufWindow::SavePdfClick() {
    if (!result_.stands) return;
    RunCommand(dialogs_, [this] {
        if (pdfDialog_->Execute())
            SaveReportPdf(pdfDialog_->FileName(), result_, format_, QDateTime::currentDateTime());
    });
}

}  // namespace pegelwart
