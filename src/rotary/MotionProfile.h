#pragma once

#include "ChartData.h"

#include <optional>

// One cycle of the rotary table: positioning or pushing, with a triangular or trapezoidal
// speed curve. Angles in deg, speeds in deg/s, accelerations in deg/s2, times in s.
namespace rotary {

struct MotionInput
{
    bool pushing = false;
    double accel = 0.0;      // a
    double decel = 0.0;      // d
    double angle = 0.0;      // θ, used as its absolute value
    double speed = 0.0;      // ω
    double pushAngle = 0.0;  // θp, where pushing starts
    double pushSpeed = 0.0;  // ωp, the model's pushing speed
};

enum class MotionCase { PositionTriangle, PositionTrapezoid, PushTriangle, PushTrapezoid, PushSlower };

// Why no profile could be computed.
enum class MotionFault {
    None,
    PushStartTooLate,   // θ - 1 < θp: the range message of the pushing start angle
    PushNotReachable,   // the pushing speed is not reached before θp ("Rotary_MSG09")
    NoTotalTime         // the total time is not a finite number above 0 (zero angle, zero speed...)
};

struct MotionTimes
{
    MotionCase kind = MotionCase::PositionTrapezoid;
    double T1 = 0.0, T2 = 0.0, T3 = 0.0, T4 = 0.0, T5 = 0.0;
};

struct MotionProfile
{
    MotionFault fault = MotionFault::None;
    MotionTimes times;
};

MotionProfile computeMotion(const MotionInput &input);

// Speed and angle at time t; a t beyond the last segment keeps `previous`.
double speedAt(const MotionInput &input, const MotionTimes &times, double t, double previous);
double angleAt(const MotionInput &input, const MotionTimes &times, double t, double previous);

// Value axis: the next multiple of 20 above round(M) (ties to even), in four intervals.
core::ChartAxis valueAxisFor(double maximum);
// Time axis of a total time T > 0 (steps 0.2, 0.5, 1, 2 of the decade); empty when T is not a
// finite number above 0.
std::optional<core::ChartAxis> timeAxisFor(double total);

// The speed curve (t = kΔ while t <= T5, Δ = time axis maximum / 100) and the angle curve
// (t < T5), with their axes.
core::SpeedChartData motionChart(const MotionInput &input, const MotionTimes &times);

} // namespace rotary
