/*
 * Turns a gripping point and a row's curve data into forces, and a load ratio into the overhang it
 * allows. GetHandJud joins the pieces: it evaluates the three curves at L, then picks one or
 * interpolates between two by where L falls among the OVH_ALL limits. The functions keep no state;
 * the one side effect is the lines added to a caller's trace. Breakpoints and limits are compared
 * with a tolerance, so a value typed on a boundary is treated as lying on it.
 */
#include "HandForce.h"

#include "FloatCompare.h"
#include "NoLimit.h"
#include "NumberFormat.h"

#include <algorithm>

namespace gripper {

namespace {

using core::sameValueExtended;

// Breakpoints of the curves: the same for every model.
constexpr double kB100_1 = 27.9, kB100_2 = 55.6;
constexpr double kB70_1 = 26.5, kB70_2 = 62.9;
constexpr double kB40_1 = 26.9, kB40_2 = 41.6;

// "L less than b" with the curve tolerance: a typed breakpoint lies on it.
bool lessThan(double L, double b) { return L < b && !sameValueExtended(L, b); }

double onCurve(double L, double b1, double b2, double ya, double sa, double yb, double sb,
               double yc, double sc)
{
    // A breakpoint belongs to the segment after it: on the 100 % curve L = 27.9 is not less than
    // the first breakpoint, so segment B answers, and L = 55.6 goes to segment C.
    if (lessThan(L, b1))
        return ya - sa * L;
    if (lessThan(L, b2))
        return yb - sb * L;
    return yc - sc * L;
}

// Values within the tolerance are neither less nor greater, which lets the branches below handle
// equality separately.
bool less12(double a, double b) { return a < b && !core::sameValue(a, b); }
bool greater12(double a, double b) { return a > b && !core::sameValue(a, b); }

} // namespace

std::optional<double> CalcHandForce(bool FrictionGrip, double GripForce, double Mass, double TN,
                                    double Mu)
{
    // Direct force needs neither Mu nor TN, so this return comes before their check.
    if (!FrictionGrip)
        return GripForce;
    // Mu and TN divide: a row or condition without them has no required force.
    if (!(Mu > 0.0) || !(TN > 0.0))
        return std::nullopt;
    // With Mass 1, TN 2 and Mu 0.5, mu becomes 0.2 and the result is 39.2 / 0.4 = 98.
    const double mu = (Mu < 0.2 || sameValueExtended(Mu, 0.2)) ? Mu : 0.2;
    return Mass * 9.8 * 4.0 / (TN * mu);
}

double GetHandForce100(const THandInput &Input, const THandCurve &Curve, double HandMax)
{
    const double f = onCurve(Input.L, kB100_1, kB100_2, Curve.YMAX_A, Curve.SLOPE_A, Curve.YMAX_B,
                             Curve.SLOPE_B, Curve.YMAX_C, Curve.SLOPE_C);
    return std::min(f, HandMax);
}

double GetHandForce70(const THandInput &Input, const THandCurve &Curve)
{
    return onCurve(Input.L, kB70_1, kB70_2, Curve.YMAX_A, Curve.SLOPE_A, Curve.YMAX_B,
                   Curve.SLOPE_B, Curve.YMAX_C, Curve.SLOPE_C);
}

double GetHandForce40(bool FrictionGrip, const THandInput &Input, const THandCurve40 &Curve)
{
    const double f = onCurve(Input.L, kB40_1, kB40_2, Curve.YMAX_A, Curve.SLOPE_A, Curve.YMAX_B,
                             Curve.SLOPE_B, Curve.YMAX_C, Curve.SLOPE_C);
    // HAND_MIN caps the force in direct-force mode only; friction grip takes the curve as it is.
    return FrictionGrip ? f : std::min(f, Curve.HAND_MIN);
}

THandCurve40 curve40Of(const THandData &Data)
{
    const THandCurve &c = Data.curve40;
    return {Data.HAND_MIN, Data.TN, c.YMAX_A, c.SLOPE_A, c.YMAX_B, c.SLOPE_B, c.YMAX_C, c.SLOPE_C};
}

double GetHandJud(bool FrictionGrip, const THandInput &Input, const THandData &Data,
                  HandTrace *trace)
{
    const double f100 = GetHandForce100(Input, Data.curve100, Data.HAND_MAX);
    const double f70 = GetHandForce70(Input, Data.curve70);
    const double f40 = GetHandForce40(FrictionGrip, Input, curve40Of(Data));
    if (trace && trace->HandTraceOn) {
        using core::NumberFormat::floatToStr;
        trace->HandTraceLines << QStringLiteral("HAND_JUD_100 = ") + floatToStr(f100)
                              << QStringLiteral("HAND_JUD_70 = ") + floatToStr(f70)
                              << QStringLiteral("HAND_JUD_40 = ") + floatToStr(f40);
    }
    const double x = Input.L;
    const double o100 = Data.OVH_ALL_100, o70 = Data.OVH_ALL_70, o40 = Data.OVH_ALL_40;
    double r = core::NoLimit;
    // Between two limits the force is linear: with limits 50 and 100, forces 200 and 140 and x =
    // 75, the result is 140 + 0.5 * 60 = 170. If no branch applies, r keeps the no-limit marker.
    if (!greater12(x, o100))
        r = f100;
    else if (less12(x, o70) && less12(o100, o70))
        r = f70 + (o70 - x) / (o70 - o100) * (f100 - f70);
    else if (core::sameValue(x, o70))
        r = f70;
    else if (greater12(x, o70) && less12(x, o40) && less12(o70, o40))
        r = f40 + (o40 - x) / (o40 - o70) * (f70 - f40);
    else if (core::sameValue(x, o40))
        r = f40;
    if (!core::isNoLimit(r) && r > Data.HAND_MAX)
        r = Data.HAND_MAX;
    return r;
}

double GetAllowOverhang(double P, double OVH_ALL_100, double OYMAX_100_70, double OSLOPE_100_70,
                        double OVH_ALL_70, double OYMAX_70_40, double OSLOPE_70_40,
                        double OVH_ALL_40)
{
    using core::sameValue;
    if (sameValue(P, 100.0))
        return OVH_ALL_100;
    // P = 85 gives (1 - 0.85) / 0.3 = 0.5, so half of OSLOPE_100_70 is added to OYMAX_100_70.
    if (greater12(P, 70.0) && less12(P, 100.0))
        return OYMAX_100_70 + OSLOPE_100_70 * (1.0 - P / 100.0) / 0.3;
    if (sameValue(P, 70.0))
        return OVH_ALL_70;
    if (greater12(P, 40.0) && less12(P, 70.0))
        return OYMAX_70_40 + OSLOPE_70_40 * (0.7 - P / 100.0) / 0.3;
    if (!greater12(P, 40.0) && !less12(P, 0.0))
        return OVH_ALL_40;
    return core::NoLimit;
}

std::optional<double> CalcLoadRate(double Value, double Ref)
{
    if (Ref == 0.0)
        return std::nullopt;
    return Value / Ref * 100.0;
}

} // namespace gripper
