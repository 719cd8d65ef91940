/*
 * Turns one stroke's distance, speeds and accelerations into phase times, chart points and axis
 * scales. CalcCycleTime is the checked way in: it tests the inputs, then hands over to the
 * positioning or the pushing profile, which divide by them without testing again. Both profiles
 * settle the phase times first, then draw speed as straight lines and position as sampled
 * parabolas. They end in finish, which needs T to be set.
 */
#include "GripperCycle.h"

#include "FloatCompare.h"

#include <QPointF>

#include <cmath>
#include <cstdint>

namespace gripper {

namespace {

constexpr int kSteps = 100; // points per accelerating or decelerating phase

// Halves to even, as the original's Round.
std::int64_t roundEven(double v) { return std::int64_t(std::nearbyint(v)); }

// Position over one phase starting at (t0, x0) with speed v0 and acceleration a, in kSteps.
void appendPhase(QList<QPointF> &points, double t0, double x0, double v0, double a, double dt)
{
    // Starts at 1 because the phase's first point is already in the list, added by the caller or
    // as the last point of the phase before.
    for (int i = 1; i <= kSteps; ++i) {
        const double tau = i * dt / kSteps;
        points.append(QPointF(t0 + tau, x0 + v0 * tau + 0.5 * a * tau * tau));
    }
}

bool positiveFinite(double v) { return std::isfinite(v) && v > 0.0; }

CycleResult refusedBy(CycleField f)
{
    CycleResult r;
    r.refused = f;
    return r;
}

void finish(CycleResult &r)
{
    r.computed = true;
    r.chart.timeAxis = ScaleTimeAxis(r.T);
}

} // namespace

core::ChartAxis distanceAxis(double D)
{
    if (D > 5.0) {
        // Gives four steps of a multiple of 5 that end beyond the distance: 50 gives 12, then 2,
        // so q = 3 and the axis ends at 60 in steps of 15. Exactly 20 already moves on to 40.
        const std::int64_t q = (roundEven(D) / 4) / 5 + 1;
        return {double(q * 5 * 4), double(q * 5)};
    }
    return {5.0, 1.0};
}

core::ChartAxis speedAxis(double W)
{
    // Three steps of a multiple of 10: a speed of 100 gives 33, then 3, so q = 4 and the axis ends
    // at 120 in steps of 40.
    const std::int64_t q = (roundEven(W) / 3) / 10 + 1;
    return {double(q * 10 * 3), double(q * 10)};
}

std::optional<core::ChartAxis> ScaleTimeAxis(double T)
{
    if (!positiveFinite(T))
        return std::nullopt;
    // T becomes a leading figure m and k decimal shifts. From 1 up, m is at least 1 and below 10;
    // under 1 it is above 1 and at most 10, so 0.1 gives m = 10 and k = 2.
    double m = T;
    int k = 0;
    const bool large = T >= 1.0;
    if (large) {
        while (m >= 10.0) {
            m /= 10.0;
            ++k;
        }
    } else {
        while (m <= 1.0) {
            m *= 10.0;
            ++k;
        }
    }
    double s = 2.0;
    if (m < 1.5)
        s = 0.2;
    else if (m <= 3.0)
        s = 0.5;
    else if (m <= 5.0)
        s = 1.0;
    const double scale = std::pow(10.0, k);
    const double inc = large ? s * scale : s / scale;
    double M = 0.0;
    const auto mm = std::int64_t(std::trunc(m * 100000.0));
    const auto ss = std::int64_t(std::trunc(s * 100000.0));
    // A time off the step grid is lifted to the next step: 12.3 gives m = 1.23 and s = 0.2, then
    // 12 / 2 + 1 = 7 steps, an axis to 14 in steps of 2. A time on the grid, such as 4, is its own
    // end.
    if (mm % ss != 0)
        M = double(std::int64_t(std::trunc(m * 10.0)) / std::int64_t(std::trunc(s * 10.0)) + 1) * s;
    else
        M = double(std::int64_t(std::trunc(m * 10.0))) / 10.0;
    return core::ChartAxis{large ? M * scale : M / scale, inc};
}

CycleResult CalcPositionCycle(double a1, double a2, double S, double V)
{
    CycleResult r;
    double t1 = V / a1;
    double t3 = V / a2;
    double t2 = 0.0;
    // Speeding up to V and braking covers 0.5 * V * (t1 + t3). With V 100 and both accelerations
    // 1000 that is 10 mm: a stroke of 5 is a triangle, a stroke of 50 leaves t2 = 40 / 100 = 0.4
    // s.
    r.triangle = 0.5 * V * (t1 + t3) >= S;
    if (r.triangle) {
        // Solves for the two ramps together covering S while meeting at one peak speed, a1 * t1 =
        // a2 * t3.
        t1 = std::sqrt(2.0 * S / (a1 + a1 * a1 / a2));
        t3 = std::sqrt(2.0 * S / (a2 + a2 * a2 / a1));
    } else {
        t2 = (S - 0.5 * V * (t1 + t3)) / V;
    }
    r.t1 = t1;
    r.t2 = t2;
    r.t3 = t3;
    r.T = t1 + t2 + t3;
    r.chart.positionAxis = distanceAxis(S);
    r.chart.speedAxis = speedAxis(V);
    auto &sp = r.chart.speed;
    auto &pos = r.chart.position;
    pos.append(QPointF(0.0, 0.0));
    appendPhase(pos, 0.0, 0.0, 0.0, a1, t1);
    if (!r.triangle) {
        const double p2 = 0.5 * a1 * t1 * t1 + V * t2;
        sp = {QPointF(0, 0), QPointF(t1, a1 * t1), QPointF(t1 + t2, V),
              QPointF(t1 + t2 + t3, V - a2 * t3), QPointF(t1 + t2 + t3, 0)};
        pos.append(QPointF(t1 + t2, p2));
        appendPhase(pos, t1 + t2, p2, V, -a2, t3);
        pos.append(QPointF(t1 + t2 + t3, p2 + 0.5 * a2 * t3 * t3));
    } else {
        const double peak = a1 * t1;
        sp = {QPointF(0, 0), QPointF(t1, peak), QPointF(t1 + t3, peak - a2 * t3),
              QPointF(t1 + t3, 0)};
        appendPhase(pos, t1, 0.5 * a1 * t1 * t1, peak, -a2, t3);
        pos.append(QPointF(t1 + t3, 0.5 * a1 * t1 * t1 + 0.5 * a2 * t3 * t3));
    }
    finish(r);
    return r;
}

double pushRunUpDistance(double a1, double a2, double V, double Vp)
{
    // Below Vp the speed first rises to V at a1, then to Vp at a2.
    return V >= Vp ? 0.5 * Vp * Vp / a1 : 0.5 * V * V / a1 + 0.5 * (Vp * Vp - V * V) / a2;
}

CycleResult CalcPushCycle(double a1, double a2, double V, double S, double Sp, double Vp)
{
    CycleResult r;
    r.t5 = (S - Sp) / Vp;
    auto &sp = r.chart.speed;
    auto &pos = r.chart.position;
    pos.append(QPointF(0.0, 0.0));
    const double runUp = 0.5 * V * V / a1 + 0.5 * (V * V - Vp * Vp) / a2;
    if (V >= Vp && runUp <= Sp) {
        r.pushCase = PushCase::A;
        r.t1 = V / a1;
        r.t2 = (Sp - runUp) / V;
        r.t3 = (V - Vp) / a2;
    } else if (V >= Vp) {
        r.pushCase = PushCase::B;
        r.triangle = true;
        // The peak stays below V here. t1 follows from rising at a1 and falling to Vp at a2 within
        // exactly Sp; t3 is not negative as long as Sp covers pushRunUpDistance, which
        // CalcCycleTime checks first.
        r.t1 = std::sqrt((Vp * Vp + 2.0 * a2 * Sp) / (a1 * a2 + a1 * a1));
        r.t3 = (a1 * r.t1 - Vp) / a2;
    } else {
        r.pushCase = PushCase::C;
        r.t1 = V / a1;
        r.t2 = (Sp - 0.5 * V * V / a1 - 0.5 * (Vp * Vp - V * V) / a2) / V;
        r.t3 = (Vp - V) / a2;
    }
    const double t1 = r.t1, t2 = r.t2, t3 = r.t3;
    r.T = t1 + t2 + t3 + r.t5;
    r.chart.positionAxis = distanceAxis(S);
    r.chart.speedAxis = speedAxis(r.pushCase == PushCase::C ? Vp : V);
    appendPhase(pos, 0.0, 0.0, 0.0, a1, t1);
    if (r.pushCase == PushCase::B) {
        const double peak = a1 * t1;
        sp = {QPointF(0, 0), QPointF(t1, peak), QPointF(t1 + t3, peak - a2 * t3),
              QPointF(r.T, Vp)};
        appendPhase(pos, t1, 0.5 * a1 * t1 * t1, peak, -a2, t3);
    } else {
        const double sign = r.pushCase == PushCase::A ? -1.0 : 1.0;
        const double p2 = 0.5 * a1 * t1 * t1 + V * t2;
        sp = {QPointF(0, 0), QPointF(t1, a1 * t1), QPointF(t1 + t2, V),
              QPointF(t1 + t2 + t3, V + sign * a2 * t3), QPointF(r.T, Vp)};
        pos.append(QPointF(t1 + t2, p2));
        appendPhase(pos, t1 + t2, p2, V, sign * a2, t3);
    }
    // Pushing runs at constant Vp, so one end point is enough; by the way t5 was set, it lies at
    // S.
    pos.append(QPointF(r.T, Sp + Vp * r.t5));
    finish(r);
    return r;
}

CycleResult CalcCycleTime(const CycleInput &in)
{
    if (!positiveFinite(in.V))
        return refusedBy(CycleField::V);
    if (!positiveFinite(in.a1))
        return refusedBy(CycleField::a1);
    if (!positiveFinite(in.a2))
        return refusedBy(CycleField::a2);
    if (!positiveFinite(in.S))
        return refusedBy(CycleField::S);
    if (!in.pushing)
        return CalcPositionCycle(in.a1, in.a2, in.S, in.V);
    if (!positiveFinite(in.Vp))
        return refusedBy(CycleField::Vp);
    // A start at or beyond the end leaves no pushing time.
    if (!std::isfinite(in.Sp) || in.Sp < 0.0 || in.Sp >= in.S)
        return refusedBy(CycleField::Sp);
    const double needed = pushRunUpDistance(in.a1, in.a2, in.V, in.Vp);
    // A run-up that counts as equal to Sp is let through, so rounding alone does not refuse a
    // push. A real shortfall sets messageKey and leaves refused at None.
    if (needed > in.Sp && !core::sameValue(needed, in.Sp)) {
        CycleResult r;
        r.messageKey = QStringLiteral("MSGPRESSSPEED");
        return r;
    }
    return CalcPushCycle(in.a1, in.a2, in.V, in.S, in.Sp, in.Vp);
}

} // namespace gripper
