#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class ResultSet;

// The checks of one rotary table model against the engineer's conditions. All values are in
// base units: degC, deg, deg/s, deg/s2, kg·m2, kg, mm, N, N·m.

struct TRotaryCondition
{
    int LoadType = 0; // 0 static load, 1 inertial and resistance load
    double SwingAngle = 0.0;
    double Temperature = 0.0;
    double MountAngle = 0.0; // 90, 0 or -90
    int Friction = 0;        // 1: a friction load is present
    int Offset = 0;          // 1: the centre of gravity lies off the rotation axis
    double Inertia = 0.0;
    double Mass = 0.0;
    double Speed = 0.0;
    double Accel = 0.0;
    double Decel = 0.0;
    double La = 0.0;
    double Lb = 0.0;
    double ClampDistance = 0.0;
    double FrictionDistance = 0.0;
    double FrictionMass = 0.0;
    double FrictionCoef = 0.0;
    double ClampForce = 0.0;
};

struct TRotaryResult
{
    double Inertia = 0.0;
    double InertiaAllow = 0.0;
    double Torque = 0.0;
    double TorqueAllow = 0.0;
    double Accel = 0.0;
    double AccelMin = 0.0;
    double AccelMax = 0.0;
    double Decel = 0.0;
    double Speed = 0.0;
    double SpeedMin = 0.0;
    double SpeedMax = 0.0;
    double RadialLoad = 0.0;
    double RadialAllow = 0.0;
    double ThrustLoadA = 0.0;
    double ThrustAllowA = 0.0;
    double ThrustLoadB = 0.0;
    double ThrustAllowB = 0.0;
    double MomentLoad = 0.0;
    double MomentAllow = 0.0;
};

// The conditions and results of the rotary tool's current selection (they live as long as
// the program; nothing clears the result).
extern TRotaryCondition RotaryCondition;
extern TRotaryResult RotaryResult;

// Zeroes every field but LoadType and FrictionDistance; the tool fills them all afterwards.
void ClearRotaryCondition(TRotaryCondition &condition);

namespace rotary {

// A catalogue curve as stored: the count text and the point texts (x1..x10, y1..y10).
struct CurveTexts
{
    QString count;
    std::array<QString, 10> x;
    std::array<QString, 10> y;
};

// Where the columns that RotaryModel reads sit in a read of table Rotary: a walk over many
// rows looks them up once.
struct RotaryColumns
{
    explicit RotaryColumns(const ResultSet &rows);
    // The names of every column RotaryModel reads.
    static QStringList names();

    std::array<int, 12> numbers{}; // T_MIN .. W_MAX, Ra, Tha, Thb, Mom
    struct Curve
    {
        int count = -1;
        std::array<int, 10> x{};
        std::array<int, 10> y{};
    };
    Curve inertia;
    Curve torque;
};

// The columns of one `Rotary` row that the checks read.
struct RotaryModel
{
    double T_MIN = 0.0, T_MAX = 0.0;
    double ANG_MIN = 0.0, ANG_MAX = 0.0;
    double Wad_Min = 0.0, Wad_Max = 0.0;
    double W_MIN = 0.0, W_MAX = 0.0;
    CurveTexts inertiaCurve; // I_wa_No, wa1..10 (deg/s2), I1..10 (kg·m2)
    CurveTexts torqueCurve;  // Tr_w_No, w1..10 (deg/s), Tr1..10 (N·m)
    double Ra = 0.0, Tha = 0.0, Thb = 0.0, Mom = 0.0;

    // The current row of a query on table Rotary.
    static RotaryModel fromRow(const ResultSet &row);
    static RotaryModel fromRow(const ResultSet &row, const RotaryColumns &columns);
};

// Outcome of a curve check.
enum CurveCheckCode { WithinCurve = 0, ExceedsCurve = 1, OutsideCurve = 2 };

// A value above its allowable; one equal to it within the tolerance of core::sameValue is not.
// The curve checks, the load check and the marks of a named model's rows all judge by it.
bool exceeds(double value, double allowable);

} // namespace rotary

// yA + (yB - yA) / (xB - xA) * (x - xA); yA when the two x are equal (no segment width).
double InterpolateLinear(double x, double xA, double yA, double xB, double yB);

// Value of the curve at x. A count that is not an integer of at least 2, or an x outside the
// curve's points, gives no value. Point texts that are not numbers count as 0.
std::optional<double> CurveValue(const rotary::CurveTexts &curve, double x);

bool CheckRotaryTemperature(const rotary::RotaryModel &row, double Temperature);
bool CheckRotaryAngle(const rotary::RotaryModel &row, double SwingAngle);
bool CheckRotaryAccel(const rotary::RotaryModel &row, double Accel, TRotaryResult &result);
bool CheckRotaryDecel(const rotary::RotaryModel &row, double Decel, TRotaryResult &result);
bool CheckRotarySpeed(const rotary::RotaryModel &row, double Speed, TRotaryResult &result);
// Allowable inertia at the larger of accel and decel; writes InertiaAllow for codes 0 and 1.
int CheckRotaryInertia(const rotary::RotaryModel &row, double Accel, double Decel,
                       double Inertia, TRotaryResult &result);
// Required torque against the torque curve at the speed; writes Torque and TorqueAllow for
// codes 0 and 1.
int CheckRotaryTorque(const rotary::RotaryModel &row, const TRotaryCondition &c,
                      TRotaryResult &result);
// The required torque alone (N·m).
double RequiredTorque(const TRotaryCondition &c);
// Radial, thrust and moment loads of the inertial load; true when each is within its
// allowable. A mounting angle other than 90, 0 and -90 is an input error: false, nothing
// written.
bool CheckRotaryLoad(const rotary::RotaryModel &row, const TRotaryCondition &c,
                     TRotaryResult &result);
