#pragma once

#include <QWidget>
#include <memory>

#include "calc/CalculationResult.h"
#include "document/DocumentDialog.h"
#include "platform/FormatSettings.h"
#include "platform/UserDialogs.h"
#include "ui/NextDocumentFolder.h"

class QLabel;
class QPushButton;
class QStackedWidget;

namespace pegelwart {

class DocumentFileDialog;
class VerlaufChart;

// "Verlauf – Pegelwart": the curve of the last calculation beside the main
// window, not modal, following every result it is handed. Without a
// standing result it shows why instead of the chart, and printing and
// saving as PDF are disabled. Below the chart stands the maker's notice, as
// on the report. Escape and Ctrl+W close it. It keeps nothing between runs.
class VerlaufWindow : public QWidget {
    Q_OBJECT
public:
    VerlaufWindow(UserDialogs& dialogs, const FormatSettings& format, QWidget* parent = nullptr);
    ~VerlaufWindow() override;

    // Shows the window, the first time beside its parent, or brings it to
    // the front when it is open.
    void Open();
    // The folder (bytes) the next "Als PDF sichern…" starts in, and the one
    // that stands in for it when the dialog cannot name it.
    void SetPdfFolder(const std::string& folder, const std::string& standIn);

    void ShowResult(const CalculationResult& result);
    // "Drucken…" (Ctrl+P) and "Als PDF sichern…".
    void PrintClick();
    void SavePdfClick();

    VerlaufChart* Chart;
    QLabel* EmptyHint;
    QLabel* Notice;
    QPushButton* PrintButton;
    QPushButton* PdfButton;

private:
    void SetUpPages();
    void AddShortcuts();
    void LayOut();

    UserDialogs& dialogs_;
    const FormatSettings& format_;
    NextDocumentFolder pdfFolder_;
    std::unique_ptr<DocumentFileDialog> pdfDialog_;
    QStackedWidget* pages_;
    CalculationResult result_;
    bool placed_ = false;
};

}  // namespace pegelwart
