/*
 * Tests how the speed chart turns a motion into two curves, three scaled axes, tick labels and a
 * saved picture. Motions built by motion() go through actuator::computeCycleTime(), and the
 * resulting chart is handed to showMotion(); the label and refusal cases use hand-made scales
 * instead, so they do not depend on the cycle time formulas. verifyAxis() reads the numbers back
 * from an axis, while bottomLabels() reads the text items in the scene, since an axis can hold the
 * right range while old labels are still drawn. Each slot builds its own views, so no state passes
 * between tests.
 */
#include "widgets/SpeedChartView.h"

#include "ComponentList.h"
#include "CycleTime.h"
#include "../ui/ScreenGrab.h"
#include "TestRegistry.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineSeries>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <cmath>

using actuator::ChartAxis;

// Lets ChartAxis travel through QVariant as a test data column; it has to stand at global scope
// and before the first addColumn<ChartAxis>().
Q_DECLARE_METATYPE(ChartAxis)

namespace {

actuator::CycleTimeInput motion(double a1, double a2, double D, double V, int use, double S = 0.0,
                                double vp = 0.0, double R = 0.0)
{
    actuator::CycleTimeInput in;
    in.a1 = a1;
    in.a2 = a2;
    in.D = D;
    in.V = V;
    in.Use_in = use;
    in.S = S;
    in.vp = vp;
    in.R = R;
    return in;
}

// The scale the axis really has: range, tick count and interval as Qt draws them.
void verifyAxis(const QValueAxis *axis, double maximum, double increment)
{
    // A failed QCOMPARE returns from this helper only: the test is marked as failed, but the
    // calling slot runs on.
    QCOMPARE(axis->min(), 0.0);
    QCOMPARE(axis->max(), maximum);
    QCOMPARE(axis->tickInterval(), increment);
    // With TicksFixed the count, not the interval, decides where ticks are drawn, so both must
    // agree. A maximum of 1.5 by 0.5 gives 3 steps and 4 ticks; rounding keeps a quotient just
    // below a whole number from losing one.
    QCOMPARE(axis->tickCount(), qRound(maximum / increment) + 1);
    QCOMPARE(axis->tickType(), QValueAxis::TicksFixed);
}

// The labels of the bottom axis as the chart draws them, left to right (the title left out).
QStringList bottomLabels(SpeedChartView &view)
{
    const QRectF plot = view.chart()->plotArea();
    QList<QPair<qreal, QString>> found;
    const QList<QGraphicsItem *> items = view.scene()->items();
    for (QGraphicsItem *item : items) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        // The scene may hold label items that are not shown; counting them would report text the
        // user cannot see.
        if (!text || !text->isVisible())
            continue;
        const QRectF box = text->sceneBoundingRect();
        const QString label = text->toPlainText();
        // Labels of the side axes are centred on their ticks, so even the lowest one begins above
        // the plot's bottom edge and is dropped here. The axis title does lie below the plot and
        // has to be excluded by its text.
        if (box.top() < plot.bottom() || label == view.BottomAxis->titleText())
            continue;
        found.append({box.center().x(), label});
    }
    // The scene returns its items in stacking order, so position decides the sequence. Equal texts
    // are kept, which lets a repeated label show up in the comparison.
    std::sort(found.begin(), found.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList labels;
    for (const auto &f : found)
        labels << f.second;
    return labels;
}

} // namespace

class TstSpeedChartView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showMotion_data();
    void showMotion();
    void unscalableTotalKeepsTimeAxis();
    void sameMotionAgainIsNotRedrawn();
    void refusedScaleLeavesAxis_data();
    void refusedScaleLeavesAxis();
    void clearAndSavePicture();
    void timeLabelsFollowTheIncrement_data();
    void timeLabelsFollowTheIncrement();
    void updatesOffPaintsWhatUpdatesOnWould_data();
    void updatesOffPaintsWhatUpdatesOnWould();
};

void TstSpeedChartView::showMotion_data()
{
    QTest::addColumn<actuator::CycleTimeInput>("input");
    QTest::addColumn<int>("speedPoints");
    QTest::addColumn<int>("positionPoints");
    QTest::addColumn<ChartAxis>("speedAxis");
    QTest::addColumn<ChartAxis>("positionAxis");
    QTest::addColumn<ChartAxis>("timeAxis");

    // Total 1.3 s: time axis step 0.5, maximum 1.5.
    QTest::newRow("positioning, trapezoid")
        << motion(1000, 1000, 100, 100, 0, 0, 0, 0.2) << 5 << 203 << ChartAxis{120, 40}
        << ChartAxis{120, 30} << ChartAxis{1.5, 0.5};
    // sqrt(0.1) * 2 = 0.632 s: mantissa 6.32, step 2, increment 0.2, maximum 0.8.
    QTest::newRow("positioning, triangle")
        << motion(1000, 1000, 100, 500, 0) << 4 << 202 << ChartAxis{510, 170}
        << ChartAxis{120, 30} << ChartAxis{0.8, 0.2};
    QTest::newRow("transfer is drawn as positioning")
        << motion(1000, 1000, 100, 100, 2, 0, 0, 0.2) << 5 << 203 << ChartAxis{120, 40}
        << ChartAxis{120, 30} << ChartAxis{1.5, 0.5};
    // 0.1 + 0.7005 + 0.09 + 2 = 2.8905 s: step 0.5, maximum 3.
    QTest::newRow("pushing from 80 to 100 at 10 mm/s")
        << motion(1000, 1000, 100, 100, 1, 80, 10) << 5 << 203 << ChartAxis{120, 40}
        << ChartAxis{120, 30} << ChartAxis{3.0, 0.5};
}

void TstSpeedChartView::showMotion()
{
    QFETCH(actuator::CycleTimeInput, input);
    QFETCH(int, speedPoints);
    QFETCH(int, positionPoints);
    QFETCH(ChartAxis, speedAxis);
    QFETCH(ChartAxis, positionAxis);
    QFETCH(ChartAxis, timeAxis);

    const actuator::CycleTimeResult r = actuator::computeCycleTime(input);
    QCOMPARE(r.status, actuator::CycleStatus::Computed);
    SpeedChartView view;
    view.resize(560, 320);
    view.showMotion(r.chart);
    // The counts are checked first because a mismatch leaves the slot here, before
    // at(positionPoints - 1) could index past the end of the curve.
    QCOMPARE(view.Series1->count(), speedPoints);
    QCOMPARE(view.Series5->count(), positionPoints);
    verifyAxis(view.LeftAxis, speedAxis.maximum, speedAxis.increment);
    verifyAxis(view.RightAxis, positionAxis.maximum, positionAxis.increment);
    verifyAxis(view.BottomAxis, timeAxis.maximum, timeAxis.increment);
    // The position curve ends at the distance, whatever the use.
    QCOMPARE(qRound(view.Series5->at(positionPoints - 1).y() * 1000), qRound(input.D * 1000));
    if (QTest::currentDataTag() == QByteArray("positioning, trapezoid")) {
        view.show();
        kovatest::grabForm(&view, QStringLiteral("ActuatorResult_SpeedChart"));
    }
}

void TstSpeedChartView::unscalableTotalKeepsTimeAxis()
{
    SpeedChartView view;
    // A real motion comes first so that a kept time axis, 1.5 by 0.5, can be told from the design
    // scale of a new view, 25 by 5.
    view.showMotion(actuator::computeCycleTime(motion(1000, 1000, 100, 100, 0, 0, 0, 0.2)).chart);
    // No time scale is set here, only those for speed and position: the left axis must follow to
    // 60 by 20 and the curve must empty while the bottom axis stays.
    actuator::MotionChart empty;
    empty.speedAxis = {60, 20};
    empty.positionAxis = {40, 10};
    view.showMotion(empty);
    verifyAxis(view.BottomAxis, 1.5, 0.5);
    verifyAxis(view.LeftAxis, 60, 20);
    QCOMPARE(view.Series1->count(), 0);
}

// A check of the same motion leaves the chart as drawn; a curve that differs in the least
// digit is drawn anew, exactly as computed.
void TstSpeedChartView::sameMotionAgainIsNotRedrawn()
{
    SpeedChartView view;
    view.resize(560, 320);
    actuator::MotionChart chart
        = actuator::computeCycleTime(motion(1000, 1000, 100, 100, 0, 0, 0, 0.2)).chart;
    view.showMotion(chart);
    // The spies are attached after the first drawing, so they count only what the repeated calls
    // cause.
    QSignalSpy speed(view.Series1, &QXYSeries::pointsReplaced);
    QSignalSpy position(view.Series5, &QXYSeries::pointsReplaced);
    QSignalSpy format(view.LeftAxis, &QValueAxis::labelFormatChanged);
    QSignalSpy range(view.BottomAxis, &QValueAxis::rangeChanged);
    view.showMotion(chart);
    QCOMPARE(speed.count() + position.count() + format.count() + range.count(), 0);

    // nextafter() gives the closest larger double, the smallest change the speed curve can have.
    // The position curve is untouched and must not be replaced along with it.
    chart.speed[1].setY(std::nextafter(chart.speed[1].y(), 1e9));
    view.showMotion(chart);
    QCOMPARE(speed.count(), 1);
    QCOMPARE(position.count(), 0);
    // Compared with == because QCOMPARE treats nearly equal doubles as equal and would accept the
    // old point.
    QVERIFY(view.Series1->at(1).y() == chart.speed[1].y());
    verifyAxis(view.LeftAxis, 120, 40);
}

void TstSpeedChartView::refusedScaleLeavesAxis_data()
{
    QTest::addColumn<ChartAxis>("scale");
    QTest::newRow("zero increment") << ChartAxis{100, 0};
    QTest::newRow("negative maximum") << ChartAxis{-10, 5};
    QTest::newRow("infinite maximum") << ChartAxis{qInf(), 5};
    // The values are finite and positive, but 1e6 / 1 would mean 1,000,001 ticks.
    QTest::newRow("thousands of ticks") << ChartAxis{1e6, 1};
}

void TstSpeedChartView::refusedScaleLeavesAxis()
{
    QFETCH(ChartAxis, scale);
    SpeedChartView view;
    // A refusal must be reported by the return value and leave the axis whole: 300 by 100 is what
    // the left axis of a new view has.
    QVERIFY(!setFixedAxis(view.LeftAxis, scale));
    verifyAxis(view.LeftAxis, 300, 100);
}

void TstSpeedChartView::clearAndSavePicture()
{
    QTemporaryDir dir;
    SpeedChartView view;
    ComponentList list;
    view.registerComponents(list);
    QCOMPARE(list.find(QStringLiteral("ChartTime")), &view);
    view.resize(400, 260);
    view.showMotion(actuator::computeCycleTime(motion(2000, 2000, 200, 300, 0)).chart);
    const QString path = dir.filePath(QStringLiteral("ChartTime.bmp"));
    QVERIFY(view.savePicture(path));
    const QImage saved(path);
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.width(), view.picture().width());
    const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/ChartTime.bmp"));
    // The expected warning has to be announced before the call that emits it, with exactly the
    // same text; if it does not come, the test fails.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("SpeedChartView: cannot write the chart picture " + nowhere));
    QVERIFY(!view.savePicture(nowhere));
    view.ClearChart();
    QCOMPARE(view.Series1->count() + view.Series5->count(), 0);
}

void TstSpeedChartView::timeLabelsFollowTheIncrement_data()
{
    QTest::addColumn<ChartAxis>("scale");
    QTest::addColumn<bool>("hiddenWhileSet");
    QTest::addColumn<QStringList>("labels");

    // The first row has six ticks, as many as the design scale of 0 to 25 by 5, so there only the
    // texts change. The row up to 2.0 takes the first five labels.
    const QStringList halves{"0.0", "0.5", "1.0", "1.5", "2.0", "2.5"};
    // Every scale runs twice, in view and hidden, with the same labels expected.
    for (bool hidden : {false, true}) {
        const char *where = hidden ? "set on a hidden page" : "set in view";
        QTest::addRow("0 to 2.5 by 0.5, %s", where) << ChartAxis{2.5, 0.5} << hidden << halves;
        QTest::addRow("0 to 2 by 0.5, %s", where)
            << ChartAxis{2.0, 0.5} << hidden << halves.mid(0, 5);
        QTest::addRow("0 to 0.4 by 0.1, %s", where)
            << ChartAxis{0.4, 0.1} << hidden
            << QStringList{"0.0", "0.1", "0.2", "0.3", "0.4"};
        QTest::addRow("0 to 0.08 by 0.02, %s", where)
            << ChartAxis{0.08, 0.02} << hidden
            << QStringList{"0.00", "0.02", "0.04", "0.06", "0.08"};
        QTest::addRow("0 to 1 by 0.25, %s", where)
            << ChartAxis{1.0, 0.25} << hidden
            << QStringList{"0.00", "0.25", "0.50", "0.75", "1.00"};
        QTest::addRow("0 to 12 by 2, %s", where)
            << ChartAxis{12.0, 2.0} << hidden
            << QStringList{"0", "2", "4", "6", "8", "10", "12"};
    }
}

// The tick labels a user reads: one per tick, each the tick's own value with the decimals the
// increment needs, at once after the motion is drawn (the report and the print take the
// picture before any event is processed), also when the chart's page was hidden meanwhile
// (the tools fill their result page before they turn to it). The labels of the previous
// scale, rounded, stayed: "0 0 1 1 2 2" on a 0 to 2 s axis.
void TstSpeedChartView::timeLabelsFollowTheIncrement()
{
    QFETCH(ChartAxis, scale);
    QFETCH(bool, hiddenWhileSet);
    QFETCH(QStringList, labels);

    QStackedWidget pages;
    pages.resize(560, 320);
    auto *view = new SpeedChartView(&pages);
    auto *other = new QWidget(&pages);
    pages.addWidget(view);
    pages.addWidget(other);
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    // Waiting for the design labels makes sure that old texts are really laid out before the scale
    // changes; otherwise stale labels could not be noticed.
    QTRY_COMPARE(bottomLabels(*view).size(), 6); // the design scale, 0 to 25 by 5
    if (hiddenWhileSet)
        pages.setCurrentWidget(other);
    actuator::MotionChart chart;
    chart.speedAxis = {120, 40};
    chart.positionAxis = {120, 30};
    chart.timeAxis = scale;
    view->showMotion(chart);
    pages.setCurrentWidget(view);
    // Read before the event loop runs again, then once more after the wait, so that neither a late
    // update nor a later layout pass can leave wrong labels.
    QCOMPARE(bottomLabels(*view), labels);
    verifyAxis(view->BottomAxis, scale.maximum, scale.increment);
    QTest::qWait(50);
    QCOMPARE(bottomLabels(*view), labels);
}

KOVA_REGISTER_TEST(TstSpeedChartView);
#include "tst_SpeedChartView.moc"

// A change of titles alone brings no resize that would lay the chart out anew, so it has a row of
// its own.
void TstSpeedChartView::updatesOffPaintsWhatUpdatesOnWould_data()
{
    QTest::addColumn<bool>("resize");
    QTest::addColumn<bool>("retitle");
    QTest::newRow("resized") << true << false;
    QTest::newRow("titles changed, same size") << false << true;
    QTest::newRow("resized and titles changed") << true << true;
}

// A page set up with its updates off (a history file replayed) leaves the chart's layout for
// when it is painted: what is painted then, and the picture the report takes, are those of a
// chart that was laid out at once.
void TstSpeedChartView::updatesOffPaintsWhatUpdatesOnWould()
{
    QFETCH(bool, resize);
    QFETCH(bool, retitle);

    const actuator::MotionChart chart
        = actuator::computeCycleTime(motion(1000, 1000, 100, 100, 0, 0, 0, 0.2)).chart;
    QWidget expectedHost;
    QWidget host;
    auto *expected = new SpeedChartView(&expectedHost);
    auto *view = new SpeedChartView(&host);
    for (QWidget *h : {&expectedHost, &host}) {
        h->resize(700, 420);
        h->show();
        QVERIFY(QTest::qWaitForWindowExposed(h));
    }
    for (SpeedChartView *v : {expected, view}) {
        v->resize(400, 260);
        v->showMotion(chart);
    }
    // Both charts settle in the same state first, so a difference found later can only come from
    // the change made below.
    QCoreApplication::sendPostedEvents();
    const auto change = [&](SpeedChartView *v) {
        if (retitle)
            v->setAxisTitles(QStringLiteral("Speed (in/s)"), QStringLiteral("Position (in)"),
                             QStringLiteral("Elapsed time (s)"));
        if (resize)
            v->resize(560, 330);
    };
    change(expected);
    // Switching off the host's updates covers its child view too; the expected chart gets the same
    // change with updates on.
    host.setUpdatesEnabled(false);
    change(view);
    // The chart's layout requests arrive while nothing is painted.
    QCoreApplication::sendPostedEvents();
    host.setUpdatesEnabled(true);
    QCoreApplication::sendPostedEvents();

    // grab() paints the view, so it comes before plotArea() is read: a layout put off until
    // painting has been made up by then.
    QCOMPARE(view->grab().toImage(), expected->grab().toImage());
    QCOMPARE(view->chart()->plotArea(), expected->chart()->plotArea());
    QCOMPARE(view->picture().toImage(), expected->picture().toImage());
}
