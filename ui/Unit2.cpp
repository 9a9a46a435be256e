/*
 * Sets up the shared hour dialog for the hour at which drinking began. It supplies the title,
 * label texts and positions, and a tab order starting at the edit field, and the range message
 * reuses the title.
 */
#include "ui/Unit2.h"

namespace pegelwart {

namespace {

// The title, which the range message repeats.
constexpr const char* kTitle = "Trinkbeginn";

constexpr HourDialogLayout kLayout{
    .title = kTitle,
    .clientSize = {286, 38},
    .label1Text = "Uhrzeit Trinkbeginn Std.",
    .label1Place = {16, 11},
    .edit1Geometry = {136, 8, 33, 21},
    .label2Place = {176, 11},
    .button1Geometry = {216, 8, 57, 21},
    .firstInTabOrder = HourDialogLayout::FirstInTabOrder::Edit1,
    .rangeMessageTitle = kTitle,
};

}  // namespace

TForm2::TForm2(UserDialogs& dialogs, const FormatSettings& format, QWidget* parent)
    : HourDialog(kLayout, dialogs, format, parent) {
    setObjectName(QStringLiteral("Form2"));
}

}  // namespace pegelwart
