/*
 * Computes where windows go on a screen's available area: either centred with the top left kept on
 * screen, or beside another window's frame. BesideOnScreen tries five candidate rectangles, pushes
 * each inside the area with Inside, scores it by how much of the other frame it overlaps
 * (Covered), and keeps the least covered. PlaceBesideParent converts between client size and frame
 * size using the parent's frame margins, asks BesideOnScreen, then resizes and moves the widget.
 */
#include "ui/ScreenPlacement.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace pegelwart {

QRect CentredOnScreen(const QSize& size, const QRect& available) {
    QRect placed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available);
    // alignedRect gives a negative left or top when the size exceeds the area. For example, width
    // 1200 in 0..1023 gives left -88, which is moved to 0.
    placed.moveTopLeft({std::max(placed.left(), available.left()), std::max(placed.top(), available.top())});
    return placed;
}

namespace {

// Moved inside `available`; a window larger than it keeps its top left there.
QRect Inside(QRect placed, const QRect& available) {
    // The min keeps the right edge at available.right(), and the outer max wins for a wider
    // window. For example, width 300 and left 900 in 0..1023 gives min(900, 724) = 724.
    placed.moveLeft(std::max(std::min(placed.left(), available.right() - placed.width() + 1), available.left()));
    placed.moveTop(std::max(std::min(placed.top(), available.bottom() - placed.height() + 1), available.top()));
    return placed;
}

qint64 Covered(const QRect& placed, const QRect& beside) {
    const QRect both = placed.intersected(beside);
    // A qint64 product keeps large overlaps from overflowing int; an empty intersection counts as
    // zero.
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

}  // namespace

QRect BesideOnScreen(const QSize& size, const QSize& smallest, const QRect& beside, const QRect& available) {
    // Each side gives the window what room it has there, down to its smallest size.
    const int right = std::max(smallest.width(), std::min(size.width(), available.right() - beside.right()));
    const int left = std::max(smallest.width(), std::min(size.width(), beside.left() - available.left()));
    const int below = std::max(smallest.height(), std::min(size.height(), available.bottom() - beside.bottom()));
    const int above = std::max(smallest.height(), std::min(size.height(), beside.top() - available.top()));
    // The last candidate, full size to the right, is taken only when it covers strictly less than
    // all four shrunk ones.
    const QRect candidates[] = {
        QRect(QPoint(beside.right() + 1, beside.top()), QSize(right, size.height())),
        QRect(QPoint(beside.left() - left, beside.top()), QSize(left, size.height())),
        QRect(QPoint(beside.left(), beside.bottom() + 1), QSize(size.width(), below)),
        QRect(QPoint(beside.left(), beside.top() - above), QSize(size.width(), above)),
        QRect(QPoint(beside.right() + 1, beside.top()), size),
    };
    QRect best;
    // A value of -1 marks that nothing is taken yet. The strict < keeps the earliest of equal
    // candidates, so right beats left, below and above on ties.
    qint64 leastCovered = -1;
    for (const QRect& candidate : candidates) {
        const QRect placed = Inside(candidate, available);
        const qint64 covered = Covered(placed, beside);
        if (leastCovered < 0 || covered < leastCovered) {
            best = placed;
            leastCovered = covered;
        }
    }
    return best;
}

void PlaceBesideParent(QWidget& window, const QSize& smallest) {
    const QWidget* main = window.parentWidget();
    const QRect available = (main != nullptr ? main->screen() : window.screen())->availableGeometry();
    // The margins are the parent's frame size minus its client size; without a parent they count
    // as zero and beside is an empty rectangle.
    const QSize frame = main != nullptr ? main->frameGeometry().size() - main->geometry().size() : QSize();
    const QSize least = smallest.boundedTo(available.size() - frame);
    // The window's own client size, capped so that its frame fits the screen, but never below
    // least.
    const QSize wanted = window.size().boundedTo(available.size() - frame).expandedTo(least);
    const QRect beside = main != nullptr ? main->frameGeometry() : QRect();
    const QRect placed = BesideOnScreen(wanted + frame, least + frame, beside, available);
    window.resize(placed.size() - frame);
    window.move(placed.topLeft());
}

}  // namespace pegelwart
