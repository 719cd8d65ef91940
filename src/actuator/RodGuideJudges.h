#pragma once

#include "ActuatorSearch.h"

#include <optional>

// Rod, guide and acceleration judges shared by several chains, with the curve keys and
// formulas they rest on. Helpers return std::nullopt (or -1 for an allowable) where the
// catalogue defines no value; a judge then excludes the row and the compute pass stores -1.
namespace actuator {

bool JudgeMassHorizontal5000(ActuatorSearch &search);
bool JudgeLxInput(ActuatorSearch &search);
bool JudgeRodLoad(ActuatorSearch &search, quint8 kind, double mass);
bool JudgeRodLoadB(ActuatorSearch &search, quint8 kind, double mass);
bool JudgeSpeedHorizontalFlag(ActuatorSearch &search, double mass);
bool JudgeAccelB(ActuatorSearch &search);
bool JudgeDecelB(ActuatorSearch &search);

// Type-14 allowable-mass curve ("RUKN") of the current row; nullopt for a size or lead
// the catalogue has no curve for.
std::optional<TExpressKey> GetMassCurve14(const ResultSet &row, const TInputValue &input);

// Allowable side load at the rod tip in N: support length L1 or L2 by stroke.
std::optional<double> CalcTipLoadLimit(const ResultSet &row, const TInputValue &input);
// The same with the support length by rod size 25, 32 or 63 (L3 for long strokes of 63).
std::optional<double> CalcTipLoadLimitBySize(const ResultSet &row, const TInputValue &input);
// Upper speed in mm/s: the catalogue's, or 400 (no load) / 200 where it is computed.
double CalcHorizontalSpeedLimit(const ResultSet &row, double mass);

// Allowable acceleration in mm/s2 from the four duty-ratio curves; -1 where a curve or
// the picture is missing.
double CalcAccelLimitVertical(const ActuatorSearch &search, const ResultSet &row);
double CalcAccelLimitHorizontal(const ActuatorSearch &search, const ResultSet &row);
double CalcAccelLimitType23(const ActuatorSearch &search, const ResultSet &row);
// One duty curve value, capped at 20000; -1 when the curve is missing.
double ReadAccelCurve(const ActuatorSearch &search, const TExpressKey &key);
// Curves 4, 3, 2, 1 belong to 25, 50, 75 and 100 % duty; -1 outside 0..100 % or when a
// curve the interval needs is missing.
double InterpolateByDuty(double curve4, double curve3, double curve2, double curve1, double duty);

} // namespace actuator
