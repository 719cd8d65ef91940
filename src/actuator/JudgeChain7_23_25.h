#pragma once

#include "ActuatorSearch.h"
#include "OverhangLimits.h"

#include <optional>

// The judge chain of actuator types 7, 23 and 25 (AC slider actuators): the shared judges,
// the duty-curve acceleration judges and the load factor of the overhangs against the
// "RUT-OB" charts. Only the mounting chooses the judges.
namespace actuator {

bool JudgeChain7_23_25(ActuatorSearch &search);

// Curve number of the overhang charts for the larger of the two accelerations; nullopt
// outside 0 < a <= 20000 mm/s2, where the catalogue charts nothing.
std::optional<int> overhangCurve7_23_25(double aMax);

// The limit routines of the three mountings. Each first sets InputValue.aMax_in. Vertical
// mounting has no Lx limit and gives 0 for it.
OverhangLimits GetOverhangHorizontal7_23_25(ActuatorSearch &search);
OverhangLimits GetOverhangWall7_23_25(ActuatorSearch &search);
OverhangLimits GetOverhangVertical7_23_25(ActuatorSearch &search);

// The load factor |Lz|/LzMax + |Ly|/LyMax (+ |Lx|/LxMax off the vertical) may not exceed 1.
bool JudgeMoment7_23_25(ActuatorSearch &search);

} // namespace actuator
