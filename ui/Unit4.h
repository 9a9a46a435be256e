#pragma once

#include "platform/UserDialogs.h"
#include "ui/FixedDialog.h"

class QLabel;
class QPushButton;

namespace pegelwart {

class ClickableImage;

// Form4, the About box: word mark, version, the maker's notice and its logo,
// which opens the maker's web site. OK is the only control that takes the focus.
class TForm4 : public FixedDialog {
    Q_OBJECT
public:
    TForm4(UserDialogs& dialogs, QWidget* parent = nullptr);

    void Image1Click();
    void Button1Click();

    ClickableImage* Image1;
    QLabel* Image2;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button1;

private:
    UserDialogs& dialogs_;
};

}  // namespace pegelwart
