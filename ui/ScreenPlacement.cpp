#include "ui/ScreenPlacement.h"

#include <QStyle>
#include <algorithm>

namespace pegelwart {

QRect CentredOnScreen(const QSize& size, const QRect& available) {
    QRect placed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available);
    placed.moveTopLeft({std::max(placed.left(), available.left()), std::max(placed.top(), available.top())});
    return placed;
}

}  // namespace pegelwart
