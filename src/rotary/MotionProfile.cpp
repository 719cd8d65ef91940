/*
 * Turns a move of the table into segment times, samples them as speed and angle curves, and picks
 * rounded chart axes. computeMotion must run first: its times and case drive speedAt and angleAt,
 * which find the segment that holds t and evaluate it in closed form. motionChart steps both along
 * the time axis and passes each result back in as the fallback for the next call. Nothing is kept
 * between calls.
 */
#include "MotionProfile.h"

#include "FloatCompare.h"

#include <cmath>
#include <cstdint>

namespace rotary {

namespace {

double power05(double value)
{
    return std::pow(value, 0.5);
}

bool strictlyLess(double a, double b)
{
    return a < b && !core::sameValue(a, b);
}

// trunc of a scaled value, taking a value a few ulps under an integer as that integer: repeated
// scaling by 10 must not turn 3 into 2.9999999999999996.
std::int64_t tolerantTrunc(double value)
{
    const double nearest = std::nearbyint(value);
    if (core::sameValue(value, nearest))
        return static_cast<std::int64_t>(nearest);
    return static_cast<std::int64_t>(std::trunc(value));
}

std::int64_t roundHalfEven(double value)
{
    constexpr double kLimit = 1e15;
    // Written as a negation so that NaN also ends here; casting NaN or a value beyond the integer
    // range would be undefined.
    if (!(value > -kLimit))
        return static_cast<std::int64_t>(-kLimit);
    if (value > kLimit)
        return static_cast<std::int64_t>(kLimit);
    return static_cast<std::int64_t>(std::nearbyint(value));
}

} // namespace

MotionProfile computeMotion(const MotionInput &in)
{
    MotionProfile out;
    MotionTimes &t = out.times;
    const double a = in.accel;
    const double d = in.decel;
    const double w = in.speed;
    const double theta = std::fabs(in.angle);
    if (!in.pushing) {
        // Speeding up to w and braking again covers w²/2a + w²/2d. With a = d = w = 100 that is
        // 100 deg, so a move of 50 never reaches w: T1 = sqrt(100 / 200) = 0.71 s and the peak is
        // 71 deg/s.
        if (w * w / (2 * a) + w * w / (2 * d) > theta) {
            t.kind = MotionCase::PositionTriangle;
            t.T1 = power05(2 * theta / (a + a * a / d));
            t.T3 = a * t.T1 / d;
        } else {
            t.kind = MotionCase::PositionTrapezoid;
            t.T1 = w / a;
            // The ramps cover w/2 times their durations and the rest runs at w: with a = d = w =
            // 100, a move of 180 leaves 80 deg, so T2 = 0.8 s.
            t.T2 = (theta - (w / 2) * (w / a + w / d)) / w;
            t.T3 = w / d;
        }
    } else {
        const double wp = in.pushSpeed;
        const double thetaP = in.pushAngle;
        if (strictlyLess(theta - 1.0, thetaP)) {
            out.fault = MotionFault::PushStartTooLate;
            return out;
        }
        if (!(wp > 0.0) || !std::isfinite(wp)) {
            out.fault = MotionFault::PushNotReachable;
            return out;
        }
        // Also keeps T2 of the slower case from going negative, since that case needs this same
        // angle to reach wp.
        if (wp * wp / (2 * a) > thetaP) {
            out.fault = MotionFault::PushNotReachable;
            return out;
        }
        if (w >= wp) {
            if (w * w / (2 * a) + (w * w - wp * wp) / (2 * d) > thetaP) {
                t.kind = MotionCase::PushTriangle;
                // Solves a*T1²/2 + ((a*T1)² - wp²)/(2d) = thetaP for T1, so that braking from the
                // peak reaches wp exactly at thetaP.
                t.T1 = power05((2 * d * thetaP + wp * wp) / (a * d + a * a));
                t.T3 = (a * t.T1 - wp) / d;
            } else {
                t.kind = MotionCase::PushTrapezoid;
                t.T1 = w / a;
                t.T2 = (thetaP - w * w / (2 * a) - (w * w - wp * wp) / (2 * d)) / w;
                t.T3 = (w - wp) / d;
            }
        } else {
            t.kind = MotionCase::PushSlower;
            t.T1 = w / a;
            // The ramps 0 to w and w to wp share the rate a, so together they cover wp²/2a however
            // long the constant stretch between them is.
            t.T2 = (thetaP - wp * wp / (2 * a)) / w;
            t.T3 = (wp - w) / a;
        }
        t.T4 = (theta - thetaP) / wp;
    }
    t.T5 = t.T1 + t.T2 + t.T3 + t.T4;
    if (!std::isfinite(t.T5) || !(t.T5 > 0.0))
        out.fault = MotionFault::NoTotalTime;
    return out;
}

double speedAt(const MotionInput &in, const MotionTimes &tm, double t, double previous)
{
    const double t1 = tm.T1;
    const double t2 = tm.T1 + tm.T2;
    const double t3 = t2 + tm.T3;
    const double t4 = t3 + tm.T4;
    const bool triangle = tm.kind == MotionCase::PositionTriangle
                          || tm.kind == MotionCase::PushTriangle;
    if (t >= 0.0 && t <= t1)
        return in.accel * t;
    if (t > t1 && t <= t2)
        return in.speed;
    if (t > t2 && t <= t3) {
        // The peak is a * T1, not in.speed, and T2 is 0, so braking counts from t1.
        if (triangle)
            return in.accel * tm.T1 - (t - t1) * in.decel;
        if (tm.kind == MotionCase::PushSlower)
            return in.speed + (t - t2) * in.accel;
        return in.speed - (t - t2) * in.decel;
    }
    if (in.pushing && t > t3 && t <= t4)
        return in.pushSpeed;
    return previous;
}

double angleAt(const MotionInput &in, const MotionTimes &tm, double t, double previous)
{
    const double a = in.accel;
    const double d = in.decel;
    const double w = in.speed;
    const double t1 = tm.T1;
    const double t2 = tm.T1 + tm.T2;
    const double t3 = t2 + tm.T3;
    const double t4 = t3 + tm.T4;
    const double p1 = a * tm.T1 * tm.T1 / 2;
    const double p2 = p1 + tm.T2 * w;
    const bool triangle = tm.kind == MotionCase::PositionTriangle
                          || tm.kind == MotionCase::PushTriangle;
    if (t >= 0.0 && t <= t1)
        return a * t * t / 2;
    if (t > t1 && t <= t2)
        return p1 + (t - t1) * w;
    if (t > t2 && t <= t3) {
        // Distance is the mean of the start and current speeds times the time spent in the
        // segment; here the start speed is a * T1.
        if (triangle)
            return p1 + (2 * a * tm.T1 - (t - t1) * d) * (t - t1) / 2;
        if (tm.kind == MotionCase::PushSlower)
            return p2 + (2 * w + (t - t2) * a) * (t - t2) / 2;
        return p2 + (2 * w - (t - t2) * d) * (t - t2) / 2;
    }
    if (in.pushing && t > t3 && t <= t4)
        return in.pushAngle + (t - t3) * in.pushSpeed;
    return previous;
}

core::ChartAxis valueAxisFor(double maximum)
{
    // Integer division drops the remainder: 90 gives 22, then 4, so the axis ends at 100 with
    // steps of 25. An exact multiple such as 80 also goes up to 100.
    const std::int64_t n = (roundHalfEven(maximum) / 4) / 5;
    return {static_cast<double>((n + 1) * 5 * 4), static_cast<double>((n + 1) * 5)};
}

std::optional<core::ChartAxis> timeAxisFor(double total)
{
    if (!std::isfinite(total) || !(total > 0.0))
        return std::nullopt;
    const bool fromAboveOne = total >= 1.0;
    double m = total;
    int e = 0;
    if (fromAboveOne) {
        while (core::greaterOrSame(m, 10.0)) {
            m /= 10.0;
            ++e;
        }
    } else {
        while (core::lessOrSame(m, 1.0)) {
            m *= 10.0;
            ++e;
        }
    }
    double s = 2.0;
    if (strictlyLess(m, 1.5))
        s = 0.2;
    else if (core::lessOrSame(m, 3.0))
        s = 0.5;
    else if (core::lessOrSame(m, 5.0))
        s = 1.0;
    const double decades = std::pow(10.0, e);
    const double increment = fromAboveOne ? s * decades : s / decades;
    double r = 0.0;
    // A total that is no multiple of s goes up to the next one: 2.4 with s = 0.5 gives 24 / 5 + 1
    // = 5 steps, so 2.5. An exact multiple stays as the maximum.
    if (tolerantTrunc(m * 100000.0) % tolerantTrunc(s * 100000.0) != 0)
        r = static_cast<double>(tolerantTrunc(10.0 * m) / tolerantTrunc(10.0 * s) + 1) * s;
    else
        r = static_cast<double>(tolerantTrunc(10.0 * m)) / 10.0;
    const double maximum = fromAboveOne ? r * decades : r / decades;
    if (!std::isfinite(maximum) || !(maximum > 0.0) || !std::isfinite(increment)
        || !(increment > 0.0))
        return std::nullopt;
    return core::ChartAxis{maximum, increment};
}

core::SpeedChartData motionChart(const MotionInput &input, const MotionTimes &times)
{
    core::SpeedChartData chart;
    chart.timeAxis = timeAxisFor(times.T5);
    if (!chart.timeAxis)
        return chart;
    const double step = chart.timeAxis->maximum / 100.0;
    double top = 0.0;
    double value = 0.0;
    // t comes from k instead of a running sum, so rounding errors do not build up. The loop ends
    // because timeAxisFor returns only a maximum above 0.
    for (int k = 0;; ++k) {
        const double t = k * step;
        if (!core::lessOrSame(t, times.T5))
            break;
        value = speedAt(input, times, t, value);
        top = std::max(top, value);
        chart.speed.append({t, value});
    }
    chart.speedAxis = valueAxisFor(top);
    top = 0.0;
    value = 0.0;
    for (int k = 0;; ++k) {
        const double t = k * step;
        if (!strictlyLess(t, times.T5))
            break;
        value = angleAt(input, times, t, value);
        top = std::max(top, value);
        chart.position.append({t, value});
    }
    chart.positionAxis = valueAxisFor(top);
    return chart;
}

} // namespace rotary
