/*
 * Overrides two dialog button box style hints, turning off button icons and forcing the Windows
 * button order, and passes every other hint on to the proxied style.
 */
#include "ui/ClassicDialogStyle.h"

#include <QDialogButtonBox>

namespace pegelwart {

int ClassicDialogStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                  QStyleHintReturn* returnData) const {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    if (hint == SH_DialogButtonLayout) return QDialogButtonBox::WinLayout;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace pegelwart
