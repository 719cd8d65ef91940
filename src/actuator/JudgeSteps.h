#pragma once

#include "ActuatorSearch.h"

#include <functional>
#include <vector>

namespace actuator {

// One judge of a chain, bound to the mass or kind it checks.
using Step = std::function<bool(ActuatorSearch &)>;

// Runs a chain's judges in order; false as soon as one stops the search.
inline bool runSteps(ActuatorSearch &search, const std::vector<Step> &steps)
{
    for (const Step &step : steps) {
        if (!step(search))
            return false;
    }
    return true;
}

// The mountings the rod chains tell apart: horizontal (0), vertical up or down (3, 4), other.
enum class MountClass { Horizontal, Vertical, Other };

inline MountClass mountClassOf(quint8 ms)
{
    if (ms == 0)
        return MountClass::Horizontal;
    if (ms == 3 || ms == 4)
        return MountClass::Vertical;
    return MountClass::Other;
}

} // namespace actuator
