#pragma once

#include "ActuatorSearch.h"

#include <functional>

// The judge chain of actuator types 5 and 6 (rod actuators on AC supply, positioning and
// pushing, with or without an external guide, mounted horizontally or vertically).
namespace actuator {

bool JudgeChain5_6(ActuatorSearch &search);

// Pushing force against the row's upper limit over the duty ratio and its lower limit F_Min.
bool JudgePushForce5_6(ActuatorSearch &search);

// Pushing-force limits of the current row in N; -1 where the catalogue defines none (a size
// other than 25, 32 or 63, a duty ratio outside 0..100 %, or an empty force column).
double GetPushForceMax5_6(const ResultSet &row, const TInputValue &input);
double GetPushForceMin5_6(const ResultSet &row);

} // namespace actuator
