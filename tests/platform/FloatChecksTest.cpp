/*
 * Checks that CheckedDivide and CheckedResult return finite results unchanged, down to the
 * smallest subnormal, and that division by zero, overflow and NaN each raise a platform error
 * whose message PlatformErrorMessage captures from the lambda.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PlatformErrorMessage.h"
#include "platform/FloatChecks.h"

namespace pegelwart {
namespace {

using test::PlatformErrorMessage;

TEST(FloatChecks, PassOrdinaryResults) {
    EXPECT_EQ(CheckedDivide(7.5, -2.5), -3.0);
    EXPECT_EQ(CheckedDivide(0.0, 4.0), 0.0);
    EXPECT_EQ(CheckedResult(1.5), 1.5);
    EXPECT_EQ(CheckedResult(std::numeric_limits<double>::denorm_min()), std::numeric_limits<double>::denorm_min());
}

TEST(FloatChecks, RaiseTheFloatingPointErrors) {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(PlatformErrorMessage([] { CheckedDivide(1.0, 0.0); }), "Gleitkommadivision durch Null");
    EXPECT_EQ(PlatformErrorMessage([] { CheckedDivide(0.0, -0.0); }), "Gleitkommadivision durch Null");
    // Both operands are finite, but the quotient, about 1e616, is far beyond the largest double,
    // near 1.8e308.
    EXPECT_EQ(PlatformErrorMessage([] { CheckedDivide(1e308, 1e-308); }), "Gleitkommaüberlauf");
    EXPECT_EQ(PlatformErrorMessage([&] { CheckedResult(infinity); }), "Gleitkommaüberlauf");
    EXPECT_EQ(PlatformErrorMessage([&] { CheckedResult(-infinity); }), "Gleitkommaüberlauf");
    EXPECT_EQ(PlatformErrorMessage([] { CheckedResult(std::nan("")); }), "Ungültige Gleitkommaoperation");
}

}  // namespace
}  // namespace pegelwart
