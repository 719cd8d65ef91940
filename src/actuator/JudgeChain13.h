#pragma once

#include "ActuatorSearch.h"

// The judge chain of actuator type 13 (miniature rod actuators, positioning and pushing, with
// or without an external guide, mounted horizontally or vertically).
namespace actuator {

bool JudgeChain13(ActuatorSearch &search);

// Mass against m_Max_vertical (vertical 1) or m_Max_horizontal, or where the column holds -1
// against the "RUKX" curve over the speed. kind 1 judges the transfer mass, 2 the jig mass.
bool JudgeMass13(ActuatorSearch &search, quint8 vertical, int kind, double mass);

// The "RUKX" mass curve of the current row; NoCurve 1 for a model the charts do not cover.
TExpressResult GetMassCurve13(const ActuatorSearch &search);

// Side load of the mass (x 9.8 N) at the rod tip against F, rated up to a 50 mm lever.
bool JudgeSideLoad13(ActuatorSearch &search, int kind, double mass);
double GetSideLoadMax13(const ResultSet &row, const TInputValue &input);

// Pushing force F_in against the row's maximum over the duty ratio and its F_Min_1.
bool JudgePushForce13(ActuatorSearch &search);

// Pushing-force limits of the row in N; -1 where the catalogue defines none (a size other
// than "6", "10" or "10L", a duty ratio outside 0..100 %, or an empty force column).
double GetPushForceMax13(const ResultSet &row, const TInputValue &input);
double GetPushForceMin13(const ResultSet &row);

} // namespace actuator
