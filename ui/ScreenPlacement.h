#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace pegelwart {

// Where a window of `size` goes in a screen's `available` area: centred, but
// never beyond its top or left edge, so that a window larger than a small
// screen keeps its title and menu bar on it (top-left then).
QRect CentredOnScreen(const QSize& size, const QRect& available);

// Where a second window of `size` (its frame) goes beside the window framed
// by `beside`: right of it, else left, below or above, made smaller down to
// `smallest` where the screen has less room there, else where it covers as
// little of it as it can; always inside `available`, as far as it is not
// larger.
QRect BesideOnScreen(const QSize& size, const QSize& smallest, const QRect& beside, const QRect& available);

// Places a tool window by BesideOnScreen beside its parent (without a window
// manager it would open at 0,0, over it), at its size, made no smaller than
// `smallest` unless the screen is.
void PlaceBesideParent(QWidget& window, const QSize& smallest);

}  // namespace pegelwart
