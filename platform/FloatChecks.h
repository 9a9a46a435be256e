#pragma once

namespace pegelwart {

// Floating-point faults are errors in this program, raised by explicit checks
// rather than by hardware traps.
// Throws PlatformError("Gleitkommadivision durch Null") when divisor is 0.
double CheckedDivide(double dividend, double divisor);

// Throws PlatformError("Gleitkommaüberlauf") for an infinite value and
// PlatformError("Ungültige Gleitkommaoperation") for NaN; else returns value.
double CheckedResult(double value);

}  // namespace pegelwart
