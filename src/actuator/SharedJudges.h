#pragma once

#include "ActuatorSearch.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// Judges that several judge chains share: one operating condition against the limit
// columns of table Actuator. True lets the chain go on; false stops it after the judge's
// message. Mass kind 1 judges the transfer mass (title Lblm), kind 2 the jig mass
// (title Lblm_jig); the chains pass the mass to compare.
namespace actuator {

bool JudgeTemperature(ActuatorSearch &search);
bool JudgeAccel(ActuatorSearch &search);
bool JudgeDecel(ActuatorSearch &search);
bool JudgeSpeedVertical(ActuatorSearch &search);
bool JudgeSpeedHorizontal(ActuatorSearch &search);
bool JudgeMassHorizontal2000(ActuatorSearch &search, quint8 kind, double mass);
bool JudgeMassHorizontal3000(ActuatorSearch &search, quint8 kind, bool filter, double mass);
bool JudgeMassHorizontal(ActuatorSearch &search, quint8 kind, bool filter, double mass);
// The 2000 or 3000 mm/s2 class of horizontal mounting: above 2000 the load must hold at 3000
// (acceleration, deceleration and the 3000 mass are judged), else a load the 3000 column
// carries is still rated against 3000 and a heavier one against 2000. Sets the allowable
// acceleration and deceleration to the class and gives its mass; nullopt after a judge stopped.
std::optional<double> judgeAccelerationClass(ActuatorSearch &search, quint8 kind, double mass);
bool JudgeMassVertical(ActuatorSearch &search, quint8 kind, bool filter, double mass);
bool JudgeStrokeMax(ActuatorSearch &search);
bool JudgePushSpeed(ActuatorSearch &search);
bool JudgePushForce(ActuatorSearch &search);
bool JudgeOverhang(ActuatorSearch &search);

// The overhang judge of every chain: each overhang of the load against its column of the
// current row (a missing limit fails it). columnsOf names the columns of the mounting and the
// inputs they limit; false: the mounting's overhangs are not judged and the row is not traced.
using OverhangColumns = std::function<bool(const ActuatorSearch &search, QStringList &columns,
                                           QList<double> &inputs)>;
bool judgeOverhangColumns(ActuatorSearch &search, const char *name,
                          const OverhangColumns &columnsOf);

// Pushing-force limits of the current row for the conditions, in N; -1 where the catalogue
// defines none (another motor type or size when warm, a duty ratio outside 0..100 %, a
// pushing speed below 1 mm/s, or an empty force column).
double GetPushForceMax(const ResultSet &row, const TInputValue &input);
double GetPushForceMin(const ResultSet &row, const TInputValue &input);

// The pushing-force window of every chain: F_in must lie within the row's [min, max] from the
// chain's limit functions (-1: undefined, the force fails); stops with key, titled LblF.
using PushForceLimit = std::function<double(const ResultSet &row, const TInputValue &input)>;
bool judgePushForceWindow(ActuatorSearch &search, const char *name, const QString &key,
                          const PushForceLimit &max, const PushForceLimit &min);

} // namespace actuator
