#include "MountingChain.h"

#include "LoadFactorJudge.h"
#include "RodGuideJudges.h"
#include "SharedJudges.h"

namespace actuator {

bool runMountingChain(ActuatorSearch &search, const MountingJudges &judges)
{
    const TInputValue &in = search.input();
    const quint8 ms = in.Ms_in;
    const bool vertical = ms == 3 || ms == 4;
    if ((in.Use_in != 0 && in.Use_in != 1) || !(vertical || ms == 0 || ms == 2))
        return true;
    const bool pushing = in.Use_in == 1;
    const quint8 kind = pushing ? 2 : 1;
    const double mass = pushing ? in.m_jig_in : in.m_in;
    if (!JudgeTemperature(search))
        return false;
    if (pushing && !judges.pushForce(search, ms))
        return false;
    if (!JudgeAccel(search) || !JudgeDecel(search))
        return false;
    if (!(vertical ? JudgeSpeedVertical(search) : JudgeSpeedHorizontal(search)))
        return false;
    if (!judges.mass(search, ms, kind, mass))
        return false;
    if (!vertical && judges.afterHorizontalMass && !judges.afterHorizontalMass(search))
        return false;
    if (!JudgeOverhang(search))
        return false;
    if (ms == 0 && !JudgeLxInput(search))
        return false;
    return judges.moment(search);
}

bool judgeMountingMoment(ActuatorSearch &search, const char *name,
                         const MountingOverhangs &overhangs)
{
    const quint8 ms = search.input().Ms_in;
    const bool vertical = ms == 3 || ms == 4;
    LoadFactorJudge judge;
    judge.name = name;
    judge.key = QStringLiteral("MSGJUDGE17");
    judge.judged = vertical || ms == 0 || ms == 2;
    judge.withLx = !vertical;
    judge.clampLx = ms == 0;
    judge.limits = [&overhangs, ms, vertical] {
        if (vertical)
            return overhangs.vertical();
        return ms == 2 ? overhangs.wall() : overhangs.horizontal();
    };
    return runLoadFactorJudge(search, judge);
}

} // namespace actuator
