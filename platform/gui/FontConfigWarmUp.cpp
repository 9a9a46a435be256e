#include "platform/gui/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace pegelwart {

// The configuration stays loaded for the process; Qt's own FcInit then finds it.
FontConfigWarmUp::FontConfigWarmUp() : reader_([] { FcInit(); }) {}

}  // namespace pegelwart
