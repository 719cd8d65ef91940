#pragma once

#include <QStringList>

#include <optional>

// Gripping forces of one gripper row: the required force, the force on the 100 %, 70 % and
// 40 % curves at the gripping point L, the allowable force at L and the allowable L + H at
// a load ratio. Forces in N, lengths in mm, moments in N·m, ratios in percent.
namespace gripper {

struct THandInput
{
    double L = 0.0; // gripping point
    double GripForce = 0.0;
    double Mass = 0.0;
    double Mu = 0.0;
};

// One curve: segments A, B, C, each F = YMAX - SLOPE * L. TN is carried, not used.
struct THandCurve
{
    double TN = 0.0;
    double YMAX_A = 0.0;
    double SLOPE_A = 0.0;
    double YMAX_B = 0.0;
    double SLOPE_B = 0.0;
    double YMAX_C = 0.0;
    double SLOPE_C = 0.0;
};

struct THandCurve40
{
    double HAND_MIN = 0.0;
    double TN = 0.0;
    double YMAX_A = 0.0;
    double SLOPE_A = 0.0;
    double YMAX_B = 0.0;
    double SLOPE_B = 0.0;
    double YMAX_C = 0.0;
    double SLOPE_C = 0.0;
};

struct THandData
{
    double OVH_ALL_100 = 0.0;
    double OVH_ALL_70 = 0.0;
    double OVH_ALL_40 = 0.0;
    double HAND_MAX = 0.0;
    double HAND_MIN = 0.0;
    double TN = 0.0;
    THandCurve curve100;
    THandCurve curve70;
    THandCurve curve40; // its TN is unused; HAND_MIN above caps it in direct-force mode
};

// Trace of GetHandJud: three lines per call while on (owned by the search object).
struct HandTrace
{
    bool HandTraceOn = false;
    QStringList HandTraceLines;
};

// Required gripping force: the entered force, or Mass * 9.8 * 4 / (TN * mu) with mu capped
// at 0.2. Empty ("cannot be computed") for friction grip with Mu <= 0 or TN <= 0.
std::optional<double> CalcHandForce(bool FrictionGrip, double GripForce, double Mass, double TN,
                                    double Mu);

double GetHandForce100(const THandInput &Input, const THandCurve &Curve, double HandMax);
double GetHandForce70(const THandInput &Input, const THandCurve &Curve);
double GetHandForce40(bool FrictionGrip, const THandInput &Input, const THandCurve40 &Curve);
THandCurve40 curve40Of(const THandData &Data);

// Allowable gripping force at L between the three curves and gripping-point limits;
// core::NoLimit when L lies beyond OVH_ALL_40 or the limits do not increase. Capped at HAND_MAX.
double GetHandJud(bool FrictionGrip, const THandInput &Input, const THandData &Data,
                  HandTrace *trace = nullptr);

// Allowable L + H at load ratio P (percent); core::NoLimit for P above 100 or below 0.
double GetAllowOverhang(double P, double OVH_ALL_100, double OYMAX_100_70, double OSLOPE_100_70,
                        double OVH_ALL_70, double OYMAX_70_40, double OSLOPE_70_40,
                        double OVH_ALL_40);

// F (N) times Arm (mm) in N·m.
inline double CalcExterMoment(double F, double Arm) { return F * Arm / 1000.0; }
// Value in percent of Ref; empty when Ref is 0 (no ratio exists).
std::optional<double> CalcLoadRate(double Value, double Ref);
inline double sumLH(double L, double H) { return L + H; }

} // namespace gripper
