#pragma once

#include "ChartData.h"

#include <QString>

// A speed chart shown in the units of the values beside it: the tools compute their charts in
// the catalogue's base units (mm/s and mm, deg/s and deg); the page shows them in the units
// the scheme or the unit buttons give.
namespace core {

// The chart with its speeds times speedFactor and its positions times positionFactor. A scaled
// axis keeps its number of ticks, each tick a round step (1, 2, 2.5 or 5 times a power of
// ten) that puts the top at or above the scaled top; an axis whose factor is 1 stays as it is.
SpeedChartData chartInUnits(const SpeedChartData &chart, double speedFactor,
                            double positionFactor);

// The axis title with the unit it names changed: the last occurrence of baseUnit becomes unit.
// A title that does not name baseUnit, or an empty unit, leaves the title as it is.
QString titleInUnit(const QString &title, const QString &baseUnit, const QString &unit);

} // namespace core
