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

// One row of a chain's table: the use, mountings and guide it serves, its judges and the
// language item of the notice it leaves after a pass.
struct ChainCase
{
    int use;               // 0 positioning, 1 pushing, 2 transfer; -1 every use
    QList<int> mountings;  // Ms_in values served; empty: every mounting
    std::vector<Step> steps;
    const char *notice = nullptr; // nullptr: no notice
    int guide = -1;               // 0 with external guide, 1 without; -1 either
};

// The first case that serves the conditions; nullptr when none does.
inline const ChainCase *findChainCase(const std::vector<ChainCase> &cases, const TInputValue &in)
{
    const int guide = in.Guide_in != 0 ? 1 : 0;
    for (const ChainCase &c : cases) {
        if ((c.use == -1 || c.use == in.Use_in)
            && (c.mountings.isEmpty() || c.mountings.contains(int(in.Ms_in)))
            && (c.guide == -1 || c.guide == guide))
            return &c;
    }
    return nullptr;
}

// Runs the judges of the first case that serves the conditions; true when none does (that
// use or mounting is not judged). After a pass the case's notice becomes NoticeItem and
// passed, when given, runs with the case.
inline bool runChainCases(ActuatorSearch &search, const std::vector<ChainCase> &cases,
                          const std::function<void(const ChainCase &)> &passed = {})
{
    const ChainCase *c = findChainCase(cases, search.input());
    if (!c)
        return true;
    if (!runSteps(search, c->steps))
        return false;
    if (c->notice)
        search.NoticeItem = QLatin1String(c->notice);
    if (passed)
        passed(*c);
    return true;
}

} // namespace actuator
