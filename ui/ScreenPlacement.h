#pragma once

#include <QRect>
#include <QSize>

namespace pegelwart {

// Where a window of `size` goes in a screen's `available` area: centred, but
// never beyond its top or left edge, so that a window larger than a small
// screen keeps its title and menu bar on it (top-left then).
QRect CentredOnScreen(const QSize& size, const QRect& available);

}  // namespace pegelwart
