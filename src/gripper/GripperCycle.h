#pragma once

#include "ChartData.h"

#include <QString>

#include <optional>

// One finger stroke of the chosen gripper: positioning or pushing profile, its times, the
// chart points and the fixed chart axes. Units: mm, mm/s, mm/s2, s.
namespace gripper {

struct CycleInput
{
    double V = 0.0;  // speed
    double a1 = 0.0; // acceleration
    double a2 = 0.0; // deceleration
    double S = 0.0;  // motion distance
    double Vp = 0.0; // pushing speed
    double Sp = 0.0; // pushing start position
    bool pushing = false;
};

// The input the range message names when a profile is refused.
enum class CycleField { None, V, a1, a2, S, Vp, Sp };

enum class PushCase { None, A, B, C };

struct CycleResult
{
    bool computed = false;
    QString messageKey; // "MSGPRESSSPEED" when the pushing speed cannot be reached in time
    CycleField refused = CycleField::None;
    bool triangle = false;
    PushCase pushCase = PushCase::None;
    double t1 = 0.0, t2 = 0.0, t3 = 0.0, t5 = 0.0, T = 0.0;
    core::SpeedChartData chart;
};

// The whole calculation: refuses non-positive or non-finite inputs (and, when pushing, a
// start position at or beyond the distance), checks that the pushing speed is reached before
// the start position, then runs one of the two profiles.
CycleResult CalcCycleTime(const CycleInput &in);
CycleResult CalcPositionCycle(double a1, double a2, double S, double V);
CycleResult CalcPushCycle(double a1, double a2, double V, double S, double Sp, double Vp);

// Distance needed to reach the pushing speed (and, below it, to change from V to Vp).
double pushRunUpDistance(double a1, double a2, double V, double Vp);

// Axis rules of the gripper chart.
core::ChartAxis distanceAxis(double D);
core::ChartAxis speedAxis(double W);
// Empty when T is not a positive finite number.
std::optional<core::ChartAxis> ScaleTimeAxis(double T);

} // namespace gripper

#include <QMetaType>
Q_DECLARE_METATYPE(gripper::CycleInput)
