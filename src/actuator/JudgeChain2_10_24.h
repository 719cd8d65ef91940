#pragma once

#include "ActuatorSearch.h"
#include "OverhangLimits.h"

#include <optional>

// The judge chain of actuator types 2, 10 and 24 (slider tables): the shared judges, then
// the transfer mass against its column or catalogue curve and the load factor of the
// overhangs against the overhang curves.
namespace actuator {

bool JudgeChain2_10_24(ActuatorSearch &search);

// Mounting codes of the mass judge and its curves.
enum MassMount : quint8 { MassHorizontal = 0, MassWall = 1, MassVertical = 2 };

// Transfer mass against m_Max_vertical (vertical) or m_Max_horizontal, or where the column
// holds -1 against the curve of the series ("RUTN": types 2 and 24, "RUTI": type 10). A row
// without a column value or a curve is excluded in filter mode.
bool JudgeMass2_10_24(ActuatorSearch &search, quint8 code, const QString &series, double mass);

// Allowable mass of the current row from the catalogue curves, capped where the charts of
// types 2 and 24 end; NoCurve 1 when the row's size or lead letter has no chart.
std::optional<TExpressKey> massCurveKey2_24(const ResultSet &row, quint8 code,
                                            const TInputValue &input);
TExpressResult GetMassCurve2_24(const ActuatorSearch &search, quint8 code);
TExpressResult GetMassCurve10(const ActuatorSearch &search);

// Allowable overhangs of the current row from the "RUT" curves over the transfer mass; -1
// where no curve gives one. The vertical routine leaves Lx at 0 (it is not rated there).
OverhangLimits GetOverhangVertical2_10_24(ActuatorSearch &search);
OverhangLimits GetOverhangHorizontal2_10_24(ActuatorSearch &search);

// Load factor |Lz|/Lz_Max + |Ly|/Ly_Max (+ |Lx|/Lx_Max off the vertical) of at most 1.
bool JudgeMoment2_10_24(ActuatorSearch &search);

} // namespace actuator
