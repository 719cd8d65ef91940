// What the result page shows: texts per mode and type, the load-rate rows, part numbers,
// specifications and the cycle time with its chart.
#include "ResultPage.h"

#include "ActuatorTexts.h"
#include "CandidatePage.h"
#include "ConditionPage.h"

#include "CommonGui.h"
#include "NumberFormat.h"
#include "TBaseClass.h"
#include "TXMLLan.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/CaptionPanel.h"
#include "widgets/PictureBox.h"
#include "widgets/StringGrid.h"

#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QRadioButton>
#include <QStackedWidget>
#include <QValueAxis>

namespace actuator::forms {

void ResultPage::applyFixedTexts(const ConditionPage &input)
{
    RdoUse1_Result->setText(input.RdoUse1->text());
    RdoUse2_Result->setText(input.RdoUse2->text());
    LblUseTemperature->setText(itemText(QStringLiteral("LblTemperature.Caption")));
    const bool twoLines = LblStartPoint2->text().isEmpty();
    LblStartPoint2->setVisible(!twoLines);
}

void ResultPage::applyHints(const HintHandler &hint)
{
    SBillustrate->setToolTip(itemText(QStringLiteral("SBillustrate_1.Hint")));
    RdoUse1_Result->setToolTip(itemText(QStringLiteral("RdoUse1_Result.Hint")));
    RdoUse2_Result->setToolTip(RdoUse1_Result->toolTip());
    for (QWidget *w : {static_cast<QWidget *>(SBillustrate), static_cast<QWidget *>(RdoUse1_Result),
                       static_cast<QWidget *>(RdoUse2_Result)})
        ui::setHintHandler(w, hint);
}

void ResultPage::applyModeCaptions(bool calculation)
{
    panChrst->setCaption((calculation ? panChrst2 : panChrst1)->caption());
    PnlTitle->setCaption((calculation ? PnlTitle2 : PnlTitle1)->caption());
}

void ResultPage::applyControllerTexts(const actuator::ControllerTextKeys &keys)
{
    pinfanLabels[0]->setText(itemText(keys.setPartNumberLabel));
    pinfanLabels[2]->setText(itemText(keys.controllerLabel));
}

void ResultPage::loadExplanationPictures(const QString &language)
{
    LoadImage(ImgPosition, QStringLiteral("Position_") + language, true);
    LoadImage(ImgPress, QStringLiteral("Press_") + language, true);
}

void ResultPage::copyUseStates(const ConditionPage &input)
{
    RdoUse1_Result->setEnabled(input.RdoUse1->isEnabled());
    if (!input.RdoUse3->isChecked())
        RdoUse2_Result->setEnabled(input.RdoUse2->isEnabled());
}

void ResultPage::takeUse(bool transfer, const ConditionPage &input)
{
    const QSignalBlocker block1(RdoUse1_Result);
    const QSignalBlocker block2(RdoUse2_Result);
    if (transfer) {
        RdoUse1_Result->setChecked(true);
        RdoUse2_Result->setEnabled(false);
        RdoUse2_Result->setChecked(false);
        ShowPushPanels(0);
        return;
    }
    RdoUse2_Result->setEnabled(true);
    RdoUse1_Result->setChecked(input.RdoUse1->isChecked());
    RdoUse2_Result->setChecked(input.RdoUse2->isChecked());
}

void ResultPage::showChosenMounting(const CandidatePage &candidates)
{
    ImgResultMS->setPixmap(candidates.ImgSelMs->pixmap());
    LblResultMS->setText(candidates.LblSelMS->text());
    PlResultMS->setCaption(LblResult->text());
}

void ResultPage::ShowPushPanels(int pushing)
{
    if (pushing != 0 && pushing != 1)
        return;
    const bool shown = pushing == 1;
    PnlPressing->setVisible(shown);
    PnlT5->setVisible(shown);
    const int calculateTop = (shown ? PnlPressing->geometry().bottom() : PnlPosition->geometry().bottom()) + 8;
    SBCalculate->move(PnlPosition->x() + PnlPosition->width() - SBCalculate->width() - 4,
                      calculateTop);
    PnlTimeResult->setGeometry(PnlPosition->x(), calculateTop + SBCalculate->height() + 10,
                               PnlPosition->width(), shown ? 5 * 26 : 4 * 26);
    SBillustrate->move(PnlPosition->x() + PnlPosition->width() - SBillustrate->width() - 4,
                       PnlTimeResult->geometry().bottom() + 10);
}

void ResultPage::ClearResult()
{
    for (int r = 1; r < SGLoadRate->rowCount(); ++r) {
        for (int c = 0; c < SGLoadRate->columnCount(); ++c)
            SGLoadRate->setCell(c, r, QString());
    }
    LblRateResult->clear();
    for (int i = 0; i < 5; ++i) {
        timeValues[i]->clear();
        timeUnits[i]->setEnabled(false);
    }
    m_speed->clear();
    m_position->clear();
}

void ResultPage::showLoadRates(const actuator::LoadRateTable &table, const QString &joiner,
                               bool calculation)
{
    QList<int> rows;
    for (int n : table.layout.order) {
        if (n != actuator::kNoticePanel)
            rows << n;
    }
    SGLoadRate->setRowCount(qMax(2, int(rows.size()) + 1));
    for (int i = 0; i < rows.size(); ++i) {
        const int n = rows.at(i);
        const actuator::LoadRateRow &row = table.row(n);
        const QStringList cells = {itemText(QStringLiteral("LblName%1.Caption").arg(n)),
                                   row.valueText, row.rangeText(joiner), row.rateText,
                                   row.ng ? QStringLiteral("NG") : QStringLiteral("OK")};
        for (int c = 0; c < cells.size(); ++c) {
            SGLoadRate->setCell(c, i + 1, cells.at(c));
            if (QTableWidgetItem *item = SGLoadRate->item(i + 1, c))
                item->setForeground(row.ng ? QColor(255, 0, 0) : QColor(0, 0, 0));
        }
    }
    const bool ng = table.AnyRowNG();
    LblRateResult->setVisible(calculation);
    LblRateResult->setText(itemText(ng ? QStringLiteral("LblNG.Caption")
                                       : QStringLiteral("LblOK.Caption")));
    LblRateResult->setStyleSheet(ng ? QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;")
                                    : QStringLiteral("color: rgb(0, 120, 40); font-weight: bold;"));
}

void ResultPage::showPartNumbers(const actuator::PartNumbers &numbers)
{
    pinfanEdits[0]->setText(numbers.setPartNo);
    pinfanEdits[1]->setText(numbers.actuatorPartNo);
    pinfanEdits[2]->setText(numbers.controllerPartNo);
}

void ResultPage::showSpecifications(const actuator::SpecificationTexts &texts)
{
    const auto group = [](const QString &key, const QString &prefix) {
        return BaseClass && BaseClass->Lan
                   ? BaseClass->Lan->GetGroupValue(actuator::SpecificationGroup, key, prefix)
                   : QString();
    };
    const QStringList values = {texts.powerRated,
                                group(QString::number(texts.guideId), texts.guidePrefix),
                                group(QString::number(texts.driveId), texts.drivePrefix),
                                texts.feedScrewLead,
                                texts.repeatability,
                                texts.temperature,
                                texts.humidity,
                                texts.mainBodyMass};
    for (int i = 0; i < values.size() && i < specValues.size(); ++i)
        specValues.at(i)->setText(values.at(i));
}

void ResultPage::showCycleTime(const actuator::CycleTimeResult &result)
{
    if (result.status != actuator::CycleStatus::Computed)
        return;
    const double times[] = {result.T1, result.T2, result.T3, result.Total, result.T5};
    for (int i = 0; i < 5; ++i) {
        timeValues[i]->setText(core::NumberFormat::formatFixed(times[i], 3));
        timeUnits[i]->setEnabled(true);
    }
    m_speed->replace(result.chart.speed);
    m_position->replace(result.chart.position);
    m_speedAxis->setRange(0, result.chart.speedAxis.maximum);
    m_positionAxis->setRange(0, result.chart.positionAxis.maximum);
    if (result.chart.timeAxis)
        m_timeAxis->setRange(0, result.chart.timeAxis->maximum);
    const auto ticks = [](QValueAxis *axis, const actuator::ChartAxis &scale) {
        if (scale.increment <= 0.0 || scale.maximum / scale.increment > 50.0)
            return;
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0.0);
        axis->setTickInterval(scale.increment);
    };
    ticks(m_speedAxis, result.chart.speedAxis);
    ticks(m_positionAxis, result.chart.positionAxis);
    if (result.chart.timeAxis)
        ticks(m_timeAxis, *result.chart.timeAxis);
}

} // namespace actuator::forms
