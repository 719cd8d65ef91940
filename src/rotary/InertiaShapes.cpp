/*
 * Works out the mass and moment of inertia of one shape of a load from its dimensions.
 * CalcShapeMoment takes the given mass or derives it from volume and density, then adds the
 * shape's inertia about its own centre to an offset term; a gear transmission takes a branch of
 * its own. The calculation uses only its arguments, and the two globals are merely defined here.
 */
#include "InertiaShapes.h"

#include <cmath>

TInput ShapeInput;
TShapeResult ShapeResult;

namespace {

// The catalogue's own pi/4 and pi/6 (from 3.1415927), not the exact values.
constexpr double kQ4 = 3.1415927 / 4.0;
constexpr double kQ6 = 3.1415927 / 6.0;

// Volume in mm3 times g/cm3 gives milligrams, so k = 1e-6 turns the product into kg: a 100 x 100 x
// 10 plate at 7.85 weighs 100000 * 7.85 * 1e-6 = 0.785.
double massFromDensity(const TInput &in, double k)
{
    const double rho = in.Density;
    switch (in.Shape) {
    case 1:
        return in.D1 * in.D1 * kQ4 * in.LengthA * rho * k;
    case 2:
    case 3:
        return in.LengthA * in.LengthB * in.Thickness * rho * k;
    case 4:
    case 6:
        return in.D1 * in.D1 * kQ4 * in.Thickness * rho * k;
    case 5:
        return in.D1 * in.D1 * in.D1 * kQ6 * rho * k;
    case 7:
        return (in.D1 * in.D1 - in.D2 * in.D2) * kQ4 * in.LengthA * rho * k;
    default:
        return in.M1;
    }
}

double ownInertia(const TInput &in, double m)
{
    switch (in.Shape) {
    case 1:
    case 2:
        return in.LengthA * in.LengthA / 12 * m;
    case 3:
        return (in.LengthA * in.LengthA + in.LengthB * in.LengthB) / 12 * m;
    case 4:
        return in.D1 * in.D1 / 8 * m;
    case 5:
        return in.D1 * in.D1 / 10 * m;
    case 6:
        return in.D1 * in.D1 / 16 * m;
    case 7:
        return (3 * in.D1 * in.D1 + 3 * in.D2 * in.D2 + 4 * in.LengthA * in.LengthA) / 48 * m;
    default:
        return 0.0;
    }
}

} // namespace

bool CalcShapeMoment(const TInput &Input, TShapeResult &Result)
{
    if (Input.Shape < 0 || Input.Shape > 8)
        return true;
    const double k = std::pow(10.0, -6);
    const bool massGiven = Input.MassGiven || Input.Shape == 0 || Input.Shape == 8;
    const double m = massGiven ? Input.M1 : massFromDensity(Input, k);
    Result.Mass = m;
    if (!std::isfinite(m))
        return false;
    double inertia = 0.0;
    if (Input.Shape == 8) {
        // GearInertia is already in kg·m2, so only the D1 term is scaled by k; the ratio enters
        // squared.
        if (Input.GearInertiaGiven)
            inertia = Input.D1 * Input.D1 / 8 * Input.M1 * k
                      + Input.GearRatio * Input.GearRatio * Input.GearInertia;
        else
            inertia = (Input.D1 * Input.D1 * Input.M1 / 8
                       + Input.GearRatio * Input.GearRatio * Input.M2 * Input.D2 * Input.D2 / 8)
                      * k;
    } else {
        const double r = Input.Distance;
        // Parallel axis theorem: r * r * m moves the inertia from the shape's own axis to the
        // table's. The sum is in kg·mm2 until k makes it kg·m2.
        inertia = (ownInertia(Input, m) + r * r * m) * k;
    }
    if (!std::isfinite(inertia))
        return false;
    Result.Inertia = inertia;
    return true;
}

double GetMaterialDensity(int Index)
{
    switch (Index) {
    case 1:
        return 7.1;
    case 2:
        return 7.65;
    case 3:
        return 7.85;
    case 4:
        return 7.9;
    case 5:
        return 2.8;
    default:
        return 0.0;
    }
}
