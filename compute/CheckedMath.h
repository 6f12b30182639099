#pragma once
// Numeric helpers shared by every formula, over the checked floating-point type.

#include "compute/Real.h"

namespace taldor {

// Power(base, exponent) = exp(exponent * ln base), and 0 for a non-positive base.
Real Power(Real base, Real exponent);
// ln x / ln 10.
Real Log10(Real x);
// (e^x - e^-x) / (e^x + e^-x). Beyond |x| = 20 the quotient is +-1 to double precision, and
// that is returned without forming e^x, which would overflow for |x| > 709.
Real Tanh(Real x);
// Degrees to radians: x * 2 pi / 360.
Real Rad(Real x);

}  // namespace taldor
