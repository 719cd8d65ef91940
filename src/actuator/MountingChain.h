#pragma once

#include "ActuatorSearch.h"
#include "JudgeSteps.h"
#include "OverhangLimits.h"

#include <functional>

// The chain of the table types whose judges follow the mounting alone (3, 8, 9, 14, 20, 21,
// 22), positioning and pushing: temperature, the pushing force when pushing, acceleration,
// deceleration, the speed and mass of the mounting, the overhangs, Lx on horizontal mounting
// and the load factor. The types name only their own judges.
namespace actuator {

struct MountingJudges
{
    // Pushing use, right after the temperature; gets Ms_in.
    std::function<bool(ActuatorSearch &, quint8 mounting)> pushForce;
    // The mass of the kind (1 transfer, 2 jig when pushing) for Ms_in.
    std::function<bool(ActuatorSearch &, quint8 mounting, quint8 kind, double mass)> mass;
    // Horizontal and wall mounting, after the mass; empty: none.
    Step afterHorizontalMass;
    Step moment;
};

// True for a use or mounting the chain does not judge.
bool runMountingChain(ActuatorSearch &search, const MountingJudges &judges);

// The chain of the types whose accelerations are read from curves (7, 16, 17, 23, 25), on
// vertical, horizontal and wall mounting: temperature, the speed and transfer mass of the
// mounting, acceleration, deceleration, the horizontal extra judge, the overhangs and the
// load factor. After a pass the notice names the regeneration option of the first candidate
// left.
struct AccelerationCurveJudges
{
    Step accel;
    Step decel;
    Step afterHorizontalDecel; // horizontal and wall mounting; empty: none
    Step moment;
};
bool runAccelerationCurveChain(ActuatorSearch &search, const AccelerationCurveJudges &judges);

// The allowable overhangs of the current row, by the mounting they are read for.
struct MountingOverhangs
{
    std::function<OverhangLimits()> horizontal;
    std::function<OverhangLimits()> wall;
    std::function<OverhangLimits()> vertical;
};

// Load factor |Lz|/Lz_Max + |Ly|/Ly_Max (+ |Lx|/Lx_Max off the vertical) of at most 1, with
// the limits of the mounting; stops with key. With clampLx, on horizontal mounting an overhang
// behind the table (negative Lx) loads nothing; the conditions are left as entered.
bool judgeMountingMoment(ActuatorSearch &search, const char *name,
                         const MountingOverhangs &overhangs,
                         const QString &key = QStringLiteral("MSGJUDGE17"), bool clampLx = true);

} // namespace actuator
