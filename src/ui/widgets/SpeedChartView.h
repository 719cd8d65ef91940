#pragma once

#include "ChartData.h"

#include <QChartView>
#include <QPixmap>
#include <QString>

class ComponentList;
class QLineSeries;
class TSpeedButtonEx;
class UnitBinding;
class QValueAxis;

// The speed chart of a tool's result page (ChartTime): the speed over time on the left axis and
// the position or angle over time on the right axis. The axes are fixed: minimum 0, the maximum and
// tick increment the cycle-time logic computed, never Qt's automatic scaling.
class SpeedChartView : public QChartView
{
    Q_OBJECT

public:
    explicit SpeedChartView(QWidget *parent = nullptr);
    ~SpeedChartView() override;

    // Registers ChartTime.
    void registerComponents(ComponentList &list);

    // Draws the series of one motion and sets the axes. A motion without a time axis (a total
    // that cannot be scaled) leaves the bottom axis as it was.
    void showMotion(const core::SpeedChartData &chart);
    // Titles of the left, right and bottom axes (the tool's units).
    void setAxisTitles(const QString &left, const QString &right, const QString &bottom);
    // The unit of a value axis as the page shows it: the factor from the catalogue's base unit,
    // the base unit's name as the axis title gives it, and the name of the unit shown.
    struct AxisUnit
    {
        double factor = 1.0;
        QString baseName;
        QString name;
    };
    // The units the next motion is drawn in; its titles name them.
    void setAxisUnits(const AxisUnit &speed, const AxisUnit &position);
    // Empties both series; the axes keep their scale.
    void ClearChart();

    // The chart as the report prints it.
    QPixmap picture();
    // Writes the picture to path (format from the extension) through a temporary file; false
    // when it cannot be written.
    bool savePicture(const QString &path);

    QLineSeries *Series1 = nullptr; // speed, mm/s
    QLineSeries *Series5 = nullptr; // position, mm
    QValueAxis *LeftAxis = nullptr;
    QValueAxis *RightAxis = nullptr;
    QValueAxis *BottomAxis = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildChart();
    // The title of a value axis naming the unit shown. The title a language gave the axis is
    // kept as its base, so a title set anew (another language) is renamed anew.
    struct AxisTitle
    {
        QString base;
        QString shown;
    };
    void retitle(QValueAxis *axis, AxisTitle &title, const AxisUnit &unit);
    // Lays the chart out at the view's size when a resize or a layout was left for later.
    void fitChart();
    void settleLayout();

    // A resize or a new layout came while nothing could be painted: the chart still has its
    // former size or layout.
    bool m_fitOwed = false;
    AxisUnit m_speedUnit;
    AxisUnit m_positionUnit;
    AxisTitle m_speedTitle;
    AxisTitle m_positionTitle;
};

// The unit of an axis whose figures go with a unit button: the unit the button shows.
SpeedChartView::AxisUnit axisUnitOf(const UnitBinding &units, const TSpeedButtonEx *button,
                                    const QString &baseName);

// Puts a fixed scale on an axis: range 0..maximum, ticks every increment. An increment that is
// not positive or gives more ticks than a chart can show leaves the axis unchanged.
bool setFixedAxis(QValueAxis *axis, const core::ChartAxis &scale);
