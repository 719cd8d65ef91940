#pragma once

#include "ActuatorSearch.h"
#include "OverhangLimits.h"

#include <array>
#include <optional>

// Catalogue curves of actuator types 26 to 29 (belt and screw slide actuators): the
// allowable transfer mass over the speed, the allowable acceleration over the mass and the
// allowable overhangs over the mass. Keys by type, guide (type 26), mounting, size ("25",
// "32"), stroke, speed and acceleration band; every value is capped.
namespace actuator {

struct CappedCurveKey
{
    TExpressKey key;
    double cap = 0.0;
};

// nullopt where the catalogue charts nothing for the case (type 27's mass, a size other
// than "25" or "32", a stroke, speed or acceleration beyond the charts, a mounting other
// than horizontal (0) or wall (2)).
std::optional<CappedCurveKey> MassCurveKey26to29(int type, int guide, const QString &size,
                                                 double speed);
std::optional<CappedCurveKey> AccelCurveKey26to29(int type, int guide, const QString &size,
                                                  double stroke, double mass);
// Keys of Lz, Ly and Lx, in that order.
std::array<std::optional<CappedCurveKey>, 3>
MomentCurveKeys26to29(const TInputValue &input, const QString &size);

// The values for the current row of the search. The mass keeps the curve's NoCurve (1 also
// where no chart applies); acceleration and overhangs read 0 where no curve gives one.
TExpressResult MassCurve26to29(const ActuatorSearch &search);
double AccelCurve26to29(const ActuatorSearch &search);
OverhangLimits MomentCurves26to29(const ActuatorSearch &search);

} // namespace actuator
