#pragma once

#include "ActuatorSearch.h"
#include "OverhangLimits.h"

// The judge chain of actuator types 16 and 17 (AC slider actuators of the "RUG" charts): the
// shared judges, the duty-curve acceleration judges, the mass by acceleration band of type 16
// and the load factor of the capped overhangs. Only the mounting chooses the judges.
namespace actuator {

bool JudgeChain16_17(ActuatorSearch &search);

// Allowable acceleration of the current row in mm/s2 from the four duty-ratio curves of its
// picture; 0 outside 0..100 % duty or for a mounting the charts do not cover; -1 when the
// row's size or lead letter has no picture or a curve the duty needs is missing.
double GetAccelLimit16_17(const ActuatorSearch &search);

bool JudgeAccel16_17(ActuatorSearch &search);
bool JudgeDecel16_17(ActuatorSearch &search);

// Mass limit of the current row of type 16 for the larger of the two accelerations: the band
// column of the mounting, at most m_Max_horizontal; 0 above 20000 mm/s2 or below 0.
double GetMassByAccel16(const ResultSet &row, const TInputValue &input);
bool JudgeMassByAccel16(ActuatorSearch &search);

// Curve of an overhang picture's family for the acceleration; fallback for any other
// picture or an acceleration outside the bands.
int CurveNumberByAccel(int picture, int fallback, double accel);

// Allowable overhangs of the current row, each capped at 1000 mm; -1 where no chart gives
// one. Vertical mounting rates no Lx and gives 0 for it.
OverhangLimits GetOverhang16_17(const ActuatorSearch &search);

// The load factor |Lz|/LzMax + |Ly|/LyMax (+ |Lx|/LxMax off the vertical) may not exceed 1.
bool JudgeMoment16_17(ActuatorSearch &search);

} // namespace actuator
