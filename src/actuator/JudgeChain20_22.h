#pragma once

#include "ActuatorSearch.h"
#include "OverhangLimits.h"

// The judge chain of actuator types 20, 21 and 22 (rod-guided slide tables, positioning and
// pushing): the shared judges, a pushing-force window over the duty ratio, the vertical mass
// against its column or the "RUN" curve and the load factor of the overhangs.
namespace actuator {

bool JudgeChain20_22(ActuatorSearch &search);

// Required pushing force within F_Min and the maximum over the duty ratio; mounting 3 (vertical
// up) adds the jig and the table to the force and stops with its own message.
bool JudgePushForce20_22(ActuatorSearch &search, quint8 mounting);

// Pushing-force limits of the current row in N. The maximum is 0 for a duty ratio outside
// 0..100 %; both give -1 where a force column the rule needs is empty.
double GetPushForceMax20_22(const ResultSet &row, const TInputValue &input);
double GetPushForceMin20_22(const ResultSet &row);
double GetPushForceNeeded20_22(const ResultSet &row, const TInputValue &input);

// Mass of kind 1 (transfer) or 2 (jig) against m_Max_vertical, or where it holds -1 against
// the "RUN" curve over the speed. A row without either is excluded in filter mode.
bool JudgeMassVertical20_22(ActuatorSearch &search, quint8 kind, double mass);
// NoCurve 1 for a size or lead the charts do not cover.
TExpressResult GetMassCurve20_22(const ActuatorSearch &search);

// Allowable overhangs of the current row from the "RUN" charts over the mass; -1 where no
// chart gives one. Horizontal and wall mounting share the first, by Ms_in; the vertical one
// leaves Lx at 0 (it is not rated there).
OverhangLimits GetOverhangHorizontal20_22(const ActuatorSearch &search);
OverhangLimits GetOverhangVertical20_22(const ActuatorSearch &search);

// Load factor |Lz|/Lz_Max + |Ly|/Ly_Max (+ |Lx|/Lx_Max off the vertical) of at most 1: an
// overhang on the other side does not offset another. On the horizontal a negative Lx
// counts as 0.
bool JudgeMoment20_22(ActuatorSearch &search);

} // namespace actuator
