#include "ui/HourDialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "platform/NumberText.h"
#include "platform/gui/RunCommand.h"

namespace pegelwart {

HourDialog::HourDialog(const HourDialogLayout& layout, MainWindowAccess& form1, UserDialogs& dialogs,
                       const FormatSettings& format, QWidget* parent)
    : FixedDialog(QString::fromUtf8(layout.title), layout.clientSize, parent),
      Label1(AddLabel("Label1", QString::fromUtf8(layout.label1Text), layout.label1Place)),
      Edit1(new QLineEdit(this)),
      Label2(AddLabel("Label2", QStringLiteral("Uhr"), layout.label2Place)),
      Button1(AddButton("Button1", QStringLiteral("OK"), layout.button1Geometry)),
      layout_(layout),
      form1_(form1),
      dialogs_(dialogs),
      format_(format) {
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(layout.edit1Geometry);

    // Two controls make the same tab cycle either way round; the order only
    // decides where the first opening starts. Later openings start where the
    // last one ended, as QDialog keeps its focus widget.
    if (layout.firstInTabOrder == HourDialogLayout::FirstInTabOrder::Edit1)
        Edit1->setFocus();
    else
        Button1->setFocus();

    connect(Button1, &QPushButton::clicked, this, [this] { RunCommand(dialogs_, [this] { Button1Click(); }); });
}

void HourDialog::Button1Click() {
    const double hour = StrToFloat(Edit1->text().toStdString(), format_);
    if (hour > 24 || hour < 0) {
        Edit1->clear();
        dialogs_.MessageBox("Bitte geben Sie einen Wert zwischen 0 und 24 ein.", layout_.rangeMessageTitle);
        return;
    }
    form1_.SetEditText(layout_.target, FloatToStr(hour, format_));
    close();
}

}  // namespace pegelwart
