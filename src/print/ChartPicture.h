#pragma once

#include <QImage>
#include <QSizeF>

class QChartView;

namespace report {

// The chart of view laid out for a report box of designSize (design px) and drawn at scale x
// that size, in memory: fonts, lines and axes keep their proportions to the box on paper
// rather than being a screen grab stretched or clipped to it. The view on screen is left as it
// was. The image's dpi is 96 x scale, so the page draws it at designSize. Null without a chart.
QImage renderChart(QChartView *view, const QSizeF &designSize, qreal scale = 4.0);

} // namespace report
