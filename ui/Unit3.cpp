/*
 * Sets up the shared hour dialog for the hour at which drinking ended. kDrinkingEnd serves as both
 * window title and range-message title, and the button, not the edit field, comes first in the tab
 * order.
 */
#include "ui/Unit3.h"

#include "form/FormTexts.h"

namespace pegelwart {

namespace {

constexpr HourDialogLayout kLayout{
    .title = kDrinkingEnd,
    .clientSize = {279, 38},
    .label1Text = "Uhrzeit Trinkende Std.",
    .label1Place = {16, 11},
    .edit1Geometry = {128, 8, 33, 21},
    .label2Place = {168, 11},
    .button1Geometry = {200, 8, 65, 21},
    .firstInTabOrder = HourDialogLayout::FirstInTabOrder::Button1,
    .rangeMessageTitle = kDrinkingEnd,
};

}  // namespace

TForm3::TForm3(UserDialogs& dialogs, const FormatSettings& format, QWidget* parent)
    : HourDialog(kLayout, dialogs, format, parent) {
    setObjectName(QStringLiteral("Form3"));
}

}  // namespace pegelwart
