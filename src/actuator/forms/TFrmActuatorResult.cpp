// The result page: its inputs after a search, the model check behind Calculate and the
// display of its result.
#include "TFrmActuator.h"

#include "Globals.h"

#include "ActuatorLookups.h"
#include "ActuatorTexts.h"
#include "CandidatePage.h"
#include "ConditionPage.h"
#include "ResultPage.h"

#include "NumberFormat.h"
#include "TBaseClass.h"
#include "TUnitManage.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>

using namespace actuator::forms;

namespace {

actuator::LoadRateInput loadRateInput(const actuator::ActuatorSearch &search)
{
    const TInputValue &in = search.InputValue;
    actuator::LoadRateInput r;
    r.TypeID = in.TypeID;
    r.Use_in = in.Use_in;
    r.Guide_in = in.Guide_in;
    r.Ms_in = in.Ms_in;
    r.a1_in = in.a1_in;
    r.a2_in = in.a2_in;
    r.V_in = in.V_in;
    r.m_in = in.m_in;
    r.F_in = in.F_in;
    r.m_jig_in = in.m_jig_in;
    r.yadangsudu_in = in.yadangsudu_in;
    r.bansongsudu_in = in.bansongsudu_in;
    r.bansongwuzhiliang_in = in.bansongwuzhiliang_in;
    r.Lx_in = in.Lx_in;
    r.Ly_in = in.Ly_in;
    r.Lz_in = in.Lz_in;
    r.AllowAccelMax = search.AllowAccelMax;
    r.AllowAccelMin = search.AllowAccelMin;
    r.AllowDecelMax = search.AllowDecelMax;
    r.AllowDecelMin = search.AllowDecelMin;
    r.AllowSpeedMax = search.AllowSpeedMax;
    r.AllowSpeedMin = search.AllowSpeedMin;
    r.AllowMassMax = search.AllowMassMax;
    r.AllowMassMin = search.AllowMassMin;
    r.AllowJigMassMax = search.AllowJigMassMax;
    r.AllowJigMassMin = search.AllowJigMassMin;
    r.AllowSideLoadMax = search.AllowSideLoadMax;
    r.AllowSideLoadMin = search.AllowSideLoadMin;
    r.AllowPushSpeedMax = search.AllowPushSpeedMax;
    r.AllowPushSpeedMin = search.AllowPushSpeedMin;
    r.AllowPushForceMax = search.AllowPushForceMax;
    r.AllowPushForceMin = search.AllowPushForceMin;
    r.AllowThrustMax = search.AllowThrustMax;
    r.AllowThrustMin = search.AllowThrustMin;
    r.RequiredThrust = search.RequiredThrust;
    r.AllowTransferSpeedMax = search.AllowTransferSpeedMax;
    r.AllowTransferSpeedMin = search.AllowTransferSpeedMin;
    r.AllowTransferredMassMax = search.AllowTransferredMassMax;
    r.AllowTransferredMassMin = search.AllowTransferredMassMin;
    r.AllowLzMax = search.AllowLzMax;
    r.AllowLyMax = search.AllowLyMax;
    r.AllowLxMax = search.AllowLxMax;
    return r;
}

} // namespace

void TFrmActuator::wireResultPage()
{
    ResultPage &page = *resultPage;
    for (QRadioButton *use : {page.RdoUse1_Result, page.RdoUse2_Result}) {
        connect(use, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RdoUse1_ResultClick();
        });
    }
    for (ResultInput input : {ResultInput::Stroke, ResultInput::A1, ResultInput::A2, ResultInput::V,
                              ResultInput::StartPoint, ResultInput::PushSpeed})
        connect(page.combo(input), &QComboBox::editTextChanged, this,
                [this] { CBa1_ResultInChange(); });
    connect(page.SBCalculate, &TSkinButton::clicked, this, [this] { SBCalculateClick(); });
    connect(page.SBillustrate, &TSkinButton::clicked, this, [this] { SBillustrateClick(); });
    connect(page.SkbReturn, &TSkinButton::clicked, this, [this] { SkbReturnClick(); });
    connect(page.SkbCancel, &TSkinButton::clicked, this, [this] { cancelClick(); });
}

void TFrmActuator::PrepareResultInputs()
{
    ResultPage &page = *resultPage;
    const TInputValue &in = InputValue();
    m_units.ShowValue(page.unitButton(ResultInput::A1), in.a1_in);
    m_units.ShowValue(page.unitButton(ResultInput::A2), in.a2_in);
    m_units.ShowValue(page.unitButton(ResultInput::Stroke), in.Stroke_in);
    const bool pushing = inputPage->RdoUse2->isChecked() || page.RdoUse2_Result->isChecked();
    TUnitManage::SetParaRange(m_units.ParaOf(page.unitButton(ResultInput::Stroke)), -1,
                              pushing ? 0.5 : 0.1,
                              m_search->QueryData.AsFloat(QStringLiteral("Stroke")), true, true);
    m_units.ShowValue(page.unitButton(ResultInput::V), in.V_in);
    const double distance = page.unitButton(ResultInput::Stroke)->CurNum;
    TUnitManage::SetParaRange(m_units.ParaOf(page.unitButton(ResultInput::StartPoint)), -1, 0.0,
                              distance - 0.5, true, true);
    m_units.ShowValue(page.unitButton(ResultInput::StartPoint), in.Stroke_in * StartPointModulus);
    QComboBox *start = page.combo(ResultInput::StartPoint);
    {
        const QSignalBlocker block(start);
        start->clear();
        start->addItem(core::NumberFormat::floatToStr(in.Stroke_in * StartSelectModulus));
        start->setEditText(core::NumberFormat::formatFixed(
            page.unitButton(ResultInput::StartPoint)->CurNum, 0));
    }
    m_units.ShowValue(page.unitButton(ResultInput::PushSpeed),
                      inputPage->unitButton(ConditionInput::PushSpeed)->CurNum);
    page.SBCalculate->setEnabled(false);
    page.NBChart_illustrate->setCurrentIndex(0);
}

void TFrmActuator::SBCalculateClick()
{
    ResultPage &page = *resultPage;
    page.ClearResult();
    TInputValue &in = InputValue();
    in.a1_in = page.unitButton(ResultInput::A1)->CurNum;
    in.a2_in = page.unitButton(ResultInput::A2)->CurNum;
    in.V_in = page.unitButton(ResultInput::V)->CurNum;
    in.Stroke_in = page.unitButton(ResultInput::Stroke)->CurNum;
    if (in.Use_in != 2)
        in.Use_in = page.RdoUse1_Result->isChecked() ? 0 : 1;
    if (!m_search->OpenModelRow() || !m_search->RunJudgeChain())
        return;
    const ResultSet model = m_search->QueryData;
    const actuator::LoadRateTable table = actuator::buildLoadRateTable(
        loadRateInput(*m_search), actuator::fixedInBaseUnit(2));
    page.showLoadRates(table, LianJieText, ToolType == 3);
    page.LblNotice->setText(m_search->NoticeItem.isEmpty() ? QString()
                                                           : itemText(m_search->NoticeItem));
    actuator::PickedController picked{PickedControllerNo, PickedComponent, PickedControllerPhoto};
    if (ToolType == 0 && actuator::choosesControllerVariant(in.TypeID))
        picked = {candidatePage->currentCell(6), candidatePage->currentCell(8),
                  candidatePage->currentCell(9)};
    if (const auto numbers = actuator::resultPartNumbers(model, in.TypeID, picked,
                                                         inputPage->CBVoltage->currentIndex())) {
        page.showPartNumbers(*numbers);
        ControllerPhoto = numbers->ControllerPhoto;
    }
    page.showSpecifications(
        actuator::resultSpecifications(model, in.Ms_in, languageName(), LianJieText));
    actuator::CycleTimeInput motion;
    motion.a1 = in.a1_in;
    motion.a2 = in.a2_in;
    motion.D = in.Stroke_in;
    motion.V = in.V_in;
    motion.S = page.unitButton(ResultInput::StartPoint)->CurNum;
    motion.vp = page.unitButton(ResultInput::PushSpeed)->CurNum;
    motion.Use_in = in.Use_in;
    motion.R = model.AsFloat(QStringLiteral("Resting_time"));
    const actuator::CycleTimeResult cycle = actuator::computeCycleTime(motion);
    if (cycle.status == actuator::CycleStatus::StartPointTooClose)
        showStopMessage({cycle.messageKey, QString()});
    page.showCycleTime(cycle);
    page.SBCalculate->setEnabled(false);
    if (in.Use_in == 0)
        page.LblInstruction3->setText(page.LblInstruction1->text());
    else if (in.Use_in == 1)
        page.LblInstruction3->setText(page.LblInstruction2->text());
}

void TFrmActuator::ResetResult()
{
    resultPage->ClearResult();
    resultPage->SBCalculate->setEnabled(true);
}

void TFrmActuator::RdoUse1_ResultClick()
{
    resultPage->ShowPushPanels(resultPage->RdoUse2_Result->isChecked() ? 1 : 0);
    ResetResult();
}

void TFrmActuator::CBa1_ResultInChange()
{
    ResetResult();
}

void TFrmActuator::SBillustrateClick()
{
    ResultPage &page = *resultPage;
    if (page.NBChart_illustrate->currentIndex() == 0) {
        page.SBillustrate->setToolTip(itemText(QStringLiteral("SBillustrate_2.Hint")));
        page.NBChart_illustrate->setCurrentIndex(InputValue().Use_in == 1 ? 2 : 1);
    } else {
        page.SBillustrate->setToolTip(itemText(QStringLiteral("SBillustrate_1.Hint")));
        page.NBChart_illustrate->setCurrentIndex(0);
    }
}
