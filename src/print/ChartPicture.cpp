#include "ChartPicture.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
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

QList<std::pair<QAbstractAxis *, QFont>> fitAxisTitles(QChart *chart)
{
    QList<std::pair<QAbstractAxis *, QFont>> saved;
    const QRectF plot = chart->plotArea();
    for (QAbstractAxis *axis : chart->axes()) {
        if (axis->titleText().isEmpty() || !axis->isTitleVisible())
            continue;
        const QFont font = axis->titleFont();
        // The chart elides a title a little before it reaches the plot's length.
        const qreal room = 0.85 * (axis->orientation() == Qt::Vertical ? plot.height()
                                                                         : plot.width());
        const qreal need = QFontMetricsF(font).horizontalAdvance(axis->titleText());
        if (need <= room || room <= 0.0)
            continue;
        QFont smaller = font;
        const qreal factor = std::max(0.6, room / need * 0.95);
        if (font.pointSizeF() > 0)
            smaller.setPointSizeF(font.pointSizeF() * factor);
        else
            smaller.setPixelSize(std::max(1, int(font.pixelSize() * factor)));
        axis->setTitleFont(smaller);
        saved.append({axis, font});
    }
    return saved;
}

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
    const QList<std::pair<QAbstractAxis *, QFont>> titleFonts = fitAxisTitles(chart);
    if (!titleFonts.isEmpty())
        layOut(chart, designSize);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        view->scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())),
                              QRectF(QPointF(0, 0), designSize), Qt::IgnoreAspectRatio);
    }
    for (const auto &[axis, font] : titleFonts)
        axis->setTitleFont(font);
    chart->setPos(position);
    layOut(chart, onScreen);
    const int dotsPerMeter = int(std::lround(3780 * scale));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

} // namespace report
