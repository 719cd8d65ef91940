#pragma once

#include "NumberFormat.h"

#include <QString>

#include <cmath>

namespace actuator {

// A number in the candidate SQL: the same 15 significant digits the engineer sees, with a
// point. A value such as 27.240000000000002 (2.24 + 25) is compared as 27.24, so a limit
// equal to what was entered is met, as the load-rate table of the result page rates it.
inline QString candidateSqlNumber(double value)
{
    if (!std::isfinite(value))
        return core::NumberFormat::sqlNumber(value);
    QString text = core::NumberFormat::floatToStr(value);
    text.replace(core::NumberFormat::decimalSeparator(), QLatin1Char('.'));
    return text;
}

} // namespace actuator
