#pragma once

#include "ChartData.h"

#include <QList>
#include <QPointF>

// Series and axes of the speed chart of one actuator motion.
namespace actuator {

// Speed in mm/s and position in mm over s.
using ChartAxis = core::ChartAxis;
using MotionChart = core::SpeedChartData;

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
