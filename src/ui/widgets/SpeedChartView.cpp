#include "SpeedChartView.h"

#include "ChartUnits.h"

#include "ComponentList.h"
#include "FileUtils.h"
#include "units/UnitBinding.h"

#include <QBuffer>
#include <QChart>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPen>
#include <QResizeEvent>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// More ticks than this would draw a solid bar of labels: such a scale is refused.
constexpr int kMaxTicks = 60;

// Decimals of the tick labels: as many as the increment has, so that every tick (a multiple
// of it from 0) reads as its own value: 0.5 s -> 1, 0.25 -> 2, 0.02 -> 2, 2 -> 0.
int labelDecimals(double increment)
{
    constexpr int kMostDecimals = 6;
    double scaled = increment;
    for (int decimals = 0; decimals < kMostDecimals; ++decimals) {
        if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, std::fabs(scaled)))
            return decimals;
        scaled *= 10.0;
    }
    return kMostDecimals;
}

QValueAxis *makeAxis(QChart *chart, Qt::Alignment side, const QColor &colour, double max,
                     double increment)
{
    auto *axis = new QValueAxis(chart);
    axis->setLabelsColor(colour);
    axis->setTitleBrush(colour);
    QFont font = axis->labelsFont();
    font.setPointSize(8);
    axis->setLabelsFont(font);
    axis->setGridLineColor(QColor(225, 225, 225));
    chart->addAxis(axis, side);
    setFixedAxis(axis, {max, increment});
    return axis;
}

QLineSeries *makeSeries(QChart *chart, const QString &name, const QColor &colour)
{
    auto *series = new QLineSeries(chart);
    series->setName(name);
    QPen pen(colour);
    pen.setWidth(2);
    series->setPen(pen);
    chart->addSeries(series);
    return series;
}

// Whether the axis shows the scale already: then setting it changes no tick and no label.
bool holdsScale(const QValueAxis *axis, const core::ChartAxis &scale)
{
    if (!std::isfinite(scale.maximum) || !std::isfinite(scale.increment)
        || scale.increment <= 0.0)
        return false;
    return axis->tickType() == QValueAxis::TicksFixed && axis->min() == 0.0
           && axis->max() == scale.maximum && axis->tickInterval() == scale.increment
           && axis->tickAnchor() == 0.0 && axis->minorTickCount() == 0
           && axis->tickCount() == int(std::round(scale.maximum / scale.increment)) + 1
           && axis->labelFormat()
                  == QStringLiteral("%.") + QString::number(labelDecimals(scale.increment))
                         + QLatin1Char('f');
}

// Whether the series holds exactly these points (QPointF's own == is fuzzy).
bool holdsPoints(const QLineSeries *series, const QList<QPointF> &points)
{
    const QList<QPointF> held = series->points();
    const auto same = [](const QPointF &a, const QPointF &b) {
        return a.x() == b.x() && a.y() == b.y();
    };
    return std::equal(held.cbegin(), held.cend(), points.cbegin(), points.cend(), same);
}

} // namespace

bool setFixedAxis(QValueAxis *axis, const core::ChartAxis &scale)
{
    if (!axis || !std::isfinite(scale.maximum) || !std::isfinite(scale.increment)
        || scale.increment <= 0.0 || scale.maximum <= 0.0)
        return false;
    const double intervals = std::round(scale.maximum / scale.increment);
    if (intervals < 1.0 || intervals > kMaxTicks)
        return false;
    // Ticks and label format before the range: a new range lays out the ticks and labels at
    // once with what the axis holds then, and later changes of either only wait for the next
    // layout pass, so a picture taken before it would show the old ticks, rounded.
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setTickCount(int(intervals) + 1);
    axis->setTickAnchor(0.0);
    axis->setTickInterval(scale.increment);
    axis->setMinorTickCount(0);
    axis->setLabelFormat(QStringLiteral("%.") + QString::number(labelDecimals(scale.increment))
                         + QLatin1Char('f'));
    axis->setRange(0.0, scale.maximum);
    return true;
}

SpeedChartView::SpeedChartView(QWidget *parent)
    : QChartView(parent)
{
    setObjectName(QStringLiteral("ChartTime"));
    setProperty("Tag", 1);
    // The chart is made at the smallest size it shows in: laid out in a view of a new
    // widget's size, its labels are all cut to fit.
    setMinimumSize(320, 220);
    buildChart();
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand);
    setInteractive(false);
}

SpeedChartView::~SpeedChartView() = default;

void SpeedChartView::buildChart()
{
    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setAnimationOptions(QChart::NoAnimation);
    // The view owns the chart it is given, but lets go of the one it made for itself: that
    // one is deleted here, or every view would leak a whole chart.
    QChart *own = QChartView::chart();
    setChart(chart);
    delete own;
    chart->installEventFilter(this);

    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);
    // Design scale until the first motion is drawn.
    LeftAxis = makeAxis(chart, Qt::AlignLeft, blue, 300.0, 100.0);
    RightAxis = makeAxis(chart, Qt::AlignRight, red, 200.0, 50.0);
    BottomAxis = makeAxis(chart, Qt::AlignBottom, QColor(40, 40, 40), 25.0, 5.0);
    LeftAxis->setTitleText(QStringLiteral("Speed (mm/s)"));
    RightAxis->setTitleText(QStringLiteral("Position (mm)"));
    BottomAxis->setTitleText(QStringLiteral("Time (s)"));
    Series1 = makeSeries(chart, QStringLiteral("Series1"), blue);
    Series5 = makeSeries(chart, QStringLiteral("Series5"), red);
    Series1->attachAxis(BottomAxis);
    Series1->attachAxis(LeftAxis);
    Series5->attachAxis(BottomAxis);
    Series5->attachAxis(RightAxis);
}

void SpeedChartView::registerComponents(ComponentList &list)
{
    list.add(this);
}

void SpeedChartView::setAxisUnits(const AxisUnit &speed, const AxisUnit &position)
{
    m_speedUnit = speed;
    m_positionUnit = position;
}

void SpeedChartView::retitle(QValueAxis *axis, AxisTitle &title, const AxisUnit &unit)
{
    if (axis->titleText() != title.shown)
        title.base = axis->titleText();
    title.shown = core::titleInUnit(title.base, unit.baseName, unit.name);
    if (axis->titleText() != title.shown)
        axis->setTitleText(title.shown);
}

void SpeedChartView::showMotion(const core::SpeedChartData &baseMotion)
{
    // The figures and titles in the units of the values beside the chart.
    const core::SpeedChartData motion =
        core::chartInUnits(baseMotion, m_speedUnit.factor, m_positionUnit.factor);
    retitle(LeftAxis, m_speedTitle, m_speedUnit);
    retitle(RightAxis, m_positionTitle, m_positionUnit);
    // A check that keeps the scales (the same motion calculated again, say) changes only the
    // curves: an axis set again to what it holds would lay the whole chart out anew.
    bool sameScales = true;
    const auto scale = [&sameScales](QValueAxis *axis, const core::ChartAxis &wanted) {
        if (holdsScale(axis, wanted))
            return;
        sameScales = false;
        setFixedAxis(axis, wanted);
    };
    scale(LeftAxis, motion.speedAxis);
    scale(RightAxis, motion.positionAxis);
    if (motion.timeAxis)
        scale(BottomAxis, *motion.timeAxis);
    // A curve that is drawn already is not drawn again.
    if (!holdsPoints(Series1, motion.speed))
        Series1->replace(motion.speed);
    if (!holdsPoints(Series5, motion.position))
        Series5->replace(motion.position);
    // An axis whose range stayed but whose ticks changed is laid out now, not at the next
    // event, so the chart is right for a picture taken at once. A chart off the screen (its
    // page not shown yet) is laid out when it shows, at the size it shows in, or when its
    // picture is taken.
    if (QGraphicsLayout *layout = chart()->layout(); layout && !sameScales && isVisible())
        layout->activate();
}

void SpeedChartView::setAxisTitles(const QString &left, const QString &right,
                                   const QString &bottom)
{
    LeftAxis->setTitleText(left);
    RightAxis->setTitleText(right);
    BottomAxis->setTitleText(bottom);
}

void SpeedChartView::ClearChart()
{
    // An empty series cleared again would still redraw.
    for (QLineSeries *series : {Series1, Series5}) {
        if (series->count() > 0)
            series->clear();
    }
}

void SpeedChartView::resizeEvent(QResizeEvent *event)
{
    // A page set up with its updates off (a history file replayed) resizes its chart several
    // times before anything is painted, and each layout of the chart costs about as much as
    // painting it: the chart is laid out once, at the size it is painted in.
    if (!updatesEnabled()) {
        QGraphicsView::resizeEvent(event);
        m_fitOwed = true;
        return;
    }
    QChartView::resizeEvent(event);
    settleLayout();
}

bool SpeedChartView::eventFilter(QObject *watched, QEvent *event)
{
    // The chart's layout asked for while nothing can be painted waits for the size it will be
    // painted in.
    if (watched == chart() && event->type() == QEvent::LayoutRequest && !updatesEnabled()) {
        m_fitOwed = true;
        return true;
    }
    return QChartView::eventFilter(watched, event);
}

void SpeedChartView::fitChart()
{
    if (!m_fitOwed)
        return;
    QResizeEvent event(size(), size());
    QChartView::resizeEvent(&event);
    settleLayout();
}

void SpeedChartView::settleLayout()
{
    m_fitOwed = false;
    // A layout held back and a size that did not change: nothing else lays the chart out.
    if (QGraphicsLayout *layout = chart()->layout(); layout && !layout->isActivated())
        layout->activate();
}

void SpeedChartView::paintEvent(QPaintEvent *event)
{
    fitChart();
    QChartView::paintEvent(event);
}

QPixmap SpeedChartView::picture()
{
    fitChart();
    if (QGraphicsLayout *layout = chart()->layout())
        layout->activate();
    return grab();
}

bool SpeedChartView::savePicture(const QString &path)
{
    const QPixmap shot = picture();
    const QByteArray format = QFileInfo(path).suffix().toLatin1().toUpper();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (shot.isNull() || !buffer.open(QIODevice::WriteOnly)
        || !shot.save(&buffer, format.isEmpty() ? "PNG" : format.constData())
        || !core::writeFileSafely(path, bytes)) {
        qWarning("SpeedChartView: cannot write the chart picture %s", qPrintable(path));
        return false;
    }
    return true;
}

SpeedChartView::AxisUnit axisUnitOf(const UnitBinding &units, const TSpeedButtonEx *button,
                                    const QString &baseName)
{
    if (!button)
        return {1.0, baseName, baseName};
    return {units.ShownFactor(button), baseName, units.UnitText(button)};
}
