/*
 * Builds the fixed-size About dialog from a clickable logo, a word-mark image, version and notice
 * labels and an OK button. Clicking the logo opens the maker's web site and OK closes the dialog,
 * both run through RunCommand with the dialogs it was given.
 */
#include "ui/Unit4.h"

#include <QLabel>
#include <QPushButton>

#include "platform/Identity.h"
#include "platform/RunCommand.h"
#include "platform/gui/WebSite.h"
#include "ui/ClickableImage.h"
#include "ui/ResourcePixmap.h"

namespace pegelwart {

TForm4::TForm4(UserDialogs& dialogs, QWidget* parent)
    : FixedDialog(QStringLiteral("About ") + QString::fromUtf8(kProductName), QSize(320, 122), parent),
      Image1(new ClickableImage(QStringLiteral(":/images/logo.png"), this)),
      Image2(new QLabel(this)),
      Label1(AddLabel("Label1", QStringLiteral("Version ") + QString::fromUtf8(kVersion), {8, 53})),
      Label2(AddLabel("Label2", QString::fromUtf8(kMakerNotice), {8, 69})),
      Button1(AddButton("Button1", QString::fromUtf8(kOkButton), {240, 88, 73, 25})),
      dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form4"));
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2->setObjectName(QStringLiteral("Image2"));

    Image1->move(144, 0);
    Image2->setPixmap(ResourcePixmap(QStringLiteral(":/images/wordmark.png")));
    // Sized from the loaded pixmap, so the label is exactly as large as its image.
    Image2->setGeometry(QRect(QPoint(8, 16), Image2->pixmap().size()));

    connect(Image1, &ClickableImage::clicked, this, &TForm4::Image1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
}

void TForm4::Image1Click() {
    RunCommand(dialogs_, [] { OpenMakerWebSite(); });
}

void TForm4::Button1Click() {
    RunCommand(dialogs_, [this] { close(); });
}

}  // namespace pegelwart
