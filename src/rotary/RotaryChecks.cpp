/*
 * Judges one rotary table model against the wanted conditions: plain range checks, two curve
 * checks and a load check. RotaryColumns finds the column positions, RotaryModel::fromRow copies a
 * row through them, and the checks compare that model with the condition and note limits and loads
 * in the caller's result. The curve checks look up their allowable with CurveValue, and they and
 * the load check end in exceeds. The two globals are defined here, yet the functions work only on
 * what they are passed.
 */
#include "RotaryChecks.h"

#include "FloatCompare.h"
#include "NumberFormat.h"
#include "data/ResultSet.h"

#include <QtGlobal>

#include <array>
#include <cmath>
#include <iterator>

TRotaryCondition RotaryCondition;
TRotaryResult RotaryResult;

namespace {

constexpr double kGravity = 9.807;  // the catalogue's own constant, not 9.80665
constexpr double kPi = 3.14159;     // as the catalogue's torque formula states it

bool inRange(double value, double low, double high)
{
    return core::greaterOrSame(value, low) && core::lessOrSame(value, high);
}

double pointValue(const QString &text)
{
    double value = 0.0;
    if (!core::NumberFormat::strToFloat(text, &value))
        return 0.0;
    return value;
}

rotary::RotaryColumns::Curve curveColumns(const ResultSet &rows, const char *countColumn,
                                           const char *xPrefix, const char *yPrefix)
{
    rotary::RotaryColumns::Curve c;
    c.count = rows.columnIndex(QLatin1String(countColumn));
    for (int k = 0; k < 10; ++k) {
        c.x[k] = rows.columnIndex(QLatin1String(xPrefix) + QString::number(k + 1));
        c.y[k] = rows.columnIndex(QLatin1String(yPrefix) + QString::number(k + 1));
    }
    return c;
}

rotary::CurveTexts readCurve(const ResultSet &row, const rotary::RotaryColumns::Curve &columns)
{
    rotary::CurveTexts curve;
    curve.count = row.AsStringAt(columns.count);
    for (int k = 0; k < 10; ++k) {
        curve.x[k] = row.AsStringAt(columns.x[k]);
        curve.y[k] = row.AsStringAt(columns.y[k]);
    }
    return curve;
}

bool mountIs(double mount, double value)
{
    return core::sameValue(mount, value);
}

} // namespace

void ClearRotaryCondition(TRotaryCondition &condition)
{
    const int loadType = condition.LoadType;
    const double frictionDistance = condition.FrictionDistance;
    condition = TRotaryCondition();
    condition.LoadType = loadType;
    condition.FrictionDistance = frictionDistance;
}

namespace rotary {

namespace {

// fromRow picks these by position, so the order must match its indices: 8 to 11 are Ra, Tha, Thb
// and Mom. A new name needs a place in numbers as well, which the static_assert in the constructor
// enforces.
const char *const kNumberColumns[] = {"T_MIN", "T_MAX", "ANG_MIN", "ANG_MAX",
                                      "Wad_Min", "Wad_Max", "W_MIN", "W_MAX",
                                      "Ra", "Tha", "Thb", "Mom"};
// Count column, x prefix and y prefix of the inertia and the torque curve.
const char *const kCurveColumns[2][3] = {{"I_wa_No", "wa", "I"}, {"Tr_w_No", "w", "Tr"}};

} // namespace

RotaryColumns::RotaryColumns(const ResultSet &rows)
    : inertia(curveColumns(rows, kCurveColumns[0][0], kCurveColumns[0][1], kCurveColumns[0][2]))
    , torque(curveColumns(rows, kCurveColumns[1][0], kCurveColumns[1][1], kCurveColumns[1][2]))
{
    static_assert(std::size(kNumberColumns) == std::tuple_size_v<decltype(numbers)>);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = rows.columnIndex(QLatin1String(kNumberColumns[i]));
}

QStringList RotaryColumns::names()
{
    QStringList all;
    for (const char *name : kNumberColumns)
        all << QLatin1String(name);
    for (const auto &curve : kCurveColumns) {
        all << QLatin1String(curve[0]);
        for (int k = 1; k <= 10; ++k)
            all << QLatin1String(curve[1]) + QString::number(k)
                << QLatin1String(curve[2]) + QString::number(k);
    }
    return all;
}

// Looks up all the columns again on each call; for a walk over many rows, build one RotaryColumns
// and use the other overload.
RotaryModel RotaryModel::fromRow(const ResultSet &row)
{
    return fromRow(row, RotaryColumns(row));
}

RotaryModel RotaryModel::fromRow(const ResultSet &row, const RotaryColumns &columns)
{
    RotaryModel m;
    const auto number = [&](int i) { return row.AsFloatAt(columns.numbers[i]); };
    m.T_MIN = number(0);
    m.T_MAX = number(1);
    m.ANG_MIN = number(2);
    m.ANG_MAX = number(3);
    m.Wad_Min = number(4);
    m.Wad_Max = number(5);
    m.W_MIN = number(6);
    m.W_MAX = number(7);
    m.inertiaCurve = readCurve(row, columns.inertia);
    m.torqueCurve = readCurve(row, columns.torque);
    m.Ra = number(8);
    m.Tha = number(9);
    m.Thb = number(10);
    m.Mom = number(11);
    return m;
}

} // namespace rotary

double InterpolateLinear(double x, double xA, double yA, double xB, double yB)
{
    if (xB == xA)
        return yA;
    // For example, x = 15 between (10, 4) and (20, 2) gives 4 + (-2 / 10) * 5 = 3.
    return yA + (yB - yA) / (xB - xA) * (x - xA);
}

std::optional<double> CurveValue(const rotary::CurveTexts &curve, double x)
{
    bool ok = false;
    const int n = curve.count.trimmed().toInt(&ok);
    // A curve needs two points; anything else (empty, text, 0, 1) offers no segment.
    if (!ok || n < 2)
        return std::nullopt;
    // Each point's x is read once: the end of one segment starts the next.
    double xB = pointValue(curve.x[0]);
    // Segment k runs from point k to point k + 1. A count of 3 tries segments 1 and 2 and stops at
    // k = 3; a count above 10 is read as 10 points.
    for (int k = 1; k <= 9; ++k) {
        if (n == k)
            return std::nullopt;
        const double xA = xB;
        xB = pointValue(curve.x[k]);
        // Only the first segment owns its left end. An x on a shared point has already been taken
        // by the segment before it, so a vertical step in the curve yields the value of the
        // earlier segment.
        const bool lowOk = k == 1 ? core::greaterOrSame(x, xA) : (x > xA && !core::sameValue(x, xA));
        if (lowOk && core::lessOrSame(x, xB))
            return InterpolateLinear(x, xA, pointValue(curve.y[k - 1]), xB, pointValue(curve.y[k]));
    }
    return std::nullopt;
}

bool CheckRotaryTemperature(const rotary::RotaryModel &row, double Temperature)
{
    return inRange(Temperature, row.T_MIN, row.T_MAX);
}

bool CheckRotaryAngle(const rotary::RotaryModel &row, double SwingAngle)
{
    return inRange(SwingAngle, row.ANG_MIN, row.ANG_MAX);
}

bool CheckRotaryAccel(const rotary::RotaryModel &row, double Accel, TRotaryResult &result)
{
    result.AccelMin = row.Wad_Min;
    result.AccelMax = row.Wad_Max;
    return inRange(Accel, row.Wad_Min, row.Wad_Max);
}

// Acceleration and deceleration share the Wad limits and the AccelMin and AccelMax fields, so
// either call leaves the same values there for a given model.
bool CheckRotaryDecel(const rotary::RotaryModel &row, double Decel, TRotaryResult &result)
{
    result.AccelMin = row.Wad_Min;
    result.AccelMax = row.Wad_Max;
    return inRange(Decel, row.Wad_Min, row.Wad_Max);
}

bool CheckRotarySpeed(const rotary::RotaryModel &row, double Speed, TRotaryResult &result)
{
    result.SpeedMin = row.W_MIN;
    result.SpeedMax = row.W_MAX;
    return inRange(Speed, row.W_MIN, row.W_MAX);
}

int CheckRotaryInertia(const rotary::RotaryModel &row, double Accel, double Decel,
                       double Inertia, TRotaryResult &result)
{
    // One curve serves both ramps, so the faster change of speed decides: 300 and 500 look up the
    // curve at 500.
    const double x = Accel > Decel ? Accel : Decel;
    const std::optional<double> allow = CurveValue(row.inertiaCurve, x);
    if (!allow)
        return rotary::OutsideCurve;
    result.InertiaAllow = *allow;
    return rotary::exceeds(Inertia, *allow) ? rotary::ExceedsCurve : rotary::WithinCurve;
}

double RequiredTorque(const TRotaryCondition &c)
{
    // N times mm over 1000 gives N·m: 50 N at 200 mm need 10. The factor 1.5 of the inertial case
    // is not applied here.
    if (c.LoadType == 0)
        return c.ClampForce * c.ClampDistance / 1000.0;
    const double accel = c.Accel > c.Decel ? c.Accel : c.Decel;
    // Torque is inertia times angular acceleration in rad/s2, hence the degree conversion: 0.1
    // kg·m2 at 1800 deg/s2 gives 3.14 N·m, counted 1.5 times below as 4.71.
    const double ta = accel * c.Inertia * kPi / 180.0;
    // Gravity adds torque only when the load's centre is off the axis and the mounting angle is 0,
    // where CheckRotaryLoad treats the weight as radial.
    const double tg = (c.Offset == 1 && mountIs(c.MountAngle, 0.0))
                          ? c.Mass * c.La * kGravity / 1000.0
                          : 0.0;
    const double tf = kGravity * c.FrictionMass * c.FrictionDistance * c.FrictionCoef / 1000.0;
    if (c.Friction == 1)
        return 1.5 * tf + 1.5 * tg + 1.5 * ta;
    return 1.5 * tg + 1.5 * ta;
}

int CheckRotaryTorque(const rotary::RotaryModel &row, const TRotaryCondition &c,
                      TRotaryResult &result)
{
    const std::optional<double> allow = CurveValue(row.torqueCurve, c.Speed);
    if (!allow)
        return rotary::OutsideCurve;
    const double torque = RequiredTorque(c);
    result.Torque = torque;
    result.TorqueAllow = *allow;
    return rotary::exceeds(torque, *allow) ? rotary::ExceedsCurve : rotary::WithinCurve;
}

bool CheckRotaryLoad(const rotary::RotaryModel &row, const TRotaryCondition &c,
                     TRotaryResult &result)
{
    if (c.LoadType == 0)
        return true;
    const double weight = kGravity * c.Mass;
    double radial = 0.0, thrustA = 0.0, thrustB = 0.0, moment = 0.0;
    // At 0 the weight acts across the axis, with lever arm Lb whether or not the load is offset.
    // At 90 or -90 it acts along the axis, as thrust B or A, and causes a moment only through the
    // offset La.
    if (mountIs(c.MountAngle, 0.0)) {
        radial = weight;
        moment = c.Mass * c.Lb * kGravity / 1000.0;
    } else if (mountIs(c.MountAngle, 90.0)) {
        thrustB = weight;
        moment = c.Offset == 1 ? c.Mass * c.La * kGravity / 1000.0 : 0.0;
    } else if (mountIs(c.MountAngle, -90.0)) {
        thrustA = weight;
        moment = c.Offset == 1 ? c.Mass * c.La * kGravity / 1000.0 : 0.0;
    } else {
        qWarning("CheckRotaryLoad: mounting angle %g is not 90, 0 or -90", c.MountAngle);
        return false;
    }
    // Written before the verdict, so a failing model still shows its loads and limits.
    result.MomentAllow = row.Mom;
    result.ThrustAllowA = row.Tha;
    result.ThrustAllowB = row.Thb;
    result.RadialAllow = row.Ra;
    result.RadialLoad = radial;
    result.ThrustLoadA = thrustA;
    result.ThrustLoadB = thrustB;
    result.MomentLoad = moment;
    return !rotary::exceeds(moment, row.Mom) && !rotary::exceeds(thrustA, row.Tha)
           && !rotary::exceeds(thrustB, row.Thb) && !rotary::exceeds(radial, row.Ra);
}

bool rotary::exceeds(double value, double allowable)
{
    // A plain > alone would reject a load that differs from its limit only by rounding.
    return value > allowable && !core::sameValue(value, allowable);
}
