/*
 * Builds list items that show at most kShownLineChars UTF-16 units plus an ellipsis, and keep the
 * whole line in Qt::UserRole, where WholeListBoxLine reads it back.
 */
#include "ui/ListBoxLine.h"

#include <QListWidgetItem>

namespace pegelwart {
namespace {

constexpr int kWholeLineRole = Qt::UserRole;

// Never splits a character of two UTF-16 units.
QString ShownText(const QString& line) {
    if (line.size() <= kShownLineChars) return line;
    // A high surrogate at index 2047 moves the cut to 2047.
    const qsizetype cut = line.at(kShownLineChars - 1).isHighSurrogate() ? kShownLineChars - 1 : kShownLineChars;
    return line.left(cut) + QChar(0x2026);
}

}  // namespace

QListWidgetItem* NewListBoxLine(const QString& line) {
    auto* item = new QListWidgetItem(ShownText(line));
    item->setData(kWholeLineRole, line);
    return item;
}

QString WholeListBoxLine(const QListWidgetItem& item) { return item.data(kWholeLineRole).toString(); }

}  // namespace pegelwart
