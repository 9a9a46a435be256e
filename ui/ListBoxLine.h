#pragma once

#include <QString>

class QListWidgetItem;

namespace pegelwart {

// A list box line shows at most kShownLineChars characters and "…": laying
// out a line of megabytes froze the window for seconds at every click and
// resize. Lines that "hinzufügen" makes stay below it. The line itself is
// kept whole in the item, for Save.
inline constexpr qsizetype kShownLineChars = 2048;

QListWidgetItem* NewListBoxLine(const QString& line);
QString WholeListBoxLine(const QListWidgetItem& item);

}  // namespace pegelwart
