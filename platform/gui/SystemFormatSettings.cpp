/*
 * Reads a QLocale's decimal point into the core's FormatSettings; the user's locale goes through
 * the same function.
 */
#include "platform/gui/SystemFormatSettings.h"

#include <QLocale>

namespace pegelwart {

FormatSettings FormatSettingsOf(const QLocale& locale) {
    FormatSettings settings;
    // decimalPoint() is a string since Qt 6.
    const QString point = locale.decimalPoint();
    // Only one character below 0x80 fits the one-byte separator: a "," is taken, while a longer
    // point or any character from 0x80 up keeps the default.
    if (point.size() == 1 && point.front().unicode() < 0x80) settings.DecimalSeparator = point.front().toLatin1();
    return settings;
}

FormatSettings SystemFormatSettings() { return FormatSettingsOf(QLocale::system()); }

}  // namespace pegelwart
