/*
 * Puts the judges of a search into the order their mounting needs and stops at the first that
 * fails. runMountingChain calls them directly, runAccelerationCurveChain builds a step list first,
 * and both take the type's own judges from the caller. judgeMountingMoment can serve as the moment
 * step: it picks the overhang limits of the mounting and hands them to the load factor judge.
 */
#include "MountingChain.h"

#include "LoadFactorJudge.h"
#include "ResultNotice.h"
#include "RodGuideJudges.h"
#include "SharedJudges.h"

#include <vector>

namespace actuator {

bool runMountingChain(ActuatorSearch &search, const MountingJudges &judges)
{
    const TInputValue &in = search.input();
    const quint8 ms = in.Ms_in;
    const bool vertical = ms == 3 || ms == 4;
    if ((in.Use_in != 0 && in.Use_in != 1) || !(vertical || ms == 0 || ms == 2))
        return true;
    const bool pushing = in.Use_in == 1;
    // Kind and mass must switch together: the mass judge gets both, and kind 2 stands for the jig
    // mass.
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
    // An empty std::function throws when called, so the optional step is tested first.
    if (!vertical && judges.afterHorizontalMass && !judges.afterHorizontalMass(search))
        return false;
    if (!JudgeOverhang(search))
        return false;
    if (ms == 0 && !JudgeLxInput(search))
        return false;
    return judges.moment(search);
}

bool runAccelerationCurveChain(ActuatorSearch &search, const AccelerationCurveJudges &judges)
{
    // Cleared before any judge runs, so a chain that stops early leaves no notice of an earlier
    // search.
    search.NoticeItem.clear();
    search.NoticeRegeneration.reset();
    const TInputValue &in = search.input();
    const quint8 ms = in.Ms_in;
    const double m = in.m_in;
    std::vector<Step> steps;
    if (ms == 3 || ms == 4) {
        steps = {&JudgeTemperature,
                 &JudgeSpeedVertical,
                 [m](ActuatorSearch &s) { return JudgeMassVertical(s, 1, true, m); },
                 judges.accel,
                 judges.decel,
                 &JudgeOverhang,
                 judges.moment};
    } else if (ms == 0 || ms == 2) {
        // Here mass comes before acceleration, unlike in runMountingChain. For any other mounting
        // the list stays empty, runSteps passes and the notice is still set.
        steps = {&JudgeTemperature,
                 &JudgeSpeedHorizontal,
                 [m](ActuatorSearch &s) { return JudgeMassHorizontal(s, 1, true, m); },
                 judges.accel,
                 judges.decel};
        if (judges.afterHorizontalDecel)
            steps.push_back(judges.afterHorizontalDecel);
        steps.push_back(&JudgeOverhang);
        steps.push_back(judges.moment);
    }
    if (!runSteps(search, steps))
        return false;
    setRegenerationNotice(search, nullptr);
    return true;
}

bool judgeMountingMoment(ActuatorSearch &search, const char *name,
                         const MountingOverhangs &overhangs, const QString &key, bool clampLx)
{
    const quint8 ms = search.input().Ms_in;
    const bool vertical = ms == 3 || ms == 4;
    LoadFactorJudge judge;
    judge.name = name;
    judge.key = key;
    judge.judged = vertical || ms == 0 || ms == 2;
    judge.withLx = !vertical;
    judge.clampLx = clampLx && ms == 0;
    // Captured by reference, which holds because the judge runs before this function returns.
    // Mountings other than 0, 2, 3 and 4 have judged false, so they never reach the horizontal
    // fallback.
    judge.limits = [&overhangs, ms, vertical] {
        if (vertical)
            return overhangs.vertical();
        return ms == 2 ? overhangs.wall() : overhangs.horizontal();
    };
    return runLoadFactorJudge(search, judge);
}

} // namespace actuator
