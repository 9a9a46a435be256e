#include "platform/gui/WebSite.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "ui/MakerInfo.h"

namespace pegelwart {

void OpenMakerWebSite([[maybe_unused]] QWidget* owner) {
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(kMakerHomePage)));
}

}  // namespace pegelwart
