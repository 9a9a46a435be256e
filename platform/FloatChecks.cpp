/*
 * Turns floating-point faults into PlatformError exceptions; CheckedDivide rejects a zero divisor
 * before dividing, then passes the quotient through CheckedResult, so 1e308/1e-10 throws the
 * overflow error.
 */
#include "platform/FloatChecks.h"

#include <cmath>

#include "platform/PlatformError.h"

namespace pegelwart {

double CheckedDivide(double dividend, double divisor) {
    if (divisor == 0.0) throw PlatformError("Gleitkommadivision durch Null");
    return CheckedResult(dividend / divisor);
}

double CheckedResult(double value) {
    if (std::isnan(value)) throw PlatformError("Ungültige Gleitkommaoperation");
    if (std::isinf(value)) throw PlatformError("Gleitkommaüberlauf");
    return value;
}

}  // namespace pegelwart
