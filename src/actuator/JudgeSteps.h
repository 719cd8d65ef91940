#pragma once

#include "ActuatorSearch.h"

#include <QList>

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

// One row of a chain's table: the use and mountings it serves, its judges and the language
// item of the notice it leaves after a pass.
struct ChainCase
{
    int use;               // 0 positioning, 1 pushing, 2 transfer; -1 every use
    QList<int> mountings;  // Ms_in values served; empty: every mounting
    std::vector<Step> steps;
    const char *notice = nullptr; // nullptr: no notice
};

// Runs the judges of the first case that serves the conditions; true when none does (that
// use or mounting is not judged). After a pass the case's notice becomes NoticeItem and
// passed, when given, runs with the case.
inline bool runChainCases(ActuatorSearch &search, const std::vector<ChainCase> &cases,
                          const std::function<void(const ChainCase &)> &passed = {})
{
    const TInputValue &in = search.input();
    for (const ChainCase &c : cases) {
        if ((c.use != -1 && c.use != in.Use_in)
            || (!c.mountings.isEmpty() && !c.mountings.contains(int(in.Ms_in))))
            continue;
        if (!runSteps(search, c.steps))
            return false;
        if (c.notice)
            search.NoticeItem = QLatin1String(c.notice);
        if (passed)
            passed(c);
        return true;
    }
    return true;
}

} // namespace actuator
