#pragma once

#include <QProxyStyle>

namespace pegelwart {

// Dialog buttons as on the classic desktop: without icons (xcb's default style
// would put a tick and a cross on OK, Ja and Nein) and with Ja before Nein
// whatever desktop the program runs on.
class ClassicDialogStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace pegelwart
