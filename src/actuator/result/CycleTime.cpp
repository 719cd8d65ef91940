#include "CycleTime.h"

#include "FloatCompare.h"

#include <cmath>

namespace actuator {

namespace {

const QString kRangeMessage = QStringLiteral("MSG0017");

bool positiveFinite(double v)
{
    return std::isfinite(v) && v > 0.0;
}

CycleTimeResult refused(CycleInput input)
{
    CycleTimeResult r;
    r.status = CycleStatus::InputRefused;
    r.refusedInput = input;
    r.messageKey = kRangeMessage;
    return r;
}

// The motion values the page does not re-check before a calculation: each must be positive,
// since the formulas divide by the accelerations and speeds and take roots of the distance.
CycleInput firstBadMotionValue(const CycleTimeInput &in)
{
    if (!positiveFinite(in.a1))
        return CycleInput::Acceleration;
    if (!positiveFinite(in.a2))
        return CycleInput::Deceleration;
    if (!positiveFinite(in.D))
        return CycleInput::MovementDistance;
    if (!positiveFinite(in.V))
        return CycleInput::Speed;
    return CycleInput::None;
}

// Positive values so small that a time overflows (a speed of 1e-307 mm/s) are refused like
// zero: the phase that overflowed names the input to correct.
CycleTimeResult finiteOrRefused(const CycleTimeResult &r)
{
    if (std::isfinite(r.Total))
        return r;
    if (!std::isfinite(r.T5))
        return refused(CycleInput::PushingSpeed);
    if (!std::isfinite(r.T1))
        return refused(CycleInput::Acceleration);
    if (!std::isfinite(r.T3))
        return refused(CycleInput::Deceleration);
    return refused(CycleInput::Speed);
}

// The bottom axis follows the total; a total that cannot be scaled leaves the chart empty.
void finishChart(CycleTimeResult &r)
{
    double total = r.Total;
    ChartAxis axis;
    if (ScaleTimeAxis(total, axis)) {
        r.chart.timeAxis = axis;
    } else {
        r.chart.timeAxis.reset();
        r.chart.speed.clear();
        r.chart.position.clear();
    }
}

// V >= vp without room to reach V: accelerate to a lower peak, then slow down to vp at S.
void pushWithoutRoom(CycleTimeResult &r, double a1, double a2, double S, double vp)
{
    MotionChart &chart = r.chart;
    r.T1 = std::sqrt((vp * vp + 2.0 * a2 * S) / (a1 * a2 + a1 * a1));
    r.T3 = (a1 * r.T1 - vp) / a2;
    const double peak = a1 * r.T1;
    chart.speed = {QPointF(0.0, 0.0), QPointF(r.T1, peak),
                   QPointF(r.T1 + r.T3, peak - a2 * r.T3), QPointF(r.T1 + r.T3 + r.T5, vp)};
    appendPositionPhase(chart.position, 0.0, 0.0, 0.0, a1, r.T1);
    // Slowing down to vp, not to rest, so the curve meets S with the pushing speed.
    appendPositionPhase(chart.position, r.T1, a1 / 2.0 * r.T1 * r.T1, peak, -a2, r.T3);
}

// Reach V, run at it, then change speed at a2 to vp by S: slowing down when V >= vp
// (sign -1), speeding up when vp is above V (sign +1).
void pushThroughV(CycleTimeResult &r, double a1, double a2, double V, double S, double vp)
{
    MotionChart &chart = r.chart;
    const double sign = V >= vp ? -1.0 : 1.0;
    r.trapezoid = true;
    r.T1 = V / a1;
    r.T2 = (S - V * V / (2.0 * a1) + sign * (V * V - vp * vp) / (2.0 * a2)) / V;
    r.T3 = sign * (vp - V) / a2;
    const double T12 = r.T1 + r.T2;
    const double X2 = a1 / 2.0 * r.T1 * r.T1 + V * r.T2;
    chart.speed = {QPointF(0.0, 0.0), QPointF(r.T1, a1 * r.T1), QPointF(T12, V),
                   QPointF(T12 + r.T3, V + sign * a2 * r.T3),
                   QPointF(T12 + r.T3 + r.T5, vp)};
    appendPositionPhase(chart.position, 0.0, 0.0, 0.0, a1, r.T1);
    chart.position.append(QPointF(T12, X2));
    appendPositionPhase(chart.position, T12, X2, V, sign * a2, r.T3);
}

} // namespace

bool pushingStartPointTooClose(double a1, double a2, double V, double S, double vp)
{
    const double needed = V >= vp ? vp * vp / (2.0 * a1)
                                  : V * V / (2.0 * a1) + (vp * vp - V * V) / (2.0 * a2);
    return S < needed && !core::sameValue(S, needed);
}

CycleTimeResult CalcPositioningTime(double a1, double a2, double D, double V, double R)
{
    CycleTimeResult r;
    r.status = CycleStatus::Computed;
    r.chart.positionAxis = positionAxisFor(D);
    r.chart.speedAxis = speedAxisFor(V);

    double T1 = V / a1;
    double T3 = V / a2;
    const double O = 0.5 * V * (T1 + T3); // distance needed to reach V and stop again
    double T2 = 0.0;
    r.trapezoid = D > O;
    if (r.trapezoid) {
        T2 = (D - O) / V;
    } else {
        T1 = std::sqrt(2.0 * D / (a1 + a1 * a1 / a2));
        T3 = std::sqrt(2.0 * D / (a2 + a2 * a2 / a1));
    }
    r.T1 = T1;
    r.T2 = T2;
    r.T3 = T3;
    r.Total = T1 + T2 + T3 + R;

    DrawMotionChart(r.chart, r.trapezoid, a1, a2, T1, T2, T3, R, V);
    finishChart(r);
    return r;
}

CycleTimeResult CalcPushingTime(double a1, double a2, double V, double D, double S, double vp)
{
    CycleTimeResult r;
    r.status = CycleStatus::Computed;
    r.pushing = true;
    r.T5 = (D - S) / vp;
    r.chart.position.reserve(2 * kPhaseSteps + 3);
    r.chart.position.append(QPointF(0.0, 0.0));
    r.chart.positionAxis = positionAxisFor(D);
    r.chart.speedAxis = speedAxisFor(V >= vp ? V : vp);

    if (V >= vp && V * V / (2.0 * a1) + (V * V - vp * vp) / (2.0 * a2) > S)
        pushWithoutRoom(r, a1, a2, S, vp);
    else
        pushThroughV(r, a1, a2, V, S, vp);

    r.Total = r.T1 + r.T2 + r.T3 + r.T5;
    r.chart.position.append(QPointF(r.Total, S + vp * r.T5));
    finishChart(r);
    return r;
}

CycleTimeResult computeCycleTime(const CycleTimeInput &in)
{
    const auto use = static_cast<MotionUse>(in.Use_in);
    if (use != MotionUse::Positioning && use != MotionUse::Pushing && use != MotionUse::Transfer)
        return {};

    const CycleInput bad = firstBadMotionValue(in);
    if (bad != CycleInput::None)
        return refused(bad);

    if (use != MotionUse::Pushing)
        return finiteOrRefused(
            CalcPositioningTime(in.a1, in.a2, in.D, in.V, std::isnan(in.R) ? 0.0 : in.R));

    if (!positiveFinite(in.vp))
        return refused(CycleInput::PushingSpeed);
    // A start point at or beyond the end leaves nothing to push (a pushing time of 0 or less).
    if (!std::isfinite(in.S) || in.S < 0.0 || in.S >= in.D)
        return refused(CycleInput::StartPoint);
    if (pushingStartPointTooClose(in.a1, in.a2, in.V, in.S, in.vp)) {
        CycleTimeResult r;
        r.status = CycleStatus::StartPointTooClose;
        r.pushing = true;
        r.messageKey = QStringLiteral("MSGPRESSSPEED");
        return r;
    }
    return finiteOrRefused(CalcPushingTime(in.a1, in.a2, in.V, in.D, in.S, in.vp));
}

} // namespace actuator
