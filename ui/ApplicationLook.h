#pragma once

#include <QFont>
#include <QString>

class QApplication;

namespace pegelwart {

// The program's font at a size: Liberation Sans keeps the metrics of the
// classic MS Sans Serif within a few per cent; DejaVu Sans, Qt's fallback for
// that name, is far wider.
QFont ClassicFont(int points, bool bold = false);

// The maker's web domain, a blank and the product name: the title of the
// error display and of the program's button on the task bar.
QString ApplicationTitle();

// What every window relies on, set once before the first window: the pictures
// of the static ui library, the desktop entry the windows belong to, Qt's
// German texts ("Strg+N"), dialog buttons as on the classic desktop and the
// 8 pt font.
void PrepareApplication(QApplication& application);

}  // namespace pegelwart
