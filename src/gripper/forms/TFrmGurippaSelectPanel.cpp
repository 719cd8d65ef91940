// The characteristics panel of the gripper result page: its inputs, the cycle time and chart,
// and Calculate.
#include "TFrmGurippaSelect.h"

#include "GripperCycle.h"

#include "Globals.h"
#include "MessageService.h"
#include "NumberFormat.h"
#include "TBaseClass.h"
#include "TUnitManage.h"
#include "forms/FormTexts.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/SpeedChartView.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>

using namespace gripper;

// Runs each time the result page opens, before ShowResultModel, and carries the stroke and pushing
// speed over from the condition page as the panel's starting values.
void TFrmGurippaSelect::preparePanel()
{
    forms::GripperResultPage &r = *result;
    bindPanelInputs();
    for (QComboBox *combo : {r.CBACC, r.CBDEC}) {
        // Index 3 is the fourth entry, so shorter lists keep their current choice. Signals are
        // blocked while it is set, and the value is then read explicitly by ReadInput.
        if (combo->count() > 3) {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(3);
        }
        m_units.ReadInput(combo, m_components);
    }
    const double stroke = cond->SBStroke->CurNum;
    // The values are shown in each field's own unit (the unit scheme may give them others than
    // millimetres) and keep their exact values behind the digits shown.
    m_units.ShowValue(r.SBSTR_CAL, stroke);
    m_units.ShowValue(r.SBOASP, cond->SByadangsudu->CurNum);
    // Pushing starts 0.5 before the end of the stroke by default: a stroke of 20 gives 19.5. This
    // is the same gap that panelExit keeps between the two inputs.
    m_units.ShowValue(r.SBOABegin, stroke - 0.5);
    for (QComboBox *combo : {r.CBSTR_CAL, r.CBOASP, r.CBOABegin})
        m_units.ReadInput(combo, m_components);
    SetMotionDistanceRange();
    if (r.LblOABegin2->text().trimmed().isEmpty())
        r.LblOABegin2->hide();
}

void TFrmGurippaSelect::SetMotionDistanceRange()
{
    forms::GripperResultPage &r = *result;
    TSinglePara *para = m_units.ParaOf(r.SBSTR_CAL);
    if (r.RdoUse2->isChecked())
        TUnitManage::SetParaRange(para, 3,
                                  m_search.QueryData.AsFloat(QStringLiteral("st_yoyuu"))
                                      + r.SBOABegin->CurNum,
                                  0, true, false);
    else
        TUnitManage::SetParaRange(para, 2, 0, 0, true, false);
}

void TFrmGurippaSelect::ArrangeTimePanel(bool Pushing)
{
    // The pushing start and the time T5 have no meaning for positioning. The content is fitted
    // last, once both panels have their new visibility.
    result->PnlOABegin->setVisible(Pushing);
    result->PnlT5->setVisible(Pushing);
    result->fitContent();
}

// Overwrites what ReadConditions took from the condition page with the panel's own choice.
// Calculate calls it before judging, so that the judges and the load factors work with the values
// now on the panel.
void TFrmGurippaSelect::StorePushCondition(TGurippaCondition &Cond)
{
    Cond.PushSpeed = result->SBOASP->CurNum;
    Cond.Positioning = result->RdoUse1->isChecked();
}

void TFrmGurippaSelect::CalcCycleTime()
{
    forms::GripperResultPage &r = *result;
    CycleInput in;
    in.V = r.SBSP->CurNum;
    in.a1 = r.SBACC->CurNum;
    in.a2 = r.SBDEC->CurNum;
    in.S = r.SBSTR_CAL->CurNum;
    in.Vp = r.SBOASP->CurNum;
    in.Sp = r.SBOABegin->CurNum;
    in.pushing = r.RdoUse2->isChecked();
    // The namespace must be written out: inside this class the plain name finds the member
    // function, which takes no argument.
    const CycleResult c = gripper::CalcCycleTime(in);
    // A message or a refused field returns before the chart and the times are touched.
    if (!c.messageKey.isEmpty()) {
        ShowMessageBox(ui::messageText(c.messageKey), ui::messageText(QStringLiteral("MSG001")),
                       MsgDlgType::Warning, MsgButtons::OK, MsgButtonCaptions, 1, true);
        return;
    }
    if (c.refused != CycleField::None) {
        // An input that would divide by zero or leave no pushing time: its range message.
        const std::pair<TSpeedButtonEx *, QString> refused[] = {
            {nullptr, {}},
            {r.SBSP, r.LblSP->text()},
            {r.SBACC, r.LblACC->text()},
            {r.SBDEC, r.LblDEC->text()},
            {r.SBSTR_CAL, r.LblSTR_CAL->text()},
            {r.SBOASP, r.LblOASP->text()},
            {r.SBOABegin, r.LblOABegin1->text() + r.LblOABegin2->text()},
        };
        const auto &[button, caption] = refused[int(c.refused)];
        m_ranges.showRange(button, caption);
        return;
    }
    r.ChartTime->ClearChart();
    r.ChartTime->setAxisUnits(axisUnitOf(m_units, r.SBSP, QStringLiteral("mm/s")),
                              axisUnitOf(m_units, r.SBSTR_CAL, QStringLiteral("mm")));
    r.ChartTime->showMotion(c.chart);
    m_units.ShowValue(r.SBT1, c.t1);
    m_units.ShowValue(r.SBT2, c.t2);
    m_units.ShowValue(r.SBT3, c.t3);
    // T5 is written for pushing alone, the case in which ArrangeTimePanel shows its panel.
    if (in.pushing)
        m_units.ShowValue(r.SBT5, c.t5);
    m_units.ShowValue(r.SBT, c.T);
    for (TSpeedButtonEx *b : {r.SBT1, r.SBT2, r.SBT3, r.SBT5, r.SBT})
        b->setEnabled(true);
}

// The order matters: StorePushCondition updates the record before the judges read it, the model is
// reopened before the table is computed from its row, and the overall verdict comes last because
// it reads the marks of that table.
void TFrmGurippaSelect::SBCalculateClick()
{
    CalcCycleTime();
    TGurippaCondition &c = BaseClass->GurippaCodition;
    StorePushCondition(c);
    if (ToolType == 2) {
        const int code = m_search.JudgeGurippa(c);
        // The loads are judged once the basic conditions have passed, so at most one of the two
        // codes is non-zero and one message appears. After a refusal Calculate stays enabled for
        // another try.
        const int loadsCode = code != 0 ? 0 : m_search.JudgeExterForce(c);
        if (code != 0 || loadsCode != 0) {
            // The page stays on the shown model: its row, not the last one a judge walked,
            // is what the controller change, Save and Print read.
            m_search.OpenModel(c.MODEL);
            if (code != 0)
                ShowJudgeMessage(code);
            else
                ShowExterLoadMessage(loadsCode);
            return;
        }
    }
    // The gate's queries replaced the rows: the table is the shown model's, read again.
    if (!m_search.OpenModel(c.MODEL))
        return;
    ShowLoadFactors();
    ShowOverallJudge();
    // The button stays disabled until ClearResults enables it again after a changed input.
    result->SBCalculate->setEnabled(false);
}

void TFrmGurippaSelect::CBSPChange(QComboBox *input)
{
    // A field emptied during typing is not read, so the button keeps its last number. The results
    // are cleared all the same, as they no longer match what is shown.
    if (!input->currentText().trimmed().isEmpty())
        m_units.ReadInput(input, m_components);
    ClearResults();
    // Comes after ReadInput because the lower limit depends on the pushing start, which may be the
    // value just typed.
    SetMotionDistanceRange();
}

void TFrmGurippaSelect::panelExit(QComboBox *input)
{
    forms::GripperResultPage &r = *result;
    // Distance and pushing start limit each other with a gap of 0.5. A distance of 30 allows a
    // start from 0 to 29.5, and a start of 19.5 requires a distance of at least 20. The partner's
    // range moves only when the value just left is accepted.
    if (input == r.CBSTR_CAL) {
        if (checkInput(input, r.LblSTR_CAL->text()))
            m_ranges.setRange(r.SBOABegin, 0.0, r.SBSTR_CAL->CurNum - 0.5);
    } else if (input == r.CBOABegin) {
        if (checkInput(input, r.LblOABegin1->text() + r.LblOABegin2->text()))
            m_ranges.setRange(r.SBSTR_CAL, r.SBOABegin->CurNum + 0.5, std::nullopt);
    } else {
        const std::pair<QComboBox *, QLabel *> labels[] = {
            {r.CBSP, r.LblSP}, {r.CBACC, r.LblACC}, {r.CBDEC, r.LblDEC}, {r.CBOASP, r.LblOASP}};
        for (auto [combo, label] : labels) {
            if (combo == input)
                checkInput(input, label->text());
        }
    }
}

void TFrmGurippaSelect::RdoUse1Click()
{
    forms::GripperResultPage &r = *result;
    // This runs whether the button was switched on or off. With a pushing start of 19.5 the
    // distance must be at least 20 for pushing, but 0.5 for positioning.
    m_ranges.setRange(r.SBSTR_CAL, r.RdoUse2->isChecked() ? r.SBOABegin->CurNum + 0.5 : 0.5,
                      std::nullopt);
    if (r.RdoUse1->isChecked()) {
        r.PnlOABegin->hide();
        ArrangeTimePanel(false);
        ClearResults();
    }
    // An illustration that is already open changes with the use, page 1 for positioning and page 2
    // for pushing; page 0 is left alone.
    if (r.NBChart_illustrate->currentIndex() != 0)
        r.NBChart_illustrate->setCurrentIndex(r.RdoUse1->isChecked() ? 1 : 2);
}

void TFrmGurippaSelect::RdoUse2Click()
{
    forms::GripperResultPage &r = *result;
    if (r.RdoUse2->isChecked()) {
        r.PnlOABegin->show();
        ArrangeTimePanel(true);
        // Times and load factors found for the other use no longer apply, so they go before the
        // new distance range is set.
        ClearResults();
        SetMotionDistanceRange();
    }
    if (r.NBChart_illustrate->currentIndex() != 0)
        r.NBChart_illustrate->setCurrentIndex(r.RdoUse1->isChecked() ? 1 : 2);
}

void TFrmGurippaSelect::SBillustrateClick()
{
    forms::GripperResultPage &r = *result;
    // The caption names what the next click does: on page 0 it offers the illustration, on an
    // illustration the way back. The texts and tooltips are taken from two labels on the page.
    if (r.NBChart_illustrate->currentIndex() != 0) {
        r.SBillustrate->setCaption(r.Lblillustrate->text());
        r.SBillustrate->setToolTip(r.Lblillustrate->toolTip());
        r.NBChart_illustrate->setCurrentIndex(0);
    } else {
        r.SBillustrate->setCaption(r.LblReturn->text());
        r.SBillustrate->setToolTip(r.LblReturn->toolTip());
        r.NBChart_illustrate->setCurrentIndex(r.RdoUse1->isChecked() ? 1 : 2);
    }
}
