#include "ui/ApplicationLook.h"

#include <QApplication>

#include "ui/ClassicDialogStyle.h"
#include "platform/gui/GermanQtTexts.h"
#include "platform/Identity.h"

// Outside the namespace, as the resource's initialiser is; without this call
// the linker drops the pictures of the static library.
static void InitImages() { Q_INIT_RESOURCE(images); }

namespace pegelwart {

QFont ClassicFont(int points, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"), points);
    font.setBold(bold);
    return font;
}

QString ApplicationTitle() { return QString::fromUtf8(kMakerDomain) + u' ' + QString::fromUtf8(kProductName); }

void PrepareApplication(QApplication& application) {
    InitImages();
    // The Wayland app id: a desktop matches the window to its menu entry by it.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kApplicationId));
    InstallGermanQtTexts(application);
    QApplication::setStyle(new ClassicDialogStyle);
    QApplication::setFont(ClassicFont(8));
}

}  // namespace pegelwart
