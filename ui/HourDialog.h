#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

#include "calc/HourQuestion.h"
#include "platform/FormatSettings.h"
#include "platform/UserDialogs.h"
#include "ui/FixedDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace pegelwart {

// What sets the start-hour and the end-hour dialog apart.
struct HourDialogLayout {
    enum class FirstInTabOrder { Edit1, Button1 };

    const char* title;
    QSize clientSize;
    const char* label1Text;
    QPoint label1Place;
    QRect edit1Geometry;
    QPoint label2Place;
    QRect button1Geometry;
    FirstInTabOrder firstInTabOrder;
    const char* rangeMessageTitle;
};

// Asks for a clock hour from 0 to 24. Shown modally by AskHour; the same
// object serves every opening and keeps what Edit1 held. The calculation,
// not the dialog, writes the hour into the main window.
class HourDialog : public FixedDialog, public HourQuestion {
    Q_OBJECT
public:
    HourDialog(const HourDialogLayout& layout, UserDialogs& dialogs, const FormatSettings& format, QWidget* parent);

    std::optional<double> AskHour() override;

    // OK: an hour closes the dialog; a number outside 0..24 empties Edit1
    // and shows the range message. Throws PlatformError when Edit1 holds no
    // number.
    void Button1Click();

    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QPushButton* Button1;

private:
    const HourDialogLayout layout_;
    UserDialogs& dialogs_;
    const FormatSettings& format_;
    std::optional<double> accepted_;
};

}  // namespace pegelwart
