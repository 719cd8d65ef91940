#pragma once

#include "ActuatorSearch.h"
#include "OverhangLimits.h"

#include <optional>

// The judge chain of actuator type 15 (rodless actuators with guide 3 or 4, the "RUR"
// charts): the same judges for every use and mounting, with a stroke condition on st_Max.
// When no candidate takes the stroke, a horizontal load may have no sideways overhang, and
// the overhang checks then leave Ly out.
namespace actuator {

bool JudgeChain15(ActuatorSearch &search);

// Transfer mass against m_Max_horizontal, or where it holds -1 against the "RUR" curve.
bool JudgeMass15(ActuatorSearch &search, double mass);
// The mass curve key of the current row; nullopt where the charts have none.
std::optional<TExpressKey> GetMassCurve15(const ResultSet &row, const TInputValue &input);

// Counts the candidates with st_Max at least the stroke into StMaxCount and adds that
// condition: always off the horizontal (stops when nothing is left), on the horizontal only
// when some candidate takes the stroke, else the load may have no Ly.
bool JudgeStrokeMax15(ActuatorSearch &search, quint8 mounting);
bool JudgeOverhang15(ActuatorSearch &search);

// Allowable overhangs from the "RUR" charts over the mass, by guide and stroke band, capped;
// -1 where no chart gives one.
OverhangLimits GetOverhangHorizontal15(const ActuatorSearch &search);
OverhangLimits GetOverhangWall15(const ActuatorSearch &search);
bool JudgeMoment15(ActuatorSearch &search);

} // namespace actuator
