/*
 * A proxy style that answers 0 to the dialog-buttons-have-icons hint and hands every other hint to
 * the style it wraps.
 */
#include "platform/gui/NoButtonIconsStyle.h"

namespace pegelwart {

int NoButtonIconsStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                  QStyleHintReturn* returnData) const {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace pegelwart
