#pragma once

#include "ActuatorSearch.h"

#include <optional>

// The judge chain of actuator types 1 and 4 (rod actuators, positioning and pushing, with
// or without an external guide, mounted horizontally or vertically).
namespace actuator {

bool JudgeChain1_4(ActuatorSearch &search);

// Vertical transfer or jig mass: the column m_Max_vertical, or the "RUX" curve over the
// speed where the column holds -1. A row without either is excluded in filter mode.
bool JudgeMassVerticalCurve(ActuatorSearch &search, quint8 kind, double mass);

// Curve key of the vertical mass of the current row; nullopt for a size or lead the
// catalogue charts do not cover.
std::optional<TExpressKey> verticalMassCurveKey(const ResultSet &row, const TInputValue &input);
TExpressResult GetVerticalMassCurve(const ActuatorSearch &search);

} // namespace actuator
