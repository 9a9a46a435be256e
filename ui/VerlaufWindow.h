#pragma once

#include <QWidget>
#include <memory>

#include "calc/CalculationResult.h"
#include "document/DocumentDialog.h"
#include "platform/FormatSettings.h"
#include "platform/UserDialogs.h"

class QLabel;
class QPushButton;
class QStackedWidget;

namespace pegelwart {

class VerlaufChart;

// "Verlauf – Pegelwart": the curve of the last calculation beside the main
// window, not modal, following every result it is handed. Without a
// standing result it shows a hint instead of the chart, and printing and
// saving as PDF are disabled. It keeps nothing between runs.
class VerlaufWindow : public QWidget {
    Q_OBJECT
public:
    VerlaufWindow(UserDialogs& dialogs, const FormatSettings& format, QWidget* parent = nullptr);
    ~VerlaufWindow() override;

    // Shows the window, or brings it to the front when it is open.
    void Open();

    void ShowResult(const CalculationResult& result);
    // "Drucken…" (Ctrl+P) and "Als PDF sichern…".
    void PrintClick();
    void SavePdfClick();

    VerlaufChart* Chart;
    QLabel* EmptyHint;
    QPushButton* PrintButton;
    QPushButton* PdfButton;

private:
    UserDialogs& dialogs_;
    const FormatSettings& format_;
    std::unique_ptr<DocumentDialog> pdfDialog_;
    QStackedWidget* pages_;
    CalculationResult result_;
};

}  // namespace pegelwart
