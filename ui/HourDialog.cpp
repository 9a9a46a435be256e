#include "ui/HourDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calc/CalcMessages.h"
#include "calc/HourRule.h"
#include "form/FormTexts.h"
#include "platform/RunCommand.h"

namespace pegelwart {

HourDialog::HourDialog(const HourDialogLayout& layout, UserDialogs& dialogs, const FormatSettings& format,
                       QWidget* parent)
    : FixedDialog(QString::fromUtf8(layout.title), layout.clientSize, parent),
      Label1(AddLabel("Label1", QString::fromUtf8(layout.label1Text), layout.label1Place)),
      Edit1(new QLineEdit(this)),
      Label2(AddLabel("Label2", QString::fromUtf8(kClockLabel), layout.label2Place)),
      Button1(AddButton("Button1", QString::fromUtf8(kOkButton), layout.button1Geometry)),
      layout_(layout),
      dialogs_(dialogs),
      format_(format) {
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(layout.edit1Geometry);
    // The prompt is a label of its own; a screen reader names the field by
    // its accessible name.
    Edit1->setAccessibleName(Label1->text());
    Edit1->setAccessibleDescription(QStringLiteral("Stunde von 0 bis 24"));

    // Two controls make the same tab cycle either way round; the order only
    // decides where the first opening starts. Later openings start where the
    // last one ended, as QDialog keeps its focus widget.
    if (layout.firstInTabOrder == HourDialogLayout::FirstInTabOrder::Edit1)
        Edit1->setFocus();
    else
        Button1->setFocus();

    connect(Button1, &QPushButton::clicked, this, [this] { RunCommand(dialogs_, [this] { Button1Click(); }); });
}

std::optional<double> HourDialog::AskHour() {
    accepted_.reset();
    exec();
    return accepted_;
}

void HourDialog::Button1Click() {
    const std::optional<double> hour = AcceptedHour(Edit1->text().toStdString(), format_);
    if (!hour) {
        Edit1->clear();
        dialogs_.MessageBox(kHourRangeMessage, layout_.rangeMessageTitle);
        return;
    }
    accepted_ = hour;
    close();
}

}  // namespace pegelwart
