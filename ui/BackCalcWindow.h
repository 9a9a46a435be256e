#pragma once

#include <QDate>
#include <QWidget>
#include <memory>
#include <optional>

#include "backcalc/BackCalcCase.h"
#include "calc/CalculationResult.h"
#include "platform/FormatSettings.h"
#include "platform/UserDialogs.h"
#include "ui/NextDocumentFolder.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace pegelwart {

class BackCalcChartView;
class DocumentFileDialog;

// "Rückrechnung – Pegelwart": from a measured blood sample back to the time
// of an event, beside the main window and not modal. The inputs on the left
// (the measured value, the sample's, the event's and the end of drinking's
// date and time, the end "unbekannt" by default); every change is worked
// out at once: a message for each input that cannot be read, else both
// values with their rules written out, the notes, the check against the
// calculation of the main window (it follows every result handed to it) and
// the chart. "Drucken…" (Ctrl+P) and "Als PDF sichern…" (Ctrl+S) give the
// one-page report. Escape and Ctrl+W close it. It keeps nothing between runs.
class BackCalcWindow : public QWidget {
    Q_OBJECT
public:
    // The date fields start at `today`.
    BackCalcWindow(UserDialogs& dialogs, const FormatSettings& format, const QDate& today, QWidget* parent = nullptr);
    ~BackCalcWindow() override;

    // Shows the window, the first time beside its parent, or brings it to
    // the front when it is open.
    void Open();
    // The folder (bytes) the next "Als PDF sichern…" starts in, and the one
    // that stands in for it when the dialog cannot name it.
    void SetPdfFolder(const std::string& folder, const std::string& standIn);
    // The calculation the measured value is checked against.
    void ShowResult(const CalculationResult& result);
    void PrintClick();
    void SavePdfClick();

    // What the window shows, while every input can be read.
    const std::optional<BackCalcCase>& Shown() const { return case_; }

    // Inputs.
    QLineEdit* MeasuredEdit;
    QDateEdit* SampleDate;
    QLineEdit* SampleTime;
    QDateEdit* EventDate;
    QLineEdit* EventTime;
    QCheckBox* EndUnknown;
    QDateEdit* EndDate;
    QLineEdit* EndTime;
    QLabel* Messages;

    // Results: the value (named for screen readers, described with its
    // limits and working), the working and the rule written out.
    QLabel* MinimumValue;
    QLabel* MinimumDetails;
    QLabel* MinimumRule;
    QLabel* MaximumValue;
    QLabel* MaximumDetails;
    QLabel* MaximumRule;
    QLabel* Notes;
    QLabel* Check;

    BackCalcChartView* Chart;
    QLabel* EmptyHint;
    QLabel* Notice;
    QPushButton* PrintButton;
    QPushButton* PdfButton;

private:
    void CreateInputFields(const QDate& today);
    QWidget* CreateInputs();
    QWidget* CreateResult(const char* question, QLabel*& value, QLabel*& details, QLabel*& rule);
    QWidget* CreateNotesAndCheck();
    void CreateChartAndButtons();
    QWidget* Columns(QWidget* inputs, QWidget* minimum, QWidget* maximum, QWidget* checkBox);
    void LayOut(QWidget* content);
    void SetTabOrder();
    void ConnectInputs();
    void Recalculate();
    void ShowCase();

    UserDialogs& dialogs_;
    const FormatSettings& format_;
    NextDocumentFolder pdfFolder_;
    std::unique_ptr<DocumentFileDialog> pdfDialog_;
    QStackedWidget* chartPages_ = nullptr;
    CalculationResult calculation_;
    std::optional<BackCalcCase> case_;
    bool placed_ = false;
};

}  // namespace pegelwart
