/*
 * Forms a percentage from two finite numbers, refusing a divisor of zero or less before dividing.
 */
#include "DutyRatio.h"

#include "NumberFormat.h"

#include <cmath>

namespace actuator::forms {

std::optional<QString> dutyRatioText(double A, double B)
{
    if (!std::isfinite(A) || !std::isfinite(B) || B <= 0.0)
        return std::nullopt;
    return core::NumberFormat::formatFixed(A / B * 100.0, 0);
}

} // namespace actuator::forms
