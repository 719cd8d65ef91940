#pragma once

#include <QList>
#include <QPointF>

#include <optional>

// Series and axes of a speed chart: the speed over time on the left axis and the position (or
// angle) over time on the right axis. The tools compute them; the form hands them to the chart
// as they are: the axes are fixed (minimum 0, the maximum and tick increment given here), never
// scaled automatically.
namespace core {

struct ChartAxis
{
    double maximum = 0.0;
    double increment = 0.0;
};

struct SpeedChartData
{
    QList<QPointF> speed;    // left axis, over s
    QList<QPointF> position; // right axis, over s
    ChartAxis speedAxis;
    ChartAxis positionAxis;
    // Bottom axis; empty when the total time cannot be scaled (zero, negative, infinite or NaN),
    // in which case the chart leaves the axis as it was.
    std::optional<ChartAxis> timeAxis;
};

} // namespace core
