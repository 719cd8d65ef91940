#include "ChartPicture.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>

#include <cmath>

namespace report {

namespace {

void layOut(QChart *chart, const QSizeF &size)
{
    chart->resize(size);
    if (QGraphicsLayout *layout = chart->layout())
        layout->activate();
}

} // namespace

QImage renderChart(QChartView *view, const QSizeF &designSize, qreal scale)
{
    if (!view || !view->chart() || !view->scene() || designSize.isEmpty())
        return {};
    QChart *chart = view->chart();
    const QSizeF onScreen = chart->size();
    const QPointF position = chart->pos();

    QImage image(int(std::lround(designSize.width() * scale)),
                 int(std::lround(designSize.height() * scale)), QImage::Format_RGB32);
    // Painted at 96 dpi under a scaling transform: fonts in points then grow with the
    // transform alone. The image takes its real dpi once painted.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);

    // Laid out in the box's own size, so axis labels and titles are sized as on a page.
    chart->setPos(0, 0);
    layOut(chart, designSize);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        view->scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())),
                              QRectF(QPointF(0, 0), designSize), Qt::IgnoreAspectRatio);
    }
    chart->setPos(position);
    layOut(chart, onScreen);
    const int dotsPerMeter = int(std::lround(3780 * scale));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

} // namespace report
