/*
 * Opens the maker's home page, given as a UTF-8 string, through Qt's desktop services.
 */
#include "platform/gui/WebSite.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "platform/Identity.h"

namespace pegelwart {

void OpenMakerWebSite() { QDesktopServices::openUrl(QUrl(QString::fromUtf8(kMakerHomePage))); }

}  // namespace pegelwart
