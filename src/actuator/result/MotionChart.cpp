#include "MotionChart.h"

#include <cmath>
#include <cstdint>

namespace actuator {

namespace {

// round() of the axes: ties to even, to a 64-bit integer. Values beyond any stroke or speed
// are clamped so that the conversion stays defined.
std::int64_t roundHalfEven(double value)
{
    constexpr double kLimit = 1e15;
    if (!(value > -kLimit))
        return static_cast<std::int64_t>(-kLimit);
    if (value > kLimit)
        return static_cast<std::int64_t>(kLimit);
    return static_cast<std::int64_t>(std::nearbyint(value));
}

// ((round(value) div intervals) div unit + 1) * unit is the tick; the maximum has `intervals`
// ticks. C++ integer division truncates toward zero, as the rule requires.
ChartAxis fixedAxis(double value, std::int64_t intervals, std::int64_t unit)
{
    const std::int64_t k = (roundHalfEven(value) / intervals) / unit + 1;
    return {static_cast<double>(k * unit * intervals), static_cast<double>(k * unit)};
}

} // namespace

ChartAxis positionAxisFor(double distanceMm)
{
    return fixedAxis(distanceMm, 4, 5);
}

ChartAxis speedAxisFor(double speedMmS)
{
    return fixedAxis(speedMmS, 3, 10);
}

bool ScaleTimeAxis(double &Total, ChartAxis &axis)
{
    if (!std::isfinite(Total) || Total <= 0.0)
        return false;

    const bool fromAboveOne = Total >= 1.0;
    double mantissa = Total;
    int n = 0;
    if (fromAboveOne) {
        while (mantissa >= 10.0) {
            mantissa /= 10.0;
            ++n;
        }
    } else {
        while (mantissa <= 1.0) {
            mantissa *= 10.0;
            ++n;
        }
    }

    const double step = mantissa <= 3.0 ? 0.5 : (mantissa <= 5.0 ? 1.0 : 2.0);
    const double decades = std::pow(10.0, n);
    const double increment = fromAboveOne ? step * decades : step / decades;

    const auto trunc64 = [](double v) { return static_cast<std::int64_t>(std::trunc(v)); };
    if (trunc64(mantissa * 1000.0) % trunc64(step * 1000.0) != 0)
        mantissa = static_cast<double>(trunc64(mantissa * 10.0) / trunc64(step * 10.0) + 1) * step;
    else
        mantissa = static_cast<double>(trunc64(mantissa * 10.0)) / 10.0;

    const double maximum = fromAboveOne ? mantissa * decades : mantissa / decades;
    // A total of a few hundred decades below 1 underflows here; such an axis cannot be drawn.
    if (!std::isfinite(maximum) || maximum <= 0.0 || !std::isfinite(increment)
        || increment <= 0.0)
        return false;

    Total = mantissa;
    axis = {maximum, increment};
    return true;
}

void appendPositionPhase(QList<QPointF> &position, double t0, double x0, double u, double a,
                         double duration)
{
    for (int i = 1; i <= kPhaseSteps; ++i) {
        const double tau = duration * i / kPhaseSteps;
        position.append(QPointF(t0 + tau, x0 + u * tau + a / 2.0 * tau * tau));
    }
}

void DrawMotionChart(MotionChart &chart, bool Trapezoid, double a1, double a2, double T1,
                     double T2, double T3, double R, double V)
{
    chart.speed.clear();
    chart.position.clear();
    chart.position.reserve(2 * kPhaseSteps + 3);

    const double peak = a1 * T1; // the triangle's peak, below V
    const double X1 = a1 / 2.0 * T1 * T1;
    chart.position.append(QPointF(0.0, 0.0));
    appendPositionPhase(chart.position, 0.0, 0.0, 0.0, a1, T1);

    if (Trapezoid) {
        const double X2 = X1 + V * T2;
        const double X = X2 + a2 / 2.0 * T3 * T3;
        chart.speed = {QPointF(0.0, 0.0), QPointF(T1, peak), QPointF(T1 + T2, V),
                       QPointF(T1 + T2 + T3, V - a2 * T3), QPointF(T1 + T2 + T3 + R, 0.0)};
        chart.position.append(QPointF(T1 + T2, X2));
        appendPositionPhase(chart.position, T1 + T2, X2, V, -a2, T3);
        chart.position.append(QPointF(T1 + T2 + T3 + R, X));
    } else {
        const double X = X1 + a2 / 2.0 * T3 * T3;
        chart.speed = {QPointF(0.0, 0.0), QPointF(T1, peak), QPointF(T1 + T3, peak - a2 * T3),
                       QPointF(T1 + T3 + R, 0.0)};
        appendPositionPhase(chart.position, T1, X1, peak, -a2, T3);
        chart.position.append(QPointF(T1 + T3 + R, X));
    }
}

} // namespace actuator
