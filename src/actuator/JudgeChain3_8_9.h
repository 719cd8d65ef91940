#pragma once

#include "ActuatorSearch.h"
#include "OverhangLimits.h"

#include <optional>

// The judge chain of actuator types 3, 8 and 9 (rod-guided tables): the shared judges, the
// pushing force by duty ratio, the mass against its column or the "RUNV" curve over the speed
// and the load factor of the overhangs against the "RUNV" charts over the mass.
namespace actuator {

bool JudgeChain3_8_9(ActuatorSearch &search);

// Mass curve keys of the current row: vertical pictures 25 to 27 for sizes 8, 16, 25,
// horizontal pictures 28 and 29 for sizes 16 and 25; curve 1 or 2 by the screw lead. nullopt
// for a size or lead the catalogue charts nothing for.
std::optional<TExpressKey> massCurveKeyVertical3_8_9(const ResultSet &row,
                                                     const TInputValue &input);
std::optional<TExpressKey> massCurveKeyHorizontal3_8_9(const ResultSet &row,
                                                       const TInputValue &input);
// The curve value of those keys, uncapped; NoCurve 1 where the row has no key.
TExpressResult GetMassCurve3_8_9(const ActuatorSearch &search);
TExpressResult GetMassCurveHorizontal3_8_9(const ActuatorSearch &search);

// Kind 1 judges the transfer mass (title Lblm), kind 2 the jig mass (title Lblm_jig) against
// m_Max_vertical, or against the curve where the column holds -1.
bool JudgeMassVertical3_8_9(ActuatorSearch &search, quint8 kind, double mass);
// The same against m_Max_horizontal, for horizontal and wall mounting.
bool JudgeMassHorizontalB(ActuatorSearch &search, quint8 kind, double mass);

// Pushing force in N: the required force for the mounting (nullopt for a mounting these
// types are not offered in), the upper limit by duty ratio (0 outside 0..100 %, -1 for an
// empty force column) and the lower limit (-1 when empty).
std::optional<double> GetPushForceNeeded3_8_9(const ResultSet &row, const TInputValue &input,
                                              quint8 mounting);
double GetPushForceMax3_8_9(const ResultSet &row, const TInputValue &input);
double GetPushForceMin3_8_9(const ResultSet &row);
bool JudgePushForce3_8_9(ActuatorSearch &search, quint8 mounting);

// Allowable overhangs of the current row over the transfer mass (the jig mass when pushing),
// capped per chart; -1 where no chart gives one. Vertical mounting gives 0 for Lx.
OverhangLimits GetOverhangHorizontal3_8_9(ActuatorSearch &search);
OverhangLimits GetOverhangWall3_8_9(ActuatorSearch &search);
OverhangLimits GetOverhangVertical3_8_9(ActuatorSearch &search);

// Load factor |Lz|/Lz_Max + |Ly|/Ly_Max (+ |Lx|/Lx_Max off the vertical) of at most 1. On
// horizontal mounting a negative Lx_in counts as 0; the conditions are left as entered.
bool JudgeMoment3_8_9(ActuatorSearch &search);

} // namespace actuator
