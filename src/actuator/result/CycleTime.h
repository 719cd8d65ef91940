#pragma once

#include "MotionChart.h"

#include <QString>

// Cycle time of one motion of the chosen model and the series of its speed chart. Units:
// mm, mm/s, mm/s2 and s.
namespace actuator {

// The uses of the conditions; transfer is computed as positioning.
enum class MotionUse : int { Positioning = 0, Pushing = 1, Transfer = 2 };

struct CycleTimeInput
{
    double a1 = 0.0; // acceleration
    double a2 = 0.0; // deceleration
    double D = 0.0;  // movement distance
    double V = 0.0;  // speed
    double S = 0.0;  // pushing start point, from the start of the motion
    double vp = 0.0; // pushing speed
    int Use_in = 0;  // 0 positioning, 1 pushing, 2 transfer
    double R = 0.0;  // settling time of the model (column Resting_time); NaN counts as 0
};

// The result-page input a refused value came from; the form shows its range message.
enum class CycleInput { None, Acceleration, Deceleration, MovementDistance, Speed, StartPoint,
                        PushingSpeed };

enum class CycleStatus {
    Computed,
    NotComputed,        // a use value other than 0, 1 or 2: nothing is computed
    InputRefused,       // a value that would divide by zero, overflow a time or make no motion
    StartPointTooClose, // messageKey "MSGPRESSSPEED"
};

struct CycleTimeResult
{
    CycleStatus status = CycleStatus::NotComputed;
    CycleInput refusedInput = CycleInput::None;
    QString messageKey; // "MSGPRESSSPEED", or the range message "MSG0017" of refusedInput
    bool pushing = false;
    bool trapezoid = false; // the motion reaches its speed and runs at it
    double T1 = 0.0;    // acceleration time
    double T2 = 0.0;    // constant-speed time
    double T3 = 0.0;    // deceleration time (speeding up to vp when V < vp in pushing)
    double T5 = 0.0;    // pushing time
    double Total = 0.0; // cycle time T4: T1 + T2 + T3 + R (positioning) or + T5 (pushing)
    MotionChart chart;
};

// The whole calculation of the result page: checks the inputs, then positioning (uses 0 and 2)
// or pushing (use 1) after the start-point check.
CycleTimeResult computeCycleTime(const CycleTimeInput &input);

// True when the start point S leaves no room to reach the pushing speed vp; equality passes.
bool pushingStartPointTooClose(double a1, double a2, double V, double S, double vp);

// Positioning (triangle or trapezoid) with the settling time R; expects a1, a2, D, V > 0.
CycleTimeResult CalcPositioningTime(double a1, double a2, double D, double V, double R);

// Pushing from 0 to the start point S and on at vp to D; no settling time. Expects positive
// a1, a2, V, vp, 0 <= S < D and a start point that passed pushingStartPointTooClose.
CycleTimeResult CalcPushingTime(double a1, double a2, double V, double D, double S, double vp);

} // namespace actuator
