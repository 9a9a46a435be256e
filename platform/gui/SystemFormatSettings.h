#pragma once

#include "platform/FormatSettings.h"

class QLocale;

namespace pegelwart {

// The number settings of a locale. A decimal point outside ASCII, which the
// core cannot hold in one byte, leaves the default.
FormatSettings FormatSettingsOf(const QLocale& locale);

// The number settings of the user's locale.
FormatSettings SystemFormatSettings();

}  // namespace pegelwart
