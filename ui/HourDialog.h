#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/FormatSettings.h"
#include "platform/MainWindowAccess.h"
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
    EditId target;  // the hour field of the main window that OK writes
    const char* rangeMessageTitle;
};

// Asks for a clock hour from 0 to 24 and writes it into a field of the main
// window. Shown modally with exec(); the same object serves every opening and
// keeps what Edit1 held.
class HourDialog : public FixedDialog {
    Q_OBJECT
public:
    HourDialog(const HourDialogLayout& layout, MainWindowAccess& form1, UserDialogs& dialogs,
               const FormatSettings& format, QWidget* parent);

    // Throws PlatformError when Edit1 holds no number.
    void Button1Click();

    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QPushButton* Button1;

private:
    const HourDialogLayout layout_;
    MainWindowAccess& form1_;
    UserDialogs& dialogs_;
    const FormatSettings& format_;
};

}  // namespace pegelwart
