/*
 * Compares doubles with a relative tolerance that never drops below a fixed floor: once the
 * smaller magnitude is under 1, the floor decides instead of the scaled limit.
 */
#include "FloatCompare.h"

#include <algorithm>
#include <cmath>

namespace core {

bool sameValue(double a, double b)
{
    const long double la = a;
    const long double lb = b;
    const long double scale = std::min(std::fabs(la), std::fabs(lb)) * 1e-12L;
    return std::fabs(la - lb) <= std::max(scale, 1e-12L);
}

bool sameValueExtended(double a, double b)
{
    const long double la = a;
    const long double lb = b;
    const long double scale = std::min(std::fabs(la), std::fabs(lb)) * 1e-16L;
    return std::fabs(la - lb) <= std::max(scale, 1e-16L);
}

} // namespace core
