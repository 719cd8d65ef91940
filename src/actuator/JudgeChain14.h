#pragma once

#include "ActuatorSearch.h"
#include "OverhangLimits.h"

// The judge chain of actuator type 14 (miniature slide tables, positioning and pushing): the
// shared judges, the mass against its column or the "RUKN" curve over the speed, the
// pushing force over the duty ratio and the load factor of the overhangs charted over the
// mass. Kind 1 judges the transfer mass, kind 2 the jig mass.
namespace actuator {

bool JudgeChain14(ActuatorSearch &search);

// Mass against m_Max_vertical (mounting 3 or 4) or m_Max_horizontal, or where the column
// holds -1 against the "RUKN" curve; a row with neither is excluded, the compute pass -1.
bool JudgeMass14(ActuatorSearch &search, quint8 mounting, quint8 kind, double mass);

// Allowable overhangs in mm from the "RUKN" charts over the mass, by size and stroke band
// (up to 25 mm, up to 50 mm), capped; -1 where no chart gives one. The vertical one leaves Lx
// at 0 (it is not rated there).
OverhangLimits GetOverhangHorizontal14(const ActuatorSearch &search);
OverhangLimits GetOverhangVertical14(const ActuatorSearch &search);
OverhangLimits GetOverhangWall14(const ActuatorSearch &search);
bool JudgeMoment14(ActuatorSearch &search);

// Pushing-force limits in N: the maximum over the duty ratio (as type 13), the minimum
// F_Min_1; -1 where the catalogue defines none. Pushing upwards (mounting 3) also lifts the
// jig and the table.
double GetPushForceMax14(const ResultSet &row, const TInputValue &input);
double GetPushForceMin14(const ResultSet &row);
double GetPushForceNeeded14(const ResultSet &row, const TInputValue &input);
bool JudgePushForce14(ActuatorSearch &search);

} // namespace actuator
