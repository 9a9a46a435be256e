#pragma once

namespace pegelwart {

// The user's regional number settings. The program sets them once at start
// from the user's locale; tests set them explicitly. The core never reads
// the environment for them.
struct FormatSettings {
    char DecimalSeparator = ',';
};

}  // namespace pegelwart
