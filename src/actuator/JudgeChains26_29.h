#pragma once

#include "ActuatorSearch.h"

// The judge chains of actuator types 26 to 29 and their five judges. The search keeps each
// candidate's allowables (transfer mass, acceleration, overhangs) in the temp buffer, found
// by model number without regard to case; the result pass of a selection takes the picked
// model's allowables from it, and recomputes them in calculation mode or for a model the
// buffer lacks.
namespace actuator {

bool JudgeChain26(ActuatorSearch &search);
bool JudgeChain27(ActuatorSearch &search);
bool JudgeChain28_29(ActuatorSearch &search);

// m_Max_horizontal, or where it holds -1 the type's mass curve (types 26, 28, 29; a missing
// curve is 0, and -1 in the result pass of a calculation). Type 27 rates the column alone.
bool JudgeMass26to29(ActuatorSearch &search);
// a1 and a2 against the type's acceleration curve; the deceleration of the result pass is the
// acceleration just stored.
bool JudgeAccel26to29(ActuatorSearch &search);
bool JudgeDecel26to29(ActuatorSearch &search);
// |Lz|, |Ly|, |Lx| against Lz_sh_Max, Ly_sh_Max, Lx_sh_Max in every mounting.
bool JudgeOverhang26to29(ActuatorSearch &search);
// The load factor of the type's moment curves, at most 1.
bool JudgeLoadFactor26to29(ActuatorSearch &search);

} // namespace actuator
