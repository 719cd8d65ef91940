#include "ChartPicture.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QValueAxis>

#include <cmath>
#include <functional>

namespace report {

namespace {

void layOut(QChart *chart, const QSizeF &size)
{
    chart->resize(size);
    if (QGraphicsLayout *layout = chart->layout())
        layout->activate();
}

} // namespace

namespace {

// The tick labels a value axis shows, as the chart writes them (the format is a printf one).
QStringList tickLabels(const QValueAxis *axis)
{
    QStringList labels;
    const QByteArray format = axis->labelFormat().toLatin1();
    const int ticks = axis->tickCount();
    for (int i = 0; i < ticks && ticks > 1; ++i) {
        const double value = axis->min() + (axis->max() - axis->min()) * i / (ticks - 1);
        labels << QString::asprintf(format.constData(), value);
    }
    return labels;
}

// The chart gives an upright axis the width its widest tick label, the labels' padding and
// its title ask for, but never less than the width "..." takes in the labels' type; it then
// lets the title have that width less the padding and a "...". So where every label is
// narrower than "..." (one-digit labels), the title keeps the room of one line only and a
// title set on two lines is cut. One decimal more makes every label wider than "...".
bool widenLabelsForTwoLines(QValueAxis *axis)
{
    const QFontMetricsF labels(axis->labelsFont());
    const qreal dots = labels.horizontalAdvance(QStringLiteral("..."));
    qreal widest = 0.0;
    for (const QString &label : tickLabels(axis))
        widest = std::max(widest, labels.horizontalAdvance(label));
    // The chart allows 2 px of tolerance on the labels' side; 1 px is kept of it.
    if (widest + 1.0 >= dots)
        return false;
    const QRegularExpressionMatch decimals =
        QRegularExpression(QStringLiteral("%\\.(\\d+)f")).match(axis->labelFormat());
    const int more = decimals.hasMatch() ? decimals.captured(1).toInt() + 1 : 1;
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(more));
    return true;
}

} // namespace

QList<AxisTitle> fitAxisTitles(QChart *chart)
{
    QList<AxisTitle> saved;
    const QRectF plot = chart->plotArea();
    for (QAbstractAxis *axis : chart->axes()) {
        const QString text = axis->titleText();
        if (text.isEmpty() || !axis->isTitleVisible())
            continue;
        const QFont font = axis->titleFont();
        // The chart elides a title that is longer than the plot; a few px are kept spare for
        // the text's margins and a fallback font's wider glyphs.
        const qreal room = (axis->orientation() == Qt::Vertical ? plot.height() : plot.width())
                           - 10.0;
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= room || room <= 0.0)
            continue;
        // A title ends in its unit ("Angular speed deg/s"): on an upright axis, short in the
        // report's low box, the unit goes to a second line before the type is made smaller.
        // The chart sets titles as rich text.
        QStringList lines{text};
        const qsizetype space = text.lastIndexOf(u' ');
        if (space > 0 && axis->orientation() == Qt::Vertical)
            lines = QStringList{text.left(space), text.mid(space + 1)};
        qreal need = 0.0;
        for (const QString &line : lines)
            need = std::max(need, metrics.horizontalAdvance(line));
        AxisTitle entry{axis, font, text, QString()};
        if (lines.size() > 1) {
            axis->setTitleText(lines.join(QStringLiteral("<br>")));
            if (auto *values = qobject_cast<QValueAxis *>(axis)) {
                const QString format = values->labelFormat();
                if (widenLabelsForTwoLines(values))
                    entry.labelFormat = format;
            }
        }
        saved.append(entry);
        if (need <= room)
            continue;
        QFont smaller = font;
        const qreal factor = std::max(0.6, room / need);
        if (font.pointSizeF() > 0)
            smaller.setPointSizeF(font.pointSizeF() * factor);
        else
            smaller.setPixelSize(std::max(1, int(font.pixelSize() * factor)));
        axis->setTitleFont(smaller);
    }
    return saved;
}

void restoreAxisTitles(const QList<AxisTitle> &saved)
{
    for (const AxisTitle &title : saved) {
        title.axis->setTitleFont(title.font);
        title.axis->setTitleText(title.text);
        if (auto *values = qobject_cast<QValueAxis *>(title.axis);
            values && !title.labelFormat.isEmpty())
            values->setLabelFormat(title.labelFormat);
    }
}

namespace {

// Lays the chart of view out in the box's own size, so axis labels and titles are sized as on
// a page, hands its scene to draw, and puts the chart on screen back as it was.
void drawLaidOutChart(QChartView *view, const QSizeF &designSize,
                      const std::function<void(QGraphicsScene *)> &draw)
{
    QChart *chart = view->chart();
    const QSizeF onScreen = chart->size();
    const QPointF position = chart->pos();
    chart->setPos(0, 0);
    layOut(chart, designSize);
    const QList<AxisTitle> titles = fitAxisTitles(chart);
    if (!titles.isEmpty())
        layOut(chart, designSize);
    draw(view->scene());
    restoreAxisTitles(titles);
    chart->setPos(position);
    layOut(chart, onScreen);
}

bool canDraw(QChartView *view, const QSizeF &designSize)
{
    return view && view->chart() && view->scene() && !designSize.isEmpty();
}

QImage blankRaster(const QSizeF &designSize, qreal scale)
{
    QImage image(int(std::lround(designSize.width() * scale)),
                 int(std::lround(designSize.height() * scale)), QImage::Format_RGB32);
    // Painted at 96 dpi under a scaling transform: fonts in points then grow with the
    // transform alone. The image takes its real dpi once painted.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

void setRasterDpi(QImage &image, qreal scale)
{
    const int dotsPerMeter = int(std::lround(3780 * scale));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}

} // namespace

QImage renderChart(QChartView *view, const QSizeF &designSize, qreal scale)
{
    if (!canDraw(view, designSize))
        return {};
    QImage image = blankRaster(designSize, scale);
    drawLaidOutChart(view, designSize, [&](QGraphicsScene *scene) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        scene->render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())),
                      QRectF(QPointF(0, 0), designSize), Qt::IgnoreAspectRatio);
    });
    setRasterDpi(image, scale);
    return image;
}

QPicture recordChart(QChartView *view, const QSizeF &designSize)
{
    if (!canDraw(view, designSize))
        return QPicture();
    QPicture drawing;
    const QRectF box(QPointF(0, 0), designSize);
    drawLaidOutChart(view, designSize, [&](QGraphicsScene *scene) {
        QPainter painter(&drawing);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.fillRect(box, Qt::white);
        scene->render(&painter, box, box, Qt::IgnoreAspectRatio);
    });
    drawing.setBoundingRect(box.toAlignedRect());
    return drawing;
}

} // namespace report
