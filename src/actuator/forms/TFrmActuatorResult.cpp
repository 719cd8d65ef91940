// The result page: its inputs after a search, the model check behind Calculate and the
// display of its result.
#include "TFrmActuator.h"

#include "ActuatorHistory.h"

#include "Globals.h"

#include "ActuatorLookups.h"
#include "ActuatorTexts.h"
#include "CandidatePage.h"
#include "ConditionSummaryPanel.h"
#include "ConditionPage.h"
#include "PartNumbers.h"
#include "Explanations.h"
#include "LoadRateInputFromSearch.h"
#include "LoadRateTableWidget.h"
#include "ProductPage.h"
#include "ResultPage.h"
#include "ResultPartsPanel.h"
#include "widgets/SpeedChartView.h"
#include "forms/TFrmGurippaChange.h"

#include "ResultNotice.h"

#include "SystemIni.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>

using namespace actuator::forms;

void TFrmActuator::wireResultPage()
{
    ResultPage &page = *resultPage;
    connect(page.inputs, &ResultInputsPanel::calculateClicked, this, [this] { SBCalculateClick(); });
    connect(page.inputs, &ResultInputsPanel::resultOutdated, this, [this] { ResetResult(); });
    connect(page.SBillustrate, &TSkinButton::clicked, this, [this] { SBillustrateClick(); });
    connect(page.parts, &ResultPartsPanel::changeControllerClicked, this, [this] { sbChangeClick(); });
    connect(page.SkbReturn, &TSkinButton::clicked, this, [this] { SkbReturnClick(); });
    connect(page.SkbSave, &TSkinButton::clicked, this,
            [this] { ActuatorHistory::SkbSaveClick(*this); });
    connect(page.SkbPrint, &TSkinButton::clicked, this, [this] { SkbPrintClick(); });
    connect(page.SkbCancel, &TSkinButton::clicked, this, [this] { cancelClick(); });
    connect(page.sbSilSelect, &TSkinButton::clicked, this, [this] { sbSilSelectClick(); });
}

void TFrmActuator::PrepareResultInputs()
{
    const TInputValue &in = InputValue();
    m_resultSetup = {};
    m_resultSetup.a1_in = in.a1_in;
    m_resultSetup.a2_in = in.a2_in;
    m_resultSetup.Stroke_in = in.Stroke_in;
    m_resultSetup.V_in = in.V_in;
    m_resultSetup.pushingSpeed = inputPage->unitButton(ConditionInput::PushSpeed)->CurNum;
    m_resultSetup.modelStroke = m_search->QueryData.AsFloat(QStringLiteral("Stroke"));
    m_resultSetup.pushingChosen = inputPage->RdoUse2->isChecked();
    m_resultSetup.startPointModulus = StartPointModulus;
    m_resultSetup.startSelectModulus = StartSelectModulus;
    resultPage->inputs->PrepareResultInputs(m_resultSetup);
    resultPage->inputs->SBCalculate->setEnabled(false);
    resultPage->showChart(true, InputValue().Use_in);
    showConditionSummary();
    showSummaryMotorType();
}

actuator::SummaryCase TFrmActuator::summaryCase() const
{
    const TInputValue &in = m_search->InputValue;
    actuator::SummaryCase c;
    c.TypeID = in.TypeID;
    c.Use_in = in.Use_in;
    c.Guide_in = in.Guide_in;
    c.Ms_in = in.Ms_in;
    c.guideRowShown = inputPage->shownRows().contains(actuator::InputRow::Guide);
    c.positioningChecked = inputPage->RdoUse1->isChecked();
    c.pushingChecked = inputPage->RdoUse2->isChecked();
    c.transferChecked = inputPage->RdoUse3->isChecked();
    c.withoutGuideChecked = inputPage->RdoNo->isChecked();
    c.mountingItem = inputPage->CmbMs->currentIndex();
    return c;
}

// The summary repeats the conditions of the search; the checks re-arrange it for their use.
void TFrmActuator::showConditionSummary()
{
    const TInputValue &in = InputValue();
    ConditionSummaryTexts texts;
    const QRadioButton *uses[] = {inputPage->RdoUse1, inputPage->RdoUse2, inputPage->RdoUse3};
    texts.use = in.Use_in >= 0 && in.Use_in <= 2 ? uses[in.Use_in]->text() : QString();
    texts.guide = (in.Guide_in != 0 ? inputPage->RdoNo : inputPage->RdoIn)->text();
    texts.mounting = candidatePage->LblSelMS->text();
    resultPage->arrangeSummary(summaryCase(), *inputPage);
    resultPage->summary->showConditions(in, texts);
}

// Calculation mode names the model's motor type; selection mode takes it from the chosen row.
void TFrmActuator::showSummaryMotorType(const ResultSet *modelRow)
{
    QString name;
    if (ToolType != 0 && modelRow) {
        name = actuator::motorTypeName(motorTypeNameList(),
                                       actuator::motorTypeOfRow(*modelRow, InputValue().TypeID));
    } else if (ToolType != 0) {
        const std::optional<int> motor =
            actuator::GetModelMotorType(*BaseClass->dataModule(), m_search->ResultModelNo,
                                        InputValue().TypeID, m_search->ResultModelID);
        if (motor)
            name = actuator::motorTypeName(motorTypeNameList(), *motor);
    } else {
        name = candidatePage->currentCell(2);
    }
    resultPage->summary->showMotorType(name);
}

// The page's values are checked before they replace the conditions: a refused value leaves
// the conditions of the last check and the page as it stands, with the focus on the value.
void TFrmActuator::SBCalculateClick()
{
    if (!resultPage->inputs->CheckInputs())
        return;
    checkModel();
}

void TFrmActuator::checkModel()
{
    ResultPage &page = *resultPage;
    ResultInputsPanel &motion = *page.inputs;
    // The result is written over the last one rather than emptied first, so what a check
    // leaves as it stands is not drawn again. The page is emptied when the check stops, and
    // before a message of the check shows, as if it had been emptied at the start.
    m_resultClearOwed = true;
    TInputValue &in = InputValue();
    in.a1_in = motion.SBa1_ResultIn->CurNum;
    in.a2_in = motion.SBa2_ResultIn->CurNum;
    in.V_in = motion.SBV_ResultIn->CurNum;
    in.Stroke_in = motion.SBStroke_ResultIn->CurNum;
    if (in.Use_in != 2)
        in.Use_in = motion.pageUse();
    if (!m_search->OpenModelRow() || !m_search->RunJudgeChain()) {
        settleResultClear();
        return;
    }
    // From here every part of the result is written whole.
    m_resultClearOwed = false;
    // The model's row the check read serves every look-up of the model below.
    const ResultSet model = m_search->QueryData;
    showSummaryMotorType(&model);
    resultPage->arrangeSummary(summaryCase(), *inputPage);
    actuator::ExplanationInput explanation = actuator::explanationInputOf(*m_search);
    actuator::readExplanationModel(model, in.TypeID, explanation);
    page.loadRates->setExplanationInput(explanation);
    page.loadRates->ShowLoadRates(actuator::loadRateInputOf(*m_search), LianJieText);
    FillReportInputRows();
    // Every chain empties the notice before it judges, so a check without one shows none.
    page.loadRates->showNotice(actuator::resultNotice(
        *m_search, [](const QString &item) { return itemText(item); }));
    page.loadRates->setMarksVisible(ToolType == 3);
    page.loadRates->ShowOverallMark(ToolType == 3);
    actuator::PickedController picked{PickedControllerNo, PickedComponent, PickedControllerPhoto};
    if (ToolType == 0 && actuator::choosesControllerVariant(in.TypeID))
        picked = {candidatePage->currentCell(6), candidatePage->currentCell(8),
                  candidatePage->currentCell(9)};
    if (const auto numbers = actuator::resultPartNumbers(model, in.TypeID, picked,
                                                         inputPage->CBVoltage->currentIndex())) {
        page.parts->showPartNumbers(*numbers);
        ControllerPhoto = numbers->ControllerPhoto;
    }
    page.parts->showSpecifications(
        actuator::resultSpecifications(model, in.Ms_in, languageName(), LianJieText));
    page.parts->setProductPage(actuator::productPage(in.TypeID, languageName(),
                                                     &core::productPageAddress),
                               itemText(QStringLiteral("BtnOpenWeb.Hint")),
                               itemText(QStringLiteral("BtnOpenWeb-NoAddress.Hint")));
    page.parts->setPdfFile(actuator::ModelPdfFile(model, ProgramPath, languageName()));
    // The chart is settled before the times: a message about the times shows no curve.
    const actuator::CycleTimeResult cycle =
        motion.computeCycleTime(in.Use_in, model.AsFloat(QStringLiteral("Resting_time")));
    if (cycle.status == actuator::CycleStatus::Computed) {
        page.ChartTime->setAxisUnits(
            axisUnitOf(m_units, motion.SBV_ResultIn, QStringLiteral("mm/s")),
            axisUnitOf(m_units, motion.SBStroke_ResultIn, QStringLiteral("mm")));
        page.ChartTime->showMotion(cycle.chart);
    }
    else
        page.ChartTime->ClearChart();
    motion.showCycleTime(cycle);
    motion.SBCalculate->setEnabled(false);
    if (in.Use_in == 0)
        page.LblInstruction3->setText(page.LblInstruction1->text());
    else if (in.Use_in == 1)
        page.LblInstruction3->setText(page.LblInstruction2->text());
}

void TFrmActuator::settleResultClear()
{
    if (!m_resultClearOwed)
        return;
    m_resultClearOwed = false;
    resultPage->ClearResult();
}

void TFrmActuator::ResetResult()
{
    resultPage->ClearResult();
    resultPage->inputs->SBCalculate->setEnabled(true);
}

void TFrmActuator::SBillustrateClick()
{
    resultPage->showChart(resultPage->NBChart_illustrate->currentIndex() != 0, InputValue().Use_in);
}

void TFrmActuator::sbChangeClick()
{
    if (!FrmGurippaChange)
        return;
    TDM &dm = *BaseClass->dataModule();
    const TInputValue &in = InputValue();
    ResultSet model;
    if (!actuator::openModelRowForChange(dm, m_search->ResultModelID, m_search->ResultModelNo,
                                         in.TypeID, model))
        return;
    const auto name = [&dm, this, &in](int k) {
        return actuator::GetControllerName(dm, languageName(), m_search->ResultModelID,
                                           m_search->ResultModelNo, in.TypeID, k);
    };
    if (resultPage->parts->changeController(*FrmGurippaChange, model,
                                            inputPage->CBVoltage->currentIndex(), name))
        ControllerPhoto = resultPage->parts->ControllerPhoto();
}
