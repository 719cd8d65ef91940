#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPicture>
#include <QSizeF>
#include <QString>

#include <utility>

class QAbstractAxis;
class QChart;
class QChartView;

namespace report {

// The chart of view laid out for a report box of designSize (design px) and drawn at scale x
// that size, in memory: fonts, lines and axes keep their proportions to the box on paper
// rather than being a screen grab stretched or clipped to it. The view on screen is left as it
// was. The image's dpi is 96 x scale, so the page draws it at designSize. Null without a chart.
QImage renderChart(QChartView *view, const QSizeF &designSize, qreal scale = 4.0);

// The same chart recorded as a drawing in design px, its bounding rect the box (0, 0,
// designSize): a report draws it sharp at any size and dpi, and holds a few kB where the
// picture of renderChart holds megabytes. Null without a chart.
QPicture recordChart(QChartView *view, const QSizeF &designSize);

// An axis title and how it was set before a picture was drawn.
struct AxisTitle
{
    QAbstractAxis *axis = nullptr;
    QFont font;
    QString text;
    QString labelFormat; // the value axis's label format, where the picture changed it
};

// An axis title longer than its laid-out axis is cut short with dots by the chart; this puts
// such a title's last word (its unit) on a second line where the axis is upright and, where
// that is not enough, sets it in a smaller type (down to 60 %, as a fitted report text). An
// axis whose title goes on two lines shows its tick labels with one decimal more where all of
// them are narrower than "...": the chart would leave such a title the room of one line.
// Answers what to put back with restoreAxisTitles. Lay the chart out again afterwards.
QList<AxisTitle> fitAxisTitles(QChart *chart);
void restoreAxisTitles(const QList<AxisTitle> &saved);

} // namespace report
