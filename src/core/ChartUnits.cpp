/*
 * Converts a finished speed chart to other units and renames the unit in an axis title.
 * chartInUnits applies one factor to each curve and to that curve's own axis, so the two stay in
 * step; times and the time axis are copied unchanged.
 */
#include "ChartUnits.h"

#include <cmath>

namespace core {

namespace {

double roundStep(double rough)
{
    // Zero, negative, infinite and NaN steps go back unchanged, as their logarithm gives no usable
    // power of ten.
    if (!(rough > 0.0) || !std::isfinite(rough))
        return rough;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // For 37.5 the power is 10 and 5 is the first multiplier that reaches it, giving 50.
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        // A step a rounding error above a round one is that round one.
        if (rough <= m * power * (1.0 + 1e-9))
            return m * power;
    }
    return 10.0 * power;
}

ChartAxis scaledAxis(const ChartAxis &axis, double factor)
{
    if (factor == 1.0 || !(axis.increment > 0.0) || !(axis.maximum > 0.0))
        return axis;
    // A maximum of 300 by 50 has 6 ticks; factor 0.06 makes the rough step 3, rounded to 5, so the
    // new maximum is 30.
    const double ticks = std::max(1.0, std::round(axis.maximum / axis.increment));
    const double step = roundStep(axis.maximum * factor / ticks);
    return {step * ticks, step};
}

QList<QPointF> scaledPoints(const QList<QPointF> &points, double factor)
{
    if (factor == 1.0)
        return points;
    QList<QPointF> scaled;
    scaled.reserve(points.size());
    for (const QPointF &p : points)
        scaled << QPointF(p.x(), p.y() * factor);
    return scaled;
}

} // namespace

SpeedChartData chartInUnits(const SpeedChartData &chart, double speedFactor,
                            double positionFactor)
{
    SpeedChartData shown = chart;
    shown.speed = scaledPoints(chart.speed, speedFactor);
    shown.position = scaledPoints(chart.position, positionFactor);
    shown.speedAxis = scaledAxis(chart.speedAxis, speedFactor);
    shown.positionAxis = scaledAxis(chart.positionAxis, positionFactor);
    return shown;
}

QString titleInUnit(const QString &title, const QString &baseUnit, const QString &unit)
{
    const qsizetype at = title.lastIndexOf(baseUnit);
    if (at < 0 || unit.isEmpty() || baseUnit.isEmpty())
        return title;
    QString renamed = title;
    renamed.replace(at, baseUnit.size(), unit);
    return renamed;
}

} // namespace core
