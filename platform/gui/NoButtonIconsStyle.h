#pragma once

#include <QProxyStyle>

namespace pegelwart {

// Dialog buttons without icons, as on the classic desktop; xcb's default
// style would put a tick and a cross on OK, Ja and Nein.
class NoButtonIconsStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace pegelwart
