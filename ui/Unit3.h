#pragma once

#include "ui/HourDialog.h"

namespace pegelwart {

// Form3: asks for the hour at which drinking ended (Edit8 of the main window).
class TForm3 : public HourDialog {
    Q_OBJECT
public:
    TForm3(UserDialogs& dialogs, const FormatSettings& format, QWidget* parent = nullptr);
};

}  // namespace pegelwart
