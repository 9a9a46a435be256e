#pragma once

#include "ui/HourDialog.h"

namespace pegelwart {

// Form2: asks for the hour at which drinking began (Edit6 of the main window).
class TForm2 : public HourDialog {
    Q_OBJECT
public:
    TForm2(UserDialogs& dialogs, const FormatSettings& format, QWidget* parent = nullptr);
};

}  // namespace pegelwart
