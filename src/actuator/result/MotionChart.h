#pragma once

#include <QList>
#include <QPointF>

#include <optional>

// Series and axes of the speed chart of one motion. The form hands them to the chart as they
// are: the axes are fixed (minimum 0, the maximum and tick increment given here), never scaled
// automatically.
namespace actuator {

struct ChartAxis
{
    double maximum = 0.0;
    double increment = 0.0;
};

struct MotionChart
{
    QList<QPointF> speed;    // mm/s over s, left axis
    QList<QPointF> position; // mm over s, right axis
    ChartAxis speedAxis;
    ChartAxis positionAxis;
    // Bottom axis; empty when the total time cannot be scaled (zero, negative, infinite or NaN),
    // in which case the form leaves the axis as it was.
    std::optional<ChartAxis> timeAxis;
};

// Points added per acceleration or deceleration phase of the position curve.
constexpr int kPhaseSteps = 100;

// Position axis: the next multiple of 20 above round(D), in four intervals (D in mm).
ChartAxis positionAxisFor(double distanceMm);
// Speed axis: the next multiple of 30 above round(V), in three intervals (V in mm/s).
ChartAxis speedAxisFor(double speedMmS);

// Bottom axis for a total time in s. Total becomes the rounded mantissa, so callers pass a
// copy. Returns false, leaving Total and axis unchanged, for a total that is not a positive
// finite number (the decade loops could never end on it).
bool ScaleTimeAxis(double &Total, ChartAxis &axis);

// Speed and position series of a positioning motion that ends at rest after the settling
// time R; Trapezoid false draws the triangle whose peak is a1*T1.
void DrawMotionChart(MotionChart &chart, bool Trapezoid, double a1, double a2, double T1,
                     double T2, double T3, double R, double V);

// Appends kPhaseSteps points of a phase of constant acceleration: starting at time t0 and
// position x0 with speed u, accelerating at a (negative to slow down) for the given duration.
// The point at the start of the phase is not added; it is the last point of the phase before.
void appendPositionPhase(QList<QPointF> &position, double t0, double x0, double u, double a,
                         double duration);

} // namespace actuator
